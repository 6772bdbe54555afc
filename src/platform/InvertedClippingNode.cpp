/*
 * Draws a cover with holes and claims the touches that land on it, working out both from the same
 * window-space rectangles. The visible children of the stencil are measured afresh at every draw,
 * update and touch, so moving a hole needs no call on this node. Drawing keeps a copy of the holes
 * it used, and the update compares against that copy to decide whether the frame is stale. The
 * touch handler is registered on entry, or when blocking is switched on while running, and removed
 * on exit, when blocking is switched off or on destruction; a handler id of 0 means none is
 * registered.
 */
#include "platform/InvertedClippingNode.h"

#include <algorithm>
#include <cmath>

#include "platform/Director.h"
#include "platform/Renderer.h"

namespace platform {

namespace {

// Compares by identity. An expired pointer locks to null, which can't equal the address of a live
// node.
bool sameNode(const std::weak_ptr<Node>& w, const Node& n) {
    auto locked = w.lock();
    return locked.get() == &n;
}

}  // namespace

InvertedClippingNode::Ptr InvertedClippingNode::create() {
    auto node = std::make_shared<InvertedClippingNode>();
    node->adoptStencil();
    return node;
}

InvertedClippingNode::InvertedClippingNode() : stencil_(Node::create()) {
    stencil_->setVisible(false);
}

void InvertedClippingNode::adoptStencil() {
    if (stencil_->getParent() == nullptr) {
        addChild(stencil_);
    }
}

InvertedClippingNode::~InvertedClippingNode() {
    unregisterTouch();
}

void InvertedClippingNode::setRoundHole(const Node::Ptr& hole, bool round) {
    if (!hole) {
        return;
    }
    // Erasing first drops dead entries and keeps the list free of duplicates: marking a hole round
    // twice leaves one entry, and passing false simply leaves it out.
    std::erase_if(round_,
                  [&](const std::weak_ptr<Node>& w) { return w.expired() || sameNode(w, *hole); });
    if (round) {
        round_.push_back(hole);
    }
    markChanged();
}

bool InvertedClippingNode::isRoundHole(const Node& hole) const {
    return std::any_of(round_.begin(), round_.end(),
                       [&](const std::weak_ptr<Node>& w) { return sameNode(w, hole); });
}

std::vector<CoverHole> InvertedClippingNode::holesInWindow() const {
    std::vector<CoverHole> holes;
    // With the stencil detached there are no holes, so the whole rectangle is covered.
    if (stencil_->getParent() != this) {
        return holes;
    }
    for (const Node::Ptr& hole : stencil_->getChildren()) {
        // Only the hole's own flag is tested. The stencil above it is hidden by design, so a check
        // of the ancestors would reject every hole.
        if (!hole->isVisible()) {
            continue;
        }
        holes.push_back({boundsUnder(hole->getNodeToWorldTransform(), hole->getContentSize()),
                         isRoundHole(*hole)});
    }
    return holes;
}

Rect InvertedClippingNode::coverInWindow() const {
    return boundsUnder(getNodeToWorldTransform(), getContentSize());
}

bool InvertedClippingNode::isOnCover(const Vec2& windowPoint) const {
    return coverInWindow().containsPoint(windowPoint) &&
           !CoverGeometry::inHole(holesInWindow(), windowPoint);
}

void InvertedClippingNode::draw(Renderer& renderer, const AffineTransform& world, double opacity) {
    // An opacity of 0.5 gives 127.5, which rounds to 128.
    const uint8_t alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    if (alpha == 0) {
        return;
    }
    const Color3B& c = getColor();
    const Color4B tint{c.r, c.g, c.b, alpha};
    const Rect area = boundsUnder(world, getContentSize());
    drawnHoles_ = holesInWindow();
    for (const Rect& r : CoverGeometry::uncoveredPieces(area, drawnHoles_)) {
        const Vec2 corners[4] = {
            {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
        renderer.fillQuad(corners, tint);
    }
}

// --- touch ---

void InvertedClippingNode::setTouchBlocking(bool on) {
    blocking_ = on;
    // While the node is not running only the flag is stored, and onEnter() registers the handler
    // later.
    if (on && isRunning()) {
        registerTouch();
    } else if (!on) {
        unregisterTouch();
    }
}

void InvertedClippingNode::setTouchPriority(int priority) {
    priority_ = priority;
    // Without a handler the new value just waits in priority_ for the next registration.
    if (handlerId_ != 0 && Director::hasInstance()) {
        Director::getInstance().getTouchDispatcher().setPriority(handlerId_, priority);
    }
}

void InvertedClippingNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
    if (blocking_) {
        registerTouch();
    }
}

void InvertedClippingNode::update(double) {
    // The boxes are in window space, so a move of this node or of an ancestor shows up here as
    // well as a move of a hole.
    if (holesInWindow() != drawnHoles_) {
        markChanged();
    }
}

void InvertedClippingNode::onExit() {
    unscheduleUpdate();
    unregisterTouch();
    Node::onExit();
}

bool InvertedClippingNode::isShown() const {
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

void InvertedClippingNode::registerTouch() {
    // Makes repeated calls harmless: switching blocking on twice still leaves one handler.
    if (handlerId_ != 0 || !Director::hasInstance()) {
        return;
    }
    auto self = weak_from_this().lock();
    if (!self) {
        return;
    }
    // The handler holds the node weakly, so registration doesn't keep it alive; once the node is
    // gone, onBegan returns false.
    std::weak_ptr<InvertedClippingNode> weak = std::static_pointer_cast<InvertedClippingNode>(self);
    TouchHandler handler;
    handler.onBegan = [weak](const Touch& touch) {
        auto node = weak.lock();
        return node && node->isRunning() && node->isShown() && node->isOnCover(touch.location);
    };
    handler.onMoved = [](const Touch&) {};
    handler.onEnded = [](const Touch&) {};
    handler.onCancelled = [](const Touch&) {};
    handlerId_ = Director::getInstance().getTouchDispatcher().addHandler(std::move(handler),
                                                                         priority_, true, weak);
}

void InvertedClippingNode::unregisterTouch() {
    if (handlerId_ != 0 && Director::hasInstance()) {
        Director::getInstance().getTouchDispatcher().removeHandler(handlerId_);
    }
    // Cleared even when the Director has gone, so the destructor can call this again after
    // onExit().
    handlerId_ = 0;
}

}  // namespace platform
