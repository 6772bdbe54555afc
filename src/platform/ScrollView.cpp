/*
 * Scrolls a container by moving its position inside a clipping view. While the view is running
 * with touch enabled, a registered handler feeds finger moves to dragBy, and the last step of a
 * drag becomes the starting speed of a glide that update carries on frame by frame. Drag and glide
 * both move the container through setContentOffset, which runs the move callback. Only those two
 * are limited to the offset range; a direct setContentOffset may place the content anywhere. The
 * offset methods use the container unchecked, so one must be set first, as create does.
 */
#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Director.h"

namespace platform {

ScrollView::Ptr ScrollView::create(const Size& viewSize, const Node::Ptr& container) {
    auto view = std::make_shared<ScrollView>();
    view->setContentSize(viewSize);
    view->setContainer(container ? container : Node::create());
    return view;
}

ScrollView::~ScrollView() {
    unregisterTouch();
}

// The container size is not read from the new container; setContainerSize has to supply it, or the
// offset range stays that of the old content.
void ScrollView::setContainer(const Node::Ptr& container) {
    if (!container || container == container_) {
        return;
    }
    if (container_ && container_->getParent() == this) {
        removeChild(container_, true);
    }
    const Vec2 anchor = container->isIgnoreAnchorPointForPosition()
                            ? Vec2(0, 0)
                            : container->getAnchorPointInPoints();
    // Finds the lower-left corner from the anchor and scale: position (100, 50), anchor point (40,
    // 20) and scale 0.5 give (80, 40). Rotation is not taken into account.
    const Vec2 corner(container->getPositionX() - anchor.x * container->getScaleX(),
                      container->getPositionY() - anchor.y * container->getScaleY());
    if (container->getParent()) {
        container->removeFromParentAndCleanup(false);
    }
    // With the anchor at the corner and in use, position and content offset are the same value,
    // which getContentOffset relies on.
    container->setAnchorPoint(Vec2(0, 0));
    container->ignoreAnchorPointForPosition(false);
    container->setPosition(corner);
    container_ = container;
    addChild(container_, container_->getLocalZOrder());
}

void ScrollView::setContentOffset(const Vec2& offset) {
    container_->setPosition(offset);
    if (moveCallback_) {
        moveCallback_();
    }
}

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

// For a view 100 high, a container of 300 gives a range of -200 to 0, and one of 60 gives 0 to 40.
// Minimum never exceeds maximum, as std::clamp requires.
Vec2 ScrollView::minContainerOffset() const {
    const Size& view = getViewSize();
    return Vec2(std::min(0.0, view.width - containerSize_.width),
                std::min(0.0, view.height - containerSize_.height));
}

Vec2 ScrollView::maxContainerOffset() const {
    const Size& view = getViewSize();
    return Vec2(std::max(0.0, view.width - containerSize_.width),
                std::max(0.0, view.height - containerSize_.height));
}

Vec2 ScrollView::clamp(const Vec2& offset) const {
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    return Vec2(std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y));
}

Vec2 ScrollView::along(const Vec2& delta) const {
    switch (direction_) {
        case Direction::Horizontal:
            return Vec2(delta.x, 0);
        case Direction::Vertical:
            return Vec2(0, delta.y);
        case Direction::Both:
            break;
    }
    return delta;
}

void ScrollView::dragBy(const Vec2& delta) {
    const Vec2 from = getContentOffset();
    const Vec2 step = along(delta);
    // An offset already outside the range (placed so by its owner) is not
    // pulled back by a drag that moves it no further out.
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    // With a range of -200 to 0, a step of -30 from -190 stops at -200. From 20, already outside,
    // a step of +5 stays at 20 and one of -5 goes to 15.
    auto axis = [](double at, double d, double min, double max) {
        const double to = at + d;
        if (to < min) {
            return d < 0 ? std::min(at, min) : to;
        }
        if (to > max) {
            return d > 0 ? std::max(at, max) : to;
        }
        return to;
    };
    const Vec2 to(axis(from.x, step.x, lo.x, hi.x), axis(from.y, step.y, lo.y, hi.y));
    // Records the distance really moved, not the finger's, so pushing against an edge leaves zero
    // and the release starts no glide.
    lastDelta_ = Vec2(to.x - from.x, to.y - from.y);
    if (lastDelta_.x != 0 || lastDelta_.y != 0) {
        setContentOffset(to);
    }
}

void ScrollView::stopMomentum() {
    gliding_ = false;
    velocity_ = Vec2(0, 0);
    unscheduleUpdate();
}

// Takes the last drag step as the speed per 1/60 s. A slow release, or a view outside the running
// scene, starts no glide.
void ScrollView::startGlide() {
    velocity_ = lastDelta_;
    lastDelta_ = Vec2(0, 0);
    if (std::hypot(velocity_.x, velocity_.y) < kGlideStop || !isRunning()) {
        velocity_ = Vec2(0, 0);
        return;
    }
    gliding_ = true;
    scheduleUpdate();
}

void ScrollView::update(double dt) {
    if (!gliding_) {
        unscheduleUpdate();
        return;
    }
    // Scales the glide to the frame time. At dt 1/30 this is 2, so a speed of 10 moves 20 points
    // and drops to 10 * 0.92^2 = 8.464.
    const double frames = dt * 60;
    const Vec2 from = getContentOffset();
    // Unlike dragBy, this clamps outright: a glide starting outside the range moves to the nearest
    // edge in its first step.
    const Vec2 to = clamp(Vec2(from.x + velocity_.x * frames, from.y + velocity_.y * frames));
    const double keep = std::pow(kGlideKeep, frames);
    // An axis that did not move has reached its edge and loses its speed, while the other glides
    // on. Set before the move callback runs, so a stopMomentum called from there is not
    // overwritten.
    velocity_ =
        Vec2(to.x == from.x ? 0 : velocity_.x * keep, to.y == from.y ? 0 : velocity_.y * keep);
    if (to.x != from.x || to.y != from.y) {
        setContentOffset(to);
    }
    if (std::hypot(velocity_.x, velocity_.y) < kGlideStop) {
        stopMomentum();
    }
}

// A hidden ancestor hides the view too, so the whole parent chain is checked. Points exactly on
// the border count as inside.
bool ScrollView::containsWorldPoint(const Vec2& p) const {
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    const Vec2 local = convertToNodeSpace(p);
    const Size& s = getViewSize();
    return local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
}

void ScrollView::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    if (!on) {
        unregisterTouch();
        // Ends the drag only; a glide under way runs on.
        dragging_ = false;
    } else if (isRunning()) {
        registerTouch();
    }
}

void ScrollView::setTouchPriority(int priority, bool swallows) {
    const bool moved = swallows != swallows_;
    priority_ = priority;
    swallows_ = swallows;
    // Not registered: the stored values are used by the next registerTouch.
    if (handler_ == 0) {
        return;
    }
    if (moved) {
        // Swallowing is fixed at registration: register again.
        unregisterTouch();
        registerTouch();
    } else {
        Director::getInstance().getTouchDispatcher().setPriority(handler_, priority_);
    }
}

void ScrollView::onEnter() {
    ClippingRectNode::onEnter();
    if (touchEnabled_) {
        registerTouch();
    }
}

void ScrollView::onExit() {
    unregisterTouch();
    dragging_ = false;
    stopMomentum();
    ClippingRectNode::onExit();
}

void ScrollView::registerTouch() {
    if (handler_ != 0) {
        return;
    }
    // The handlers hold the view weakly, so a registration does not keep it alive.
    // shared_from_this needs a view owned by a shared_ptr, as create makes it.
    std::weak_ptr<ScrollView> self = std::static_pointer_cast<ScrollView>(shared_from_this());
    TouchHandler h;
    h.onBegan = [self](const Touch& touch) {
        auto s = self.lock();
        if (!s || !s->containsWorldPoint(touch.location)) {
            return false;
        }
        s->stopMomentum();
        s->dragging_ = true;
        // Forgets the previous drag's step, so a tap without movement starts no glide.
        s->lastDelta_ = Vec2(0, 0);
        return true;
    };
    h.onMoved = [self](const Touch& touch) {
        if (auto s = self.lock(); s && s->dragging_) {
            s->dragBy(
                Vec2(touch.location.x - touch.previous.x, touch.location.y - touch.previous.y));
        }
    };
    // Serves both the end and the cancelling of a touch. Once onExit or setTouchEnabled(false) has
    // cleared dragging_, a late release does nothing.
    auto release = [self](const Touch&) {
        if (auto s = self.lock(); s && s->dragging_) {
            s->dragging_ = false;
            s->startGlide();
        }
    };
    h.onEnded = release;
    h.onCancelled = release;
    handler_ = Director::getInstance().getTouchDispatcher().addHandler(std::move(h), priority_,
                                                                       swallows_, self);
}

void ScrollView::unregisterTouch() {
    if (handler_ != 0) {
        // The destructor also comes through here, possibly when no director exists any more.
        if (Director::hasInstance()) {
            Director::getInstance().getTouchDispatcher().removeHandler(handler_);
        }
        handler_ = 0;
    }
}

}  // namespace platform
