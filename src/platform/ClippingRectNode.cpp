/*
 * Limits drawing to the node's rectangle by setting the renderer's clip around the normal visit.
 * The rectangle's corners are taken to window space, boxed upright and intersected with the clip
 * already in force, which is put back afterwards.
 */
#include "platform/ClippingRectNode.h"

#include <algorithm>

#include "platform/Renderer.h"

namespace platform {

ClippingRectNode::Ptr ClippingRectNode::create(const Size& size) {
    auto node = std::make_shared<ClippingRectNode>();
    node->setContentSize(size);
    return node;
}

std::optional<Rect> ClippingRectNode::windowClip(const AffineTransform& world,
                                                 const std::optional<Rect>& outer) const {
    const Size& s = getContentSize();
    // All four corners are needed, as a turn can make any of them the extreme one: a 100 by 50
    // node turned by 90 degrees yields a box 50 wide and 100 high.
    const Vec2 corners[4] = {world.apply(Vec2(0, 0)), world.apply(Vec2(s.width, 0)),
                             world.apply(Vec2(s.width, s.height)), world.apply(Vec2(0, s.height))};
    double x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    if (outer) {
        x0 = std::max(x0, outer->minX());
        x1 = std::min(x1, outer->maxX());
        y0 = std::max(y0, outer->minY());
        y1 = std::min(y1, outer->maxY());
    }
    // Less than half a pixel either way covers no pixel centre.
    if (x1 - x0 < 0.5 || y1 - y0 < 0.5) {
        return std::nullopt;
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ClippingRectNode::visit(Renderer& renderer, const AffineTransform& parentTransform,
                             double parentOpacity) {
    if (!isVisible()) {
        return;
    }
    if (!clipping_) {
        Node::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    // Kept for the restore below, so siblings drawn later see the clip of the surrounding node.
    const std::optional<Rect> outer = renderer.clipRect();
    const std::optional<Rect> cut =
        windowClip(getNodeToParentTransform().then(parentTransform), outer);
    if (!cut) {
        return;
    }
    renderer.setClipRect(cut);
    Node::visit(renderer, parentTransform, parentOpacity);
    renderer.setClipRect(outer);
}

}  // namespace platform
