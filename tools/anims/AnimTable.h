#pragma once
// The game's frame animations as data: one row per animation file
// "<name>.json" with its sheet "anim_<name>". Add a row to add an animation.

#include <string>
#include <vector>

#include "AnimArt.h"

namespace animgen {

struct AnimDef {
    std::string name;  // animation name and file "<name>.json"
    ArtKind kind;
    Rgb color;
    int width = 128, height = 128;  // one frame, pixels
    int frames = 8;
    double fps = 24;
    bool loops = false;  // looping art wraps its phase so the last frame leads into the first
};

std::vector<AnimDef> animations();

}  // namespace animgen
