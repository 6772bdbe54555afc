/*
 * Draws a rectangle of a texture inside the node's content box. The texture, rectangle and frame
 * setters store what to show and mark the scene changed; where the picture lands is worked out
 * anew in each draw. The content size is the untrimmed size, so a trimmed frame keeps its place in
 * a larger box. draw paints the rectangle in one piece, or hands it to drawTiled when it reaches
 * past a repeating texture. Texture rectangles count y downwards and node space counts it upwards,
 * which the tiling code has to convert.
 */
#include "platform/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Director.h"
#include "platform/LogSink.h"
#include "platform/PicturePart.h"
#include "platform/Renderer.h"
#include "platform/SpriteFrameCache.h"

namespace platform {

Sprite::Ptr Sprite::create() {
    return std::make_shared<Sprite>();
}

Sprite::Ptr Sprite::create(const std::string& file) {
    auto texture = Director::getInstance().getTextureCache().addImage(file);
    if (!texture) {
        logFormat("Sprite: no picture %s, the sprite stays empty", file.c_str());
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
    // Set directly, since setTexture would first give the empty sprite the whole picture as its
    // rectangle.
    sprite->texture_ = std::move(texture);
    sprite->setTextureRect(rect, rotated, rect.size);
    return sprite;
}

Sprite::Ptr Sprite::createWithSpriteFrame(const SpriteFrame::Ptr& frame) {
    auto sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::Ptr Sprite::createWithSpriteFrameName(const std::string& name) {
    // The cache logs a missing name once.
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
}

Sprite::Ptr Sprite::createTiled(const std::string& file, const Size& region) {
    auto sprite = create(file);
    if (const auto& texture = sprite->getTexture()) {
        // Repeat belongs to the texture object, so it holds for every sprite that shares it.
        texture->setRepeat(true);
        sprite->setTextureRect(Rect(0, 0, region.width, region.height));
    }
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5, 0.5));
}

// A rectangle already set is kept, so a new texture of another size shows the same pixel area
// until setTextureRect is called. A null texture leaves size and rectangle alone, and draw then
// paints nothing.
void Sprite::setTexture(std::shared_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
    markChanged();
    // A sprite without a rectangle yet shows the whole picture.
    if (texture_ && (rect_.size.width <= 0 || rect_.size.height <= 0)) {
        setTextureRect(Rect(0, 0, texture_->pixelsWide(), texture_->pixelsHigh()));
    }
}

void Sprite::setSpriteFrame(const SpriteFrame::Ptr& frame) {
    if (!frame) {
        return;
    }
    // Remembered so that getSpriteFrame can hand back this same object instead of an equal new
    // one.
    frame_ = frame;
    texture_ = frame->getTexture();
    offset_ = frame->getOffset();
    markChanged();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& name) {
    auto frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

// Builds a frame from the present state and compares it with the remembered one. The other setters
// do not reset frame_, so this comparison is what detects that it is out of date.
SpriteFrame::Ptr Sprite::getSpriteFrame() const {
    auto current = SpriteFrame::create(texture_, rect_, rotated_, offset_, getContentSize());
    if (frame_ && frame_->sameAs(*current)) {
        return frame_;
    }
    return current;
}

// Leaves the frame offset as it was; a sprite that showed a trimmed frame keeps that shift until
// setFrameOffset or another frame replaces it.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    markChanged();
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
    // Centres the rectangle in the box, then shifts it: box 100x80, rectangle 60x40 and offset (5,
    // -3) give (25, 17), or (15, 17) when flipped in x.
    const Rect drawn((box.width - w) / 2 + offX, (box.height - h) / 2 + offY, w, h);
    const Color3B& c = getColor();
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
    const Color4B tint{c.r, c.g, c.b, alpha};
    const double texW = texture_->pixelsWide(), texH = texture_->pixelsHigh();
    const bool pastTexture =
        rect_.minX() < 0 || rect_.minY() < 0 || rect_.maxX() > texW || rect_.maxY() > texH;
    // Only an unrotated rectangle is tiled; a rotated one is drawn in one piece even if it reaches
    // past the texture.
    if (texture_->isRepeat() && !rotated_ && pastTexture) {
        drawTiled(renderer, world, drawn, tint);
        return;
    }
    drawPicturePart(renderer, world, *texture_, rect_, rotated_, PicturePart{0, 0, w, h}, drawn,
                    flipX_, flipY_, tint, additive_);
}

void Sprite::drawTiled(Renderer& renderer, const AffineTransform& world, const Rect& drawn,
                       const Color4B& tint) {
    const double texW = texture_->pixelsWide(), texH = texture_->pixelsHigh();
    const double w = rect_.size.width, h = rect_.size.height;
    // One quad per copy of the texture the rectangle touches (SDL's geometry
    // does not wrap texture coordinates).
    const double firstCol = std::floor(rect_.minX() / texW),
                 lastCol = std::ceil(rect_.maxX() / texW);
    const double firstRow = std::floor(rect_.minY() / texH),
                 lastRow = std::ceil(rect_.maxY() / texH);
    // Counted in doubles, so a huge region cannot overflow the product. Past the limit nothing is
    // drawn, and the log line appears once per sprite, not once per frame.
    if ((lastCol - firstCol) * (lastRow - firstRow) > kMaxTiles) {
        if (!tooManyTilesReported_) {
            tooManyTilesReported_ = true;
            logFormat("Sprite: a tiled region of %gx%g needs too many %dx%d tiles", w, h,
                      texture_->pixelsWide(), texture_->pixelsHigh());
        }
        return;
    }
    for (double row = firstRow; row < lastRow; ++row) {
        const double top = std::max(0.0, row * texH - rect_.minY());
        const double bottom = std::min(h, (row + 1) * texH - rect_.minY());
        for (double col = firstCol; col < lastCol; ++col) {
            // Cuts the tile to the rectangle, measured from its left edge: in the example above,
            // column 2 covers 200 to 250, half a tile.
            const double left = std::max(0.0, col * texW - rect_.minX());
            const double right = std::min(w, (col + 1) * texW - rect_.minX());
            if (right <= left || bottom <= top) {
                continue;
            }
            // The part's place in the drawn box, mirrored with the picture.
            const double x0 = flipX_ ? w - right : left;
            // `top` and `bottom` count down from the rectangle's upper edge, while the node's y
            // goes up. With h 100, a piece from 0 to 40 lies at y 60, or at 0 when flipped.
            const double y0 = flipY_ ? top : h - bottom;
            const Rect dest(drawn.minX() + x0, drawn.minY() + y0, right - left, bottom - top);
            // This copy of the texture starts at (col * texW, row * texH).
            const Rect copy(rect_.minX() - col * texW, rect_.minY() - row * texH, w, h);
            // For column 2 of that example `copy` starts at x -200, so the part's left edge of 200
            // falls on texture pixel 0. Each piece thus stays within the texture.
            drawPicturePart(renderer, world, *texture_, copy, false,
                            PicturePart{left, top, right, bottom}, dest, flipX_, flipY_, tint,
                            additive_);
        }
    }
}

}  // namespace platform
