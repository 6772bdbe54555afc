/*
 * Loads a picture, switches its texture to repeat mode and gives a sprite a texture rectangle of
 * the wanted region, which may be larger than the picture. Creation and picture change share the
 * same loading step but differ on failure: one still returns a sprite, the other leaves the sprite
 * as it was.
 */
#include "engine/widgets/RepeatSprite.h"

#include "engine/core/Common.h"
#include "engine/layout/LayoutInfo.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"

namespace {

std::shared_ptr<platform::Texture2D> repeatingTexture(const std::string& image) {
    // The name is checked before the texture cache sees it, so a refused name never leads to a
    // load.
    if (!platform::FileUtils::isSafeDataName(image)) {
        xlog("RepeatSprite: refused picture name \"" + image + "\"");
        return nullptr;
    }
    auto texture = platform::Director::getInstance().getTextureCache().addImage(image);
    if (!texture) {
        xlog("RepeatSprite: no picture " + image);
        return nullptr;
    }
    texture->setRepeat(true);
    return texture;
}

// The tiling region the sprite was made with.
platform::Size regionOf(const platform::Sprite& sprite) {
    // A RepeatSprite carries its own region, so it is asked before the layout record; a plain
    // sprite falls through to its present rectangle.
    if (const auto* own = dynamic_cast<const RepeatSprite*>(&sprite)) {
        return platform::Size(own->width, own->height);
    }
    if (const LayoutInfo* info = LayoutInfo::find(sprite); info && info->isRepeatSprite) {
        return platform::Size(info->repeatWidth, info->repeatHeight);
    }
    return sprite.getTextureRect().size;
}

}  // namespace

RepeatSprite::Ptr RepeatSprite::create(const std::string& imageFile, double width, double height) {
    auto sprite = std::make_shared<RepeatSprite>();
    sprite->width = width;
    sprite->height = height;
    if (auto texture = repeatingTexture(imageFile)) {
        sprite->setTexture(std::move(texture));
        sprite->setTextureRect(platform::Rect(0, 0, width, height));
    } else {
        // Without a texture the region still becomes the content size, so code that places things
        // by this sprite's size keeps working.
        sprite->setContentSize(platform::Size(width, height));
    }
    return sprite;
}

bool RepeatSprite::setDisplayImageForSprite(platform::Sprite& sprite, const std::string& image) {
    // Read before the texture changes, because for a plain sprite the region is its current
    // rectangle.
    const platform::Size region = regionOf(sprite);
    auto texture = repeatingTexture(image);
    if (!texture) {
        return false;
    }
    sprite.setTexture(std::move(texture));
    sprite.setTextureRect(platform::Rect(0, 0, region.width, region.height));
    return true;
}
