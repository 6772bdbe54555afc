#pragma once
// A node drawing a texture, or a rectangle of one. The content size is the
// untrimmed size (the rectangle's own size unless given); atlas frames (trim,
// offset, rotation) build on this.

#include <memory>
#include <string>

#include "platform/Node.h"
#include "platform/Texture.h"

namespace platform {

class Sprite : public Node {
public:
    using Ptr = std::shared_ptr<Sprite>;

    static Ptr create();
    // A picture through the search paths; an empty sprite (logged) when missing.
    static Ptr create(const std::string& file);
    static Ptr createWithTexture(std::shared_ptr<Texture2D> texture);
    static Ptr createWithTexture(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                 bool rotated = false);

    Sprite();
    void setTexture(std::shared_ptr<Texture2D> texture);
    const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }
    // `rect` is in texture pixels with y down (as in images); a rotated rect is
    // stored turned 90 degrees clockwise in the texture.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    void setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    // Offset of the drawn rectangle's centre from the untrimmed size's centre.
    void setFrameOffset(const Vec2& offset) { offset_ = offset; }
    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendAdditive(bool on) { additive_ = on; }

    void draw(Renderer& renderer, const AffineTransform& world, double opacity) override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    bool flipX_ = false, flipY_ = false;
    bool additive_ = false;
};

}  // namespace platform
