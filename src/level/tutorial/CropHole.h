#pragma once
// One hole of the tutorial mask: a sprite of "white.png" on the mask's
// stencil, sized to what it uncovers. It goes back to the hole pool when it
// leaves the scene.

#include <memory>

#include "platform/Sprite.h"

class CropHole : public platform::Sprite {
public:
    using Ptr = std::shared_ptr<CropHole>;
    static constexpr const char* kFrame = "white.png";

    static Ptr create();

    // Kept by the pool (set and cleared by HolePool only).
    bool inPool = false;

    void onExit() override;
};
