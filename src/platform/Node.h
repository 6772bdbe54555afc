#pragma once
// The scene-graph node. A parent owns its children through shared_ptr; the
// children keep a stable order (z-order, then insertion order). A node placed
// with ignoreAnchorPointForPosition has its lower-left corner at its position
// (layers and scenes do this); every other node is placed by its anchor.
// Rotation is in degrees, positive clockwise.
//
// Frames that change nothing are not drawn: every setter of something drawn
// calls markChanged(), which tells the director that the next frame must be
// drawn while the node is in the running scene. A node kind whose drawing
// depends on state of its own (a picture, a text, particles, a clipping
// rectangle, a scroll offset) calls markChanged() wherever that state changes,
// and only when it really changed; changes made through Node's own setters
// (position, scale, colour, children, ...) are marked already.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/SceneChanges.h"
#include "platform/Scheduler.h"

namespace platform {

class Action;
class Renderer;

enum class NodeEvent { Enter, Exit, Cleanup };

class Node : public std::enable_shared_from_this<Node> {
public:
    using Ptr = std::shared_ptr<Node>;

    static Ptr create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- tree ---
    void addChild(const Ptr& child);
    void addChild(const Ptr& child, int zOrder);
    void addChild(const Ptr& child, int zOrder, int tag);
    void addChild(const Ptr& child, int zOrder, const std::string& name);
    // cleanup stops the child's scheduler entries and actions.
    void removeChild(const Ptr& child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(const Ptr& child, int zOrder);
    // Sorted by z-order, ties by insertion order.
    const std::vector<Ptr>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    Ptr getChildByTag(int tag) const;
    Ptr getChildByName(const std::string& name) const;

    // --- properties ---
    void setPosition(const Vec2& p) {
        if (p != position_) {
            position_ = p;
            transformDirty();
        }
    }
    void setPosition(double x, double y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(double x) { setPosition(x, position_.y); }
    void setPositionY(double y) { setPosition(position_.x, y); }
    double getPositionX() const { return position_.x; }
    double getPositionY() const { return position_.y; }
    void setAnchorPoint(const Vec2& a) {
        if (a != anchor_) {
            anchor_ = a;
            transformDirty();
        }
    }
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& s) {
        if (s != contentSize_) {
            contentSize_ = s;
            transformDirty();
        }
    }
    const Size& getContentSize() const { return contentSize_; }
    void setScale(double s) {
        setScaleX(s);
        setScaleY(s);
    }
    void setScaleX(double s) {
        if (s != scaleX_) {
            scaleX_ = s;
            transformDirty();
        }
    }
    void setScaleY(double s) {
        if (s != scaleY_) {
            scaleY_ = s;
            transformDirty();
        }
    }
    double getScaleX() const { return scaleX_; }
    double getScaleY() const { return scaleY_; }
    double getScale() const { return scaleX_; }
    void setRotation(double degrees) {
        if (degrees != rotation_) {
            rotation_ = degrees;
            transformDirty();
        }
    }
    double getRotation() const { return rotation_; }
    void setVisible(bool v) {
        if (v != visible_) {
            // Showing or hiding is seen unless an ancestor hides it anyway.
            visible_ = true;
            markChanged();
            visible_ = v;
        }
    }
    bool isVisible() const { return visible_; }
    void ignoreAnchorPointForPosition(bool ignore) {
        if (ignore != ignoreAnchor_) {
            ignoreAnchor_ = ignore;
            transformDirty();
        }
    }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Kinds that override these call the base, which marks the change.
    virtual void setOpacity(uint8_t o) {
        if (o != opacity_) {
            opacity_ = o;
            markChanged();
        }
    }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& c) {
        if (c != color_) {
            color_ = c;
            markChanged();
        }
    }
    const Color3B& getColor() const { return color_; }
    // Children multiply their opacity by this node's when true (the default).
    void setCascadeOpacityEnabled(bool on) {
        if (on != cascadeOpacity_) {
            cascadeOpacity_ = on;
            markChanged();
        }
    }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    // The hook of the frame skipping: the next frame is drawn when this node
    // is in the running scene and shown (it and every ancestor visible).
    // Changes to other nodes are drawn by no frame; entering the running
    // scene or being shown marks a change of its own.
    void markChanged() const {
        if (!SceneChanges::pending() && isDrawn()) {
            SceneChanges::mark();
        }
    }
    // In the running scene and shown: it and every ancestor visible.
    bool isDrawn() const {
        if (!running_) {
            return false;
        }
        for (const Node* n = this; n != nullptr; n = n->parent_) {
            if (!n->visible_) {
                return false;
            }
        }
        return true;
    }

    // --- transforms ---
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    // Bounding box in the parent's space.
    Rect getBoundingBox() const;

    // --- life cycle ---
    // A node is running while it is in the tree of the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops scheduler entries, actions and queued actions of this node and its subtree.
    virtual void cleanup();
    // Events run on the node first, then on its children. The handler is
    // called after the node's own onEnter/onExit/cleanup work, inside guardCall.
    void setNodeEventHandler(std::function<void(NodeEvent)> handler) {
        nodeEventHandler_ = std::move(handler);
    }
    const std::function<void(NodeEvent)>& getNodeEventHandler() const { return nodeEventHandler_; }

    // --- scheduling (entries of a node are paused while it is not running) ---
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(double dt) {}
    // Whether the next update would do anything. Kinds whose update does
    // nothing in some states (a particle system with nothing to move or
    // emit) say so, and then let the frame loop sleep.
    virtual bool updateWanted() const { return true; }
    ScheduleHandle schedule(Scheduler::Callback cb, double interval);
    ScheduleHandle scheduleOnce(Scheduler::Callback cb, double delay);
    void unschedule(ScheduleHandle handle);
    void unscheduleAllCallbacks();
    // Pauses or resumes this node's scheduler entries and actions.
    void pause();
    void resume();
    // The same for the whole subtree.
    void pauseRecursive();
    void resumeRecursive();
    bool isPaused() const;

    // --- actions (paused while the node is not running, like scheduler entries) ---
    // Starts the action on this node and returns it; null (logged) for a null
    // action or one that already runs (run a clone to play it twice).
    std::shared_ptr<Action> runAction(const std::shared_ptr<Action>& action);
    void stopAllActions();
    void stopAction(const std::shared_ptr<Action>& action);
    // The first running action with the tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    std::shared_ptr<Action> getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    // The script-action queue: actions pushed here run one after another, each
    // started when its turn comes and stepped every frame until done. The queue
    // is apart from the running actions (stopAllActions leaves it); cleanup
    // clears it.
    void pushAction(const std::shared_ptr<Action>& action);
    size_t getNumberOfQueuedActions() const;
    void stopQueuedActions();

    // --- drawing ---
    // Visits the subtree in order: children with negative z first, then self, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform,
                       double parentOpacity);
    virtual void draw(Renderer& renderer, const AffineTransform& world, double opacity) {}

protected:
    void transformDirty() {
        transformDirty_ = true;
        markChanged();
    }
    void fireNodeEvent(NodeEvent e);

private:
    void sortChildren() const;
    bool canAdopt(const Ptr& child) const;
    void attach(const Ptr& child, int zOrder);
    void detachChild(const Ptr& child, bool cleanup);
    std::vector<Ptr> childrenSnapshot() const;

    Vec2 position_;
    Vec2 anchor_{0, 0};
    Size contentSize_;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;
    int tag_ = -1;
    std::string name_;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = true;
    bool running_ = false;
    // Set once the scheduler may hold entries or a pause for this node, so
    // nodes that never scheduled anything skip the scheduler when they die.
    bool usedScheduler_ = false;
    // The same for the action manager.
    bool usedActions_ = false;

    Node* parent_ = nullptr;
    mutable std::vector<Ptr> children_;
    mutable bool childrenDirty_ = false;
    uint64_t nextArrival_ = 1;

    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
    std::function<void(NodeEvent)> nodeEventHandler_;
};

}  // namespace platform
