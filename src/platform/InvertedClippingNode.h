#pragma once
// A clipping node turned inside out: a cover of one colour that darkens
// whatever lies under the node's content rectangle except where its stencil
// has holes. The holes are the visible children of the stencil node, each
// cutting out its box in window space (or the ellipse inscribed in that box
// when marked round). The cover is drawn in the node's colour at its displayed
// opacity as the rectangles left around the holes (CoverGeometry), so it asks
// nothing of the renderer but plain quads and looks the same on the software
// and the accelerated renderer. The stencil itself is never drawn.
//
// With touch blocking on, the node takes the touch while it is in the running
// scene and shown: a touch that begins on the cover is claimed and swallowed,
// one that begins in a hole (or off the cover) is left to whatever lies
// under it.

#include <memory>
#include <vector>

#include "platform/CoverGeometry.h"
#include "platform/Node.h"
#include "platform/TouchDispatcher.h"

namespace platform {

class InvertedClippingNode : public Node {
public:
    using Ptr = std::shared_ptr<InvertedClippingNode>;

    static Ptr create();
    InvertedClippingNode();
    ~InvertedClippingNode() override;

    // The node whose children are the holes; a child of this node, hidden so
    // that it draws nothing.
    const Node::Ptr& getStencil() const { return stencil_; }
    // A round hole cuts out the ellipse inscribed in its box.
    void setRoundHole(const Node::Ptr& hole, bool round);
    bool isRoundHole(const Node& hole) const;

    // The holes as they stand now, in window points.
    std::vector<CoverHole> holesInWindow() const;
    // The content rectangle in window points.
    Rect coverInWindow() const;
    // On the cover and not in a hole.
    bool isOnCover(const Vec2& windowPoint) const;

    // Touch blocking at `priority` (served in rising order); applied at once
    // while running, else at the next entry.
    void setTouchBlocking(bool on);
    bool isTouchBlocking() const { return blocking_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return priority_; }
    bool isTouchRegistered() const { return handlerId_ != 0; }

    void onEnter() override;
    void onExit() override;
    // The holes are children of a hidden stencil, whose changes mark nothing:
    // while running, the node compares its holes with the ones it last drew
    // and marks the frame changed when they moved, came or went.
    void update(double dt) override;
    void draw(Renderer& renderer, const AffineTransform& world, double opacity) override;

protected:
    // Makes the stencil a child; every create() calls it once the node is
    // owned by a shared_ptr.
    void adoptStencil();

private:
    void registerTouch();
    void unregisterTouch();
    // This node and every ancestor visible.
    bool isShown() const;

    Node::Ptr stencil_;
    std::vector<CoverHole> drawnHoles_;
    std::vector<std::weak_ptr<Node>> round_;
    bool blocking_ = false;
    int priority_ = 0;
    TouchDispatcher::HandlerId handlerId_ = 0;
};

}  // namespace platform
