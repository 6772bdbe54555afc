#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Director.h"
#include "platform/Renderer.h"

namespace platform {

Sprite::Ptr Sprite::create() {
    return std::make_shared<Sprite>();
}

Sprite::Ptr Sprite::create(const std::string& file) {
    auto texture = Director::getInstance().getTextureCache().addImage(file);
    if (!texture) {
        std::fprintf(stderr, "Sprite: no picture %s, the sprite stays empty\n", file.c_str());
        return create();
    }
    return createWithTexture(std::move(texture));
}

Sprite::Ptr Sprite::createWithTexture(std::shared_ptr<Texture2D> texture) {
    auto sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

Sprite::Ptr Sprite::createWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                      bool rotated) {
    auto sprite = create();
    sprite->texture_ = std::move(texture);
    sprite->setTextureRect(rect, rotated, rect.size);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5, 0.5));
}

void Sprite::setTexture(std::shared_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
    // A sprite without a rectangle yet shows the whole picture.
    if (texture_ && (rect_.size.width <= 0 || rect_.size.height <= 0)) {
        setTextureRect(Rect(0, 0, texture_->pixelsWide(), texture_->pixelsHigh()));
    }
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    setContentSize(untrimmedSize);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, double opacity) {
    if (!texture_ || texture_->pixelsWide() <= 0 || texture_->pixelsHigh() <= 0) {
        return;
    }
    const double w = rect_.size.width, h = rect_.size.height;
    if (w <= 0 || h <= 0) {
        return;
    }
    // The drawn rectangle sits in the untrimmed box, moved by the frame offset
    // (mirrored with the picture).
    const Size& box = getContentSize();
    const double offX = flipX_ ? -offset_.x : offset_.x;
    const double offY = flipY_ ? -offset_.y : offset_.y;
    const double x0 = (box.width - w) / 2 + offX, y0 = (box.height - h) / 2 + offY;
    const Vec2 corners[4] = {world.apply({x0, y0}), world.apply({x0 + w, y0}),
                             world.apply({x0 + w, y0 + h}), world.apply({x0, y0 + h})};

    // The same corners in the unturned picture, in pixels with y down.
    Vec2 picture[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}};
    const double texW = texture_->pixelsWide(), texH = texture_->pixelsHigh();
    Vec2 uv[4];
    for (int i = 0; i < 4; ++i) {
        double px = flipX_ ? w - picture[i].x : picture[i].x;
        double py = flipY_ ? h - picture[i].y : picture[i].y;
        // A rotated rect holds the picture turned 90 degrees clockwise: its
        // top-left corner is at the region's top-right.
        double tx = rotated_ ? rect_.origin.x + (h - py) : rect_.origin.x + px;
        double ty = rotated_ ? rect_.origin.y + px : rect_.origin.y + py;
        uv[i] = Vec2(tx / texW, ty / texH);
    }
    const Color3B& c = getColor();
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
    renderer.drawQuad(texture_.get(), corners, uv, Color4B{c.r, c.g, c.b, alpha}, additive_);
}

}  // namespace platform
