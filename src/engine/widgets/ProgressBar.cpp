/*
 * Crops a sprite's texture rectangle in proportion to a percentage and shrinks its untrimmed size
 * by the same amount. The measurements taken at creation stay fixed, so setPercentage works from
 * the full picture however often it is called.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/core/Common.h"
#include "engine/layout/LayoutInfo.h"

ProgressBar::Ptr ProgressBar::create(const platform::Sprite::Ptr& sprite, int direction) {
    if (!sprite) {
        xlog("ProgressBar.create: no sprite");
        return nullptr;
    }
    auto bar = std::make_shared<ProgressBar>();
    bar->sprite_ = sprite;
    bar->rect_ = sprite->getTextureRect();
    const LayoutInfo* info = LayoutInfo::find(*sprite);
    const platform::Size& content = sprite->getContentSize();
    // A remembered layout size wins over the content size, separately for width and height.
    bar->originalWidth_ = info && info->originalWidth ? *info->originalWidth : content.width;
    bar->originalHeight_ = info && info->originalHeight ? *info->originalHeight : content.height;
    // The transparent margin that trimming removed: an original width of 110 with a 100 wide
    // rectangle leaves 10.
    bar->diffWidth_ = bar->originalWidth_ - bar->rect_.size.width;
    bar->diffHeight_ = bar->originalHeight_ - bar->rect_.size.height;
    // Any value other than PROGRESSBAR_DIRECTION_Y counts as X.
    bar->dir_ =
        direction == PROGRESSBAR_DIRECTION_Y ? PROGRESSBAR_DIRECTION_Y : PROGRESSBAR_DIRECTION_X;
    return bar;
}

void ProgressBar::setPercentage(double percent) {
    const platform::Rect& r = rect_;
    const bool rotated = sprite_->isTextureRectRotated();
    if (dir_ == PROGRESSBAR_DIRECTION_X) {
        const double w = r.size.width * percent / 100;
        // With a rectangle 100 wide and a margin of 10, 50 percent shows 50 of the picture in an
        // untrimmed width of 60; 100 percent restores 110.
        sprite_->setTextureRect(platform::Rect(r.origin.x, r.origin.y, w, r.size.height), rotated,
                                platform::Size(diffWidth_ + w, originalHeight_));
    } else {
        const double h = r.size.height * percent / 100;
        sprite_->setTextureRect(platform::Rect(r.origin.x, r.origin.y, r.size.width, h), rotated,
                                platform::Size(originalWidth_, diffHeight_ + h));
    }
}
