#pragma once
// A window onto a larger content node (the container) that a drag scrolls
// horizontally, vertically or both. The view is a clipping node: its size is
// its content size, and the container is drawn only inside it.
//
// The content offset is the container's position in the view: (0, 0) puts
// the container's lower-left corner on the view's; a drag keeps the offset
// between minContainerOffset (the container's far edges on the view's) and
// maxContainerOffset. A released drag glides on and slows down (momentum)
// until it stops, reaches an edge or stopMomentum is called. Every change of
// offset, by a drag, the glide or setContentOffset, calls the move callback.
//
// Touch: while enabled and in the running scene the view takes touches that
// begin inside it at its priority (0 unless set), swallowing them or not.
// Handlers served before it (the buttons on its content, which are deeper)
// see a touch first; a non-swallowing one leaves it to the view as well.

#include <functional>
#include <memory>

#include "platform/ClippingRectNode.h"
#include "platform/TouchDispatcher.h"

namespace platform {

class ScrollView : public ClippingRectNode {
public:
    using Ptr = std::shared_ptr<ScrollView>;
    enum class Direction { Horizontal, Vertical, Both };

    // A view of `viewSize` holding `container` (an empty node when null).
    static Ptr create(const Size& viewSize, const Node::Ptr& container = nullptr);
    ~ScrollView() override;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return getContentSize(); }

    // Takes `container` out of its parent and makes it the content at its
    // own z-order, keeping its lower-left corner where its position put it.
    void setContainer(const Node::Ptr& container);
    const Node::Ptr& getContainer() const { return container_; }
    // The size the offsets range over.
    void setContainerSize(const Size& size) { containerSize_ = size; }
    const Size& getContainerSize() const { return containerSize_; }

    void setContentOffset(const Vec2& offset);
    Vec2 getContentOffset() const;
    // The offsets a drag can reach, per axis: view size - container size and
    // 0, the smaller one as the minimum.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    void setMoveCallback(std::function<void()> callback) { moveCallback_ = std::move(callback); }

    // Ends a glide at once, where it is.
    void stopMomentum();
    bool isGliding() const { return gliding_; }
    bool isDragging() const { return dragging_; }

    // Off unregisters at once; on registers now when in the running scene,
    // else at the next entry.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A registration already made moves to the new priority and swallowing.
    void setTouchPriority(int priority, bool swallows);
    int getTouchPriority() const { return priority_; }
    bool isSwallowingTouches() const { return swallows_; }
    bool isRegistered() const { return handler_ != 0; }

    // A drag by (dx, dy) window points, as a finger gives it: limited to the
    // direction and kept in range.
    void dragBy(const Vec2& delta);

    void onEnter() override;
    void onExit() override;
    void update(double dt) override;

    // The share of its speed a glide keeps per 1/60 s, and the speed (points
    // per 1/60 s) under which it stops.
    static constexpr double kGlideKeep = 0.92;
    static constexpr double kGlideStop = 0.5;

private:
    Vec2 clamp(const Vec2& offset) const;
    Vec2 along(const Vec2& delta) const;
    bool containsWorldPoint(const Vec2& p) const;
    void registerTouch();
    void unregisterTouch();
    void startGlide();

    Node::Ptr container_;
    Size containerSize_;
    Direction direction_ = Direction::Vertical;
    std::function<void()> moveCallback_;
    bool touchEnabled_ = true;
    int priority_ = 0;
    bool swallows_ = false;
    TouchDispatcher::HandlerId handler_ = 0;
    bool dragging_ = false;
    bool gliding_ = false;
    Vec2 lastDelta_;
    Vec2 velocity_;
};

}  // namespace platform
