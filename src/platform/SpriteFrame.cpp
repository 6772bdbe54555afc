/*
 * Builds shared frames; the texture-only form passes on a rectangle at the origin as large as the
 * texture's content.
 */
#include "platform/SpriteFrame.h"

namespace platform {

SpriteFrame::Ptr SpriteFrame::create(std::shared_ptr<Texture2D> texture) {
    // Read before the move below empties `texture`; a null texture gives a default Size.
    Size size = texture ? texture->getContentSize() : Size();
    return create(std::move(texture), Rect(0, 0, size.width, size.height), false, Vec2(), size);
}

SpriteFrame::Ptr SpriteFrame::create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                     bool rotated, const Vec2& offset, const Size& originalSize) {
    return std::make_shared<SpriteFrame>(std::move(texture), rect, rotated, offset, originalSize);
}

}  // namespace platform
