#pragma once
// Shows a part of a sprite as a bar: the left part of its picture
// (direction X) or the part from the picture's top edge (direction Y),
// by changing the sprite's texture rectangle and untrimmed size. The full
// rectangle and the trimmed frame's transparent margins are taken when the
// bar is made. Percentages are not clamped; callers keep them in 0 to 100.

#include <memory>

#include "platform/Geometry.h"
#include "platform/Sprite.h"

class ProgressBar {
public:
    using Ptr = std::shared_ptr<ProgressBar>;
    static constexpr int PROGRESSBAR_DIRECTION_X = 1;
    static constexpr int PROGRESSBAR_DIRECTION_Y = 2;

    // The sprite's remembered layout size (originalWidth, originalHeight),
    // else its content size, is its untrimmed size. Null without a sprite.
    static Ptr create(const platform::Sprite::Ptr& sprite, int direction = PROGRESSBAR_DIRECTION_X);

    void setPercentage(double percent);

    const platform::Sprite::Ptr& sprite() const { return sprite_; }
    const platform::Rect& rect() const { return rect_; }
    double diffWidth() const { return diffWidth_; }
    double diffHeight() const { return diffHeight_; }
    int dir() const { return dir_; }

private:
    platform::Sprite::Ptr sprite_;
    platform::Rect rect_;
    double originalWidth_ = 0, originalHeight_ = 0;
    double diffWidth_ = 0, diffHeight_ = 0;
    int dir_ = PROGRESSBAR_DIRECTION_X;
};
