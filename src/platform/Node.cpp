/*
 * Keeps a tree of nodes, works out their transforms, and runs their entering, leaving, scheduling
 * and drawing. A parent holds its children by shared_ptr, and a child points back with a bare
 * pointer that is cleared when the link or the parent goes. Handlers may change the tree in the
 * middle of a life-cycle walk, so those walks use a snapshot, check that each child still belongs
 * here and keep the node itself alive. The scheduler and action manager know a node by its
 * address, and the used flags tell the destructor that they may hold something for it.
 */
#include "platform/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/Action.h"
#include "platform/ActionManager.h"
#include "platform/Director.h"
#include "platform/Fault.h"
#include "platform/LogSink.h"

namespace platform {

namespace {

Scheduler& scheduler() {
    return Director::getInstance().getScheduler();
}

ActionManager& actionManager() {
    return Director::getInstance().getActionManager();
}

// Exact values at right angles keep turned sprites on whole pixels.
void rotationSinCos(double degrees, double& s, double& c) {
    const double quarter = degrees / 90.0;
    // -90 gives quarter -1, raised to 3, so s is -1 and c is 0. Infinity equals its own floor, so
    // it must be kept out here: fmod would give NaN, which cannot index the tables.
    if (std::isfinite(quarter) && quarter == std::floor(quarter)) {
        static const double kSin[4] = {0, 1, 0, -1};
        static const double kCos[4] = {1, 0, -1, 0};
        double turns = std::fmod(quarter, 4.0);
        if (turns < 0) {
            turns += 4.0;
        }
        const int i = static_cast<int>(turns);
        s = kSin[i];
        c = kCos[i];
        return;
    }
    double rad = degrees * std::numbers::pi / 180.0;
    s = std::sin(rad);
    c = std::cos(rad);
}

}  // namespace

Node::Ptr Node::create() {
    return std::make_shared<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A child may outlive its parent through another shared_ptr; its bare parent pointer must not
    // dangle.
    for (const Ptr& child : children_) {
        if (child->parent_ == this) {
            child->parent_ = nullptr;
        }
    }
    // A later node may be born at this address: it must inherit neither entries
    // nor a pause. After a purge the scheduler is gone with the director.
    if (usedScheduler_ && Director::hasInstance()) {
        Scheduler& s = Director::getInstance().getScheduler();
        s.unscheduleAllForTarget(this);
        s.resumeTarget(this);
    }
    if (usedActions_ && Director::hasInstance()) {
        Director::getInstance().getActionManager().forgetTarget(this);
    }
}

// --- tree ---

bool Node::canAdopt(const Ptr& child) const {
    if (!child) {
        logFormat("Node: addChild without a child");
        return false;
    }
    if (child->parent_ != nullptr) {
        logFormat("Node: addChild of a node that already has a parent");
        return false;
    }
    // Starts at this node, so adding a node to itself is refused as well. A cycle would make the
    // walks up the parents endless.
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (n == child.get()) {
            logFormat("Node: addChild would make a cycle");
            return false;
        }
    }
    return true;
}

void Node::attach(const Ptr& child, int zOrder) {
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->arrival_ = nextArrival_++;
    // Appending keeps the order unless the new z is lower than the last one: after 0 and 5,
    // another 5 is in place, while 3 calls for a sort.
    if (!children_.empty() && zOrder < children_.back()->zOrder_) {
        childrenDirty_ = true;
    }
    children_.push_back(child);
    if (running_ && !child->running_) {
        // Adding to a running node enters the child at once. The copy keeps it alive if a handler
        // drops the caller's reference.
        Ptr keep = child;
        keep->onEnter();
    }
}

void Node::addChild(const Ptr& child) {
    if (canAdopt(child)) {
        attach(child, child->zOrder_);
    }
}

void Node::addChild(const Ptr& child, int zOrder) {
    if (canAdopt(child)) {
        attach(child, zOrder);
    }
}

void Node::addChild(const Ptr& child, int zOrder, int tag) {
    if (canAdopt(child)) {
        // Set after the checks, so a refused child stays as it was, and before attach(), so an
        // enter handler already sees the tag.
        child->tag_ = tag;
        attach(child, zOrder);
    }
}

void Node::addChild(const Ptr& child, int zOrder, const std::string& name) {
    if (canAdopt(child)) {
        child->name_ = name;
        attach(child, zOrder);
    }
}

void Node::detachChild(const Ptr& childRef, bool cleanup) {
    // The caller's reference may be the very element erased below.
    Ptr child = childRef;
    // Must come first: markChanged() does nothing once the child has stopped running, and it
    // follows the parent links to see whether the child is shown.
    child->markChanged();
    if (child->running_) {
        child->onExit();
        if (child->parent_ != this) {
            return;  // a handler already took it out (or moved it)
        }
    }
    if (cleanup) {
        child->cleanup();
        if (child->parent_ != this) {
            return;
        }
    }
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
    }
    child->parent_ = nullptr;
}

void Node::removeChild(const Ptr& child, bool cleanup) {
    if (child && child->parent_ == this) {
        detachChild(child, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ == nullptr) {
        return;
    }
    for (const Ptr& sibling : parent_->children_) {
        if (sibling.get() == this) {
            // The copy keeps this node alive until detachChild() ends. The loop must then be left
            // at once, because the erase invalidates its iterator.
            Ptr self = sibling;
            parent_->detachChild(self, cleanup);
            return;
        }
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Children that a handler adds meanwhile are not in the snapshot and stay.
    for (const Ptr& child : childrenSnapshot()) {
        if (child->parent_ == this) {
            detachChild(child, cleanup);
        }
    }
}

void Node::reorderChild(const Ptr& child, int zOrder) {
    if (child && child->parent_ == this) {
        child->zOrder_ = zOrder;
        // A reordered child goes after the siblings already at that z-order.
        child->arrival_ = nextArrival_++;
        childrenDirty_ = true;
        child->markChanged();
    }
}

// Setting the z it already has does nothing here, whereas reorderChild() then moves the child
// behind its equals.
void Node::setLocalZOrder(int z) {
    if (z == zOrder_) {
        return;
    }
    zOrder_ = z;
    if (parent_ != nullptr) {
        arrival_ = parent_->nextArrival_++;
        parent_->childrenDirty_ = true;
    }
    markChanged();
}

// Sorting waits until the order is asked for, so many changes cost one sort. std::sort is not
// stable; the arrival numbers, taken from the parent's counter, settle equal z.
void Node::sortChildren() const {
    if (!childrenDirty_) {
        return;
    }
    std::sort(children_.begin(), children_.end(), [](const Ptr& a, const Ptr& b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// The reference is to the live list, so adding or removing a child while iterating over it breaks
// the loop; childrenSnapshot() makes a copy for such walks.
const std::vector<Node::Ptr>& Node::getChildren() const {
    sortChildren();
    return children_;
}

std::vector<Node::Ptr> Node::childrenSnapshot() const {
    sortChildren();
    return children_;
}

Node::Ptr Node::getChildByTag(int tag) const {
    for (const Ptr& child : getChildren()) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node::Ptr Node::getChildByName(const std::string& name) const {
    for (const Ptr& child : getChildren()) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

// --- transforms ---

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

AffineTransform Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        double s = 0, c = 1;
        rotationSinCos(rotation_, s, c);
        AffineTransform t;
        // Clockwise rotation in a y-up space, applied after the scale.
        t.a = c * scaleX_;
        t.b = -s * scaleX_;
        t.c = s * scaleY_;
        t.d = c * scaleY_;
        // Scale and rotation pivot on the anchor; ignoring the anchor for
        // positioning only moves the unturned lower-left corner to the position.
        Vec2 ap = getAnchorPointInPoints();
        Vec2 at = position_;
        if (ignoreAnchor_) {
            at = at + ap;
        }
        // Chosen so that the anchor lands on `at`. For a 100 by 50 node with anchor (0.5, 0.5) at
        // (200, 100), unscaled and unturned, this gives (150, 75); with the anchor ignored, `at`
        // is (250, 125) and the result (200, 100).
        t.tx = at.x - (t.a * ap.x + t.c * ap.y);
        t.ty = at.y - (t.b * ap.x + t.d * ap.y);
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        t = t.then(p->getNodeToParentTransform());
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const {
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(const Vec2& local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return boundsUnder(getNodeToParentTransform(), contentSize_);
}

// --- life cycle ---

void Node::fireNodeEvent(NodeEvent e) {
    if (!nodeEventHandler_) {
        return;
    }
    // Copies, so the handler may replace itself or drop the last reference to this node.
    auto handler = nodeEventHandler_;
    Ptr keep = weak_from_this().lock();
    guardCall([&] { handler(e); });
}

void Node::onEnter() {
    Ptr keep = weak_from_this().lock();
    // Set before markChanged(), which ignores a node that is not running, and before the handler,
    // so that children it adds are entered by attach(). The loop below then skips those.
    running_ = true;
    markChanged();
    resume();
    fireNodeEvent(NodeEvent::Enter);
    for (const Ptr& child : childrenSnapshot()) {
        if (!running_) {
            break;  // a handler took this node out of the running tree
        }
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    Ptr keep = weak_from_this().lock();
    // The mirror of onEnter(): the change is marked while the node still counts as running. Its
    // entries and actions are then paused, not removed, so entering again continues them.
    markChanged();
    running_ = false;
    pause();
    fireNodeEvent(NodeEvent::Exit);
    for (const Ptr& child : childrenSnapshot()) {
        if (running_) {
            break;  // a handler put this node back into a running tree
        }
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    Ptr keep = weak_from_this().lock();
    if (usedScheduler_) {
        scheduler().unscheduleAllForTarget(this);
    }
    if (usedActions_) {
        actionManager().removeAllActionsFromTarget(this);
        actionManager().removeQueuedActions(this);
    }
    fireNodeEvent(NodeEvent::Cleanup);
    for (const Ptr& child : childrenSnapshot()) {
        if (child->parent_ == this) {
            child->cleanup();
        }
    }
}

// --- scheduling ---

void Node::scheduleUpdate(int priority) {
    // Set before the entry exists, because the entry holds a bare `this` and the destructor
    // removes entries only for flagged nodes.
    usedScheduler_ = true;
    scheduler().scheduleUpdate(
        this,
        [this](double dt) {
            // Entries die with the node, so `this` is valid; the lock keeps it
            // alive should the update remove it from its parent.
            Ptr keep = weak_from_this().lock();
            update(dt);
        },
        priority, !running_, [this] { return updateWanted(); });
}

void Node::unscheduleUpdate() {
    if (usedScheduler_) {
        scheduler().unscheduleUpdate(this);
    }
}

// The entry starts paused while the node is outside the running tree, and onEnter() resumes it.
// The lock keeps the node alive while cb runs, even if cb removes it from its parent.
ScheduleHandle Node::schedule(Scheduler::Callback cb, double interval) {
    usedScheduler_ = true;
    return scheduler().schedule(
        [this, cb = std::move(cb)](double dt) {
            Ptr keep = weak_from_this().lock();
            cb(dt);
        },
        interval, this, !running_);
}

ScheduleHandle Node::scheduleOnce(Scheduler::Callback cb, double delay) {
    usedScheduler_ = true;
    return scheduler().scheduleOnce(
        [this, cb = std::move(cb)](double dt) {
            Ptr keep = weak_from_this().lock();
            cb(dt);
        },
        delay, this, !running_);
}

void Node::unschedule(ScheduleHandle handle) {
    if (usedScheduler_) {
        scheduler().unschedule(handle);
    }
}

void Node::unscheduleAllCallbacks() {
    if (usedScheduler_) {
        scheduler().unscheduleAllForTarget(this);
    }
}

void Node::pause() {
    // Both flags are set even if nothing was ever scheduled or run: the managers have now been
    // told to pause this address, and resume() and the destructor skip a manager whose flag is
    // unset.
    usedScheduler_ = true;
    scheduler().pauseTarget(this);
    usedActions_ = true;
    actionManager().pauseTarget(this);
}

void Node::resume() {
    if (usedScheduler_) {
        scheduler().resumeTarget(this);
    }
    if (usedActions_) {
        actionManager().resumeTarget(this);
    }
}

void Node::pauseRecursive() {
    pause();
    for (const Ptr& child : childrenSnapshot()) {
        child->pauseRecursive();
    }
}

void Node::resumeRecursive() {
    resume();
    for (const Ptr& child : childrenSnapshot()) {
        child->resumeRecursive();
    }
}

bool Node::isPaused() const {
    return usedScheduler_ && Director::hasInstance() &&
           Director::getInstance().getScheduler().isTargetPaused(this);
}

// --- actions ---

std::shared_ptr<Action> Node::runAction(const std::shared_ptr<Action>& action) {
    usedActions_ = true;
    if (!actionManager().addAction(action, this, !running_)) {
        return nullptr;
    }
    return action;
}

void Node::stopAllActions() {
    if (usedActions_) {
        actionManager().removeAllActionsFromTarget(this);
    }
}

void Node::stopAction(const std::shared_ptr<Action>& action) {
    // Only an action of this node: another node's action is not ours to stop.
    if (usedActions_ && action && action->getTarget() == this) {
        actionManager().removeAction(action.get());
    }
}

void Node::stopActionByTag(int tag) {
    if (usedActions_) {
        actionManager().removeActionByTag(tag, this);
    }
}

void Node::stopAllActionsByTag(int tag) {
    if (usedActions_) {
        actionManager().removeAllActionsByTag(tag, this);
    }
}

std::shared_ptr<Action> Node::getActionByTag(int tag) const {
    return usedActions_ ? actionManager().getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    return usedActions_ ? actionManager().getNumberOfRunningActionsInTarget(this) : 0;
}

void Node::pushAction(const std::shared_ptr<Action>& action) {
    usedActions_ = true;
    // pushQueuedAction() is not told whether the node runs, unlike addAction(), so the pause is
    // made here; onEnter() lifts it.
    if (actionManager().pushQueuedAction(action, this) && !running_) {
        actionManager().pauseTarget(this);
    }
}

size_t Node::getNumberOfQueuedActions() const {
    return usedActions_ ? actionManager().getNumberOfQueuedActions(this) : 0;
}

void Node::stopQueuedActions() {
    if (usedActions_) {
        actionManager().removeQueuedActions(this);
    }
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, double parentOpacity) {
    if (!visible_) {
        return;
    }
    const AffineTransform world = getNodeToParentTransform().then(parentTransform);
    // A parent value of 0.5 and an own opacity of 102 give 0.2.
    const double displayed = parentOpacity * opacity_ / 255.0;
    if (children_.empty()) {
        draw(renderer, world, displayed);
        return;
    }
    // With cascading off, children start again from 1.0, so they also ignore the opacity of
    // ancestors higher up.
    const double forChildren = cascadeOpacity_ ? displayed : 1.0;
    const std::vector<Ptr> children = childrenSnapshot();
    size_t i = 0;
    // The list is sorted and i carries over between the loops: for z -2, -1, 0, 3 the first stops
    // at index 2, this node is drawn, and the second goes on from there. The parent check skips a
    // child taken out meanwhile.
    for (; i < children.size() && children[i]->zOrder_ < 0; ++i) {
        if (children[i]->parent_ == this) {
            children[i]->visit(renderer, world, forChildren);
        }
    }
    draw(renderer, world, displayed);
    for (; i < children.size(); ++i) {
        if (children[i]->parent_ == this) {
            children[i]->visit(renderer, world, forChildren);
        }
    }
}

}  // namespace platform
