#pragma once
// A node that cuts its children to its own rectangle: (0, 0) to its content
// size in its own space. Under a turned parent the cut is the upright box
// around that rectangle on screen. Cuts nest: a clipping node inside another
// shows only what lies inside both. The cut is drawing only; touches reach
// children outside it as before.

#include <memory>
#include <optional>

#include "platform/Node.h"

namespace platform {

class ClippingRectNode : public Node {
public:
    using Ptr = std::shared_ptr<ClippingRectNode>;

    static Ptr create(const Size& size);

    // The window rectangle (points, y up) the children are cut to under
    // `world`, this node's transform to the window; nothing when no pixel
    // of it would show.
    std::optional<Rect> windowClip(const AffineTransform& world,
                                   const std::optional<Rect>& outer) const;

    void setClippingEnabled(bool on) {
        if (clipping_ != on) {
            clipping_ = on;
            markChanged();
        }
    }
    bool isClippingEnabled() const { return clipping_; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform,
               double parentOpacity) override;

private:
    bool clipping_ = true;
};

}  // namespace platform
