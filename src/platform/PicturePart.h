#pragma once
// Draws a part of a picture that sits in a texture rectangle (possibly stored
// turned 90 degrees clockwise) onto a box of a node. Shared by the sprite
// kinds (plain, tiled, nine-slice).

#include "platform/Geometry.h"

namespace platform {

class Renderer;
class Texture2D;

// A part of the picture in its own pixels: x right, y down, from the
// picture's top-left corner (the picture is rect.size, unturned).
struct PicturePart {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// `dest` is in the node's space (y up); its lower-left corner shows the
// part's lower-left corner unless mirrored by the flips.
void drawPicturePart(Renderer& renderer, const AffineTransform& world, const Texture2D& texture,
                     const Rect& rect, bool rotated, const PicturePart& part, const Rect& dest,
                     bool flipX, bool flipY, const Color4B& tint, bool additive);

}  // namespace platform
