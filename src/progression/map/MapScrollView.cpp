/*
 * Shows a tall content node through a fixed window and moves it vertically with the finger.
 * Touches reach scrollBy through one handler, registered only while the view is running with touch
 * enabled, and scrollBy then tells the move callback.
 */
#include "progression/map/MapScrollView.h"

#include "platform/Director.h"

MapScrollView::Ptr MapScrollView::create(const platform::Size& viewSize,
                                         const platform::Node::Ptr& content) {
    auto view = std::make_shared<MapScrollView>();
    view->viewSize_ = viewSize;
    // Calls the base class by name because this class's own setContentSize hides it and only
    // stores the scrollable size.
    view->platform::Node::setContentSize(viewSize);
    view->content_ = content;
    if (content) {
        // With the anchor at the bottom left, the content's position is the scroll offset itself.
        content->setAnchorPoint(platform::Vec2(0, 0));
        content->setPosition(0, 0);
        view->addChild(content);
    }
    return view;
}

MapScrollView::~MapScrollView() {
    unregisterTouch();
}

void MapScrollView::setContentOffset(const platform::Vec2& offset) {
    if (content_) {
        content_->setPosition(offset);
    }
}

platform::Vec2 MapScrollView::getContentOffset() const {
    return content_ ? content_->getPosition() : platform::Vec2(0, 0);
}

void MapScrollView::scrollBy(double dy) {
    platform::Vec2 offset = getContentOffset();
    setContentOffset(platform::Vec2(0, offset.y + dy));
    // Called after the move, so the callback reads the new offset.
    if (moveCallback_) {
        moveCallback_();
    }
}

void MapScrollView::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    // Outside a running scene only the flag changes; onEnter registers later.
    if (on && isRunning()) {
        registerTouch();
    } else if (!on) {
        unregisterTouch();
    }
}

void MapScrollView::onEnter() {
    platform::Node::onEnter();
    if (touchEnabled_) {
        registerTouch();
    }
}

void MapScrollView::onExit() {
    unregisterTouch();
    platform::Node::onExit();
}

void MapScrollView::registerTouch() {
    if (handler_ != 0) {
        return;
    }
    // The handler holds the view weakly, so a registered handler does not keep it alive.
    // shared_from_this needs the view to be owned by a shared pointer, as create makes it.
    std::weak_ptr<MapScrollView> self = std::static_pointer_cast<MapScrollView>(shared_from_this());
    platform::TouchHandler h;
    h.onBegan = [self](const platform::Touch& touch) {
        auto s = self.lock();
        if (!s || !s->isVisible()) {
            return false;
        }
        const platform::Vec2 p = s->convertToNodeSpace(touch.location);
        return p.x >= 0 && p.y >= 0 && p.x <= s->viewSize_.width && p.y <= s->viewSize_.height;
    };
    h.onMoved = [self](const platform::Touch& touch) {
        if (auto s = self.lock()) {
            // A finger going from y 300 to 320 raises the content by 20.
            s->scrollBy(touch.location.y - touch.previous.y);
        }
    };
    handler_ = platform::Director::getInstance().getTouchDispatcher().addHandler(std::move(h), 0,
                                                                                 false, self);
}

void MapScrollView::unregisterTouch() {
    if (handler_ != 0) {
        platform::Director::getInstance().getTouchDispatcher().removeHandler(handler_);
        handler_ = 0;
    }
}
