#pragma once
// A node drawing a texture, or a rectangle of one. The content size is the
// untrimmed size (the rectangle's own size unless given); atlas frames (trim,
// offset, rotation) build on this. With a repeating texture, a rectangle that
// reaches past the texture tiles it.

#include <memory>
#include <string>

#include "platform/Node.h"
#include "platform/SpriteFrame.h"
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
    static Ptr createWithSpriteFrame(const SpriteFrame::Ptr& frame);
    // A frame of the loaded atlases; an empty sprite when there is none (logged).
    static Ptr createWithSpriteFrameName(const std::string& name);
    // The picture tiled over (0, 0, region): its texture is set to repeat.
    static Ptr createTiled(const std::string& file, const Size& region);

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
    void setFrameOffset(const Vec2& offset) {
        offset_ = offset;
        markChanged();
    }
    const Vec2& getFrameOffset() const { return offset_; }

    // Shows the frame: texture, rectangle, rotation, offset; the content size
    // becomes its untrimmed size. A null frame changes nothing.
    void setSpriteFrame(const SpriteFrame::Ptr& frame);
    // The same by name; false (sprite unchanged, logged) when there is none.
    bool setSpriteFrame(const std::string& name);
    // The frame the sprite shows now (the one given, unless the rectangle,
    // offset or size were changed since).
    SpriteFrame::Ptr getSpriteFrame() const;
    void setFlippedX(bool f) {
        if (f != flipX_) {
            flipX_ = f;
            markChanged();
        }
    }
    void setFlippedY(bool f) {
        if (f != flipY_) {
            flipY_ = f;
            markChanged();
        }
    }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendAdditive(bool on) {
        if (on != additive_) {
            additive_ = on;
            markChanged();
        }
    }

    void draw(Renderer& renderer, const AffineTransform& world, double opacity) override;

private:
    void drawTiled(Renderer& renderer, const AffineTransform& world, const Rect& box,
                   const Color4B& tint);

    std::shared_ptr<Texture2D> texture_;
    SpriteFrame::Ptr frame_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    bool flipX_ = false, flipY_ = false;
    bool additive_ = false;
    bool tooManyTilesReported_ = false;
    // Tiles one sprite may draw: a tiny picture over a huge region must not
    // flood the renderer.
    static constexpr int kMaxTiles = 10000;
};

}  // namespace platform
