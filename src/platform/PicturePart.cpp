/*
 * Draws one quad by pairing the box's four transformed corners with four texture coordinates, both
 * listed counter-clockwise from the lower left in the node's y-up space.
 */
#include "platform/PicturePart.h"

#include <utility>

#include "platform/Renderer.h"
#include "platform/Texture.h"

namespace platform {

void drawPicturePart(Renderer& renderer, const AffineTransform& world, const Texture2D& texture,
                     const Rect& rect, bool rotated, const PicturePart& part, const Rect& dest,
                     bool flipX, bool flipY, const Color4B& tint, bool additive) {
    // Guards the divisions below; a texture without pixels draws nothing.
    const double texW = texture.pixelsWide(), texH = texture.pixelsHigh();
    if (texW <= 0 || texH <= 0) {
        return;
    }
    const Vec2 corners[4] = {
        world.apply({dest.minX(), dest.minY()}), world.apply({dest.maxX(), dest.minY()}),
        world.apply({dest.maxX(), dest.maxY()}), world.apply({dest.minX(), dest.maxY()})};
    // Flips swap the picture's edges, not the box's corners, so the quad keeps its place and
    // corner order.
    double left = part.x0, right = part.x1, top = part.y0, bottom = part.y1;
    if (flipX) {
        std::swap(left, right);
    }
    if (flipY) {
        std::swap(top, bottom);
    }
    // Picture points shown at lower-left, lower-right, upper-right, upper-left.
    const Vec2 picture[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    const double h = rect.size.height;
    Vec2 uv[4];
    // For a turned rectangle at (10, 20) with height 40, picture point (0, 0) reads texel (50, 20)
    // and (5, 0) reads (50, 25): moving right in the picture moves down in the texture.
    for (int i = 0; i < 4; ++i) {
        // A turned rectangle holds the picture turned 90 degrees clockwise: the
        // picture's top-left corner is at the region's top-right.
        const double tx =
            rotated ? rect.origin.x + (h - picture[i].y) : rect.origin.x + picture[i].x;
        const double ty = rotated ? rect.origin.y + picture[i].x : rect.origin.y + picture[i].y;
        uv[i] = Vec2(tx / texW, ty / texH);
    }
    renderer.drawQuad(&texture, corners, uv, tint, additive);
}

}  // namespace platform
