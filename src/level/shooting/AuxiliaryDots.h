#pragma once
// Where the dots of the aiming line go, worked out without nodes: dot i lies
// i spacings from the start along the aim direction; a dot past a side wall
// is mirrored back about that wall (once). In short mode the line stops at the
// wall and after `shortCount` dots; in long mode all dots show.

#include <array>
#include <cstddef>

#include "level/shooting/GameUtil.h"
#include "platform/Geometry.h"

struct AuxiliaryDot {
    platform::Vec2 position;
    bool visible = false;
    bool mirrored = false;
};

struct AuxiliaryDots {
    static constexpr std::size_t kCount = 15;

    std::array<AuxiliaryDot, kCount> dots{};
    std::size_t shown = 0;
    // The next bullet starts here: the place of dot 2 on the aim line, defined
    // whether or not dot 2 is shown.
    platform::Vec2 launch;
    // The last dot shown before the line's first bounce; the launch point when
    // no dot is shown before it.
    platform::Vec2 aimEnd;
    bool bounced = false;
};

struct AuxiliaryLineSpec {
    platform::Vec2 start;
    platform::Vec2 touch;
    double spacing = 120;  // 120 x MinScale
    GameUtil::Walls walls;
    bool longMode = false;
    int shortCount = static_cast<int>(AuxiliaryDots::kCount);
};

AuxiliaryDots layoutAuxiliaryDots(const AuxiliaryLineSpec& spec);
