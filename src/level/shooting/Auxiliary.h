#pragma once
// The dotted aiming line: a plain node holding 15 dots of "auxiliary.png",
// all on one texture, redrawn from the launcher towards the touch. Each dot
// pulses for ever between its own scale and half of it, neighbours in
// opposite phase; the pulses are made once and restarted by runAction.
//
// The level scene adds node() to the layout root (hidden until a touch aims)
// and calls draw at each aiming touch.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/shooting/AuxiliaryDots.h"
#include "platform/Action.h"
#include "platform/Geometry.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

class Auxiliary {
public:
    using Ptr = std::shared_ptr<Auxiliary>;
    static constexpr const char* kDotPicture = "auxiliary.png";
    static constexpr double kSpacing = 120;  // design units
    static constexpr double kDotSide = 40;   // design units, never below kMinDotSide points
    static constexpr double kMinDotSide = 35;

    static Ptr create();

    struct Drawn {
        platform::Vec2 launch;
        platform::Vec2 aimEnd;
    };
    // Places the dots from `start` towards `touch` (both in the line's parent
    // space) for the current window, board and "ShortModeAuxCount", and
    // returns the launch point and the aim end.
    Drawn draw(platform::Vec2 start, platform::Vec2 touch);
    // The dots' tint; absent is white.
    void setPointColor(const std::optional<platform::Color3B>& color);
    void setLongLineMode(bool on) { longlinemode_ = on; }
    bool isLongLineMode() const { return longlinemode_; }
    // (Re)starts every dot's pulse.
    void runAction();

    const platform::Node::Ptr& node() const { return node_; }
    const std::vector<platform::Sprite::Ptr>& points() const { return points_; }
    // The last layout drawn (tests, the scene's bookkeeping).
    const AuxiliaryDots& lastDots() const { return last_; }

private:
    platform::Node::Ptr node_;
    std::vector<platform::Sprite::Ptr> points_;
    std::vector<platform::Action::Ptr> pulses_;
    std::vector<platform::Vec2> baseScale_;
    bool longlinemode_ = false;
    AuxiliaryDots last_;
};
