#pragma once
// One picture of an atlas: its texture, its rectangle there (pixels, y down;
// the size is the picture's own, also when it is stored turned), whether it is
// stored turned 90 degrees clockwise, and how it was trimmed: the untrimmed
// size and the offset of the trimmed picture's centre from the untrimmed
// centre (points, y up).

#include <memory>

#include "platform/Geometry.h"
#include "platform/Texture.h"

namespace platform {

class SpriteFrame {
public:
    using Ptr = std::shared_ptr<SpriteFrame>;

    // The whole texture, untrimmed.
    static Ptr create(std::shared_ptr<Texture2D> texture);
    static Ptr create(std::shared_ptr<Texture2D> texture, const Rect& rect, bool rotated,
                      const Vec2& offset, const Size& originalSize);

    SpriteFrame(std::shared_ptr<Texture2D> texture, const Rect& rect, bool rotated,
                const Vec2& offset, const Size& originalSize)
        : texture_(std::move(texture)),
          rect_(rect),
          rotated_(rotated),
          offset_(offset),
          originalSize_(originalSize) {}

    const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

    // Same texture and geometry.
    bool sameAs(const SpriteFrame& o) const {
        return texture_ == o.texture_ && rect_ == o.rect_ && rotated_ == o.rotated_ &&
               offset_ == o.offset_ && originalSize_ == o.originalSize_;
    }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace platform
