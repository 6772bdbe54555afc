#pragma once
// The places of the world map's layout, made once from its placeholders:
// the sub-map pictures, one holder per level and one per map animation.
// Positions and sizes are already multiplied by the map's width factor.

#include <memory>

#include "platform/AnimatedSprite.h"
#include "platform/Node.h"

class LevelButton;

struct SubMap {
    platform::Node::Ptr sprite;
    double oriX = 0, oriY = 0, height = 0;
};

struct LevelHolder {
    double oriX = 0, oriY = 0, height = 0;
    int level = 0;
    std::shared_ptr<LevelButton> button;  // while the place is on screen
    bool isHasHighLight = false;
};

struct AnimationHolder {
    int zorder = 0;
    double oriX = 0, oriY = 0, width = 0, height = 0;
    int count = 0;
    platform::AnimatedSprite::Ptr animation;  // while the place is on screen
};
