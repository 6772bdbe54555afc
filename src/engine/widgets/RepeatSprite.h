#pragma once
// A sprite that tiles its picture over a region: the texture repeats in both
// directions and the sprite shows (0, 0, width, height) of it. The picture's
// size must suit repeating (the platform tiles any size; powers of two keep
// the seams exact). Textures are drawn with linear filtering.

#include <memory>
#include <string>

#include "platform/Sprite.h"

class RepeatSprite : public platform::Sprite {
public:
    using Ptr = std::shared_ptr<RepeatSprite>;

    // The picture through the search paths, tiled over width x height
    // pixels. A missing picture gives an empty sprite of that region (logged).
    static Ptr create(const std::string& imageFile, double width, double height);

    // Shows `image` on the sprite, then the tiling region again: the
    // sprite's own for a RepeatSprite, the layout's for a layout-made
    // repeating sprite, else its current rectangle. False (sprite unchanged,
    // logged) for a refused or missing picture.
    static bool setDisplayImageForSprite(platform::Sprite& sprite, const std::string& image);

    static constexpr bool isRepeatSprite = true;
    double width = 0;
    double height = 0;
};
