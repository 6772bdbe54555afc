#pragma once
// A vertical scroll view: a window of the screen's size onto a content node
// taller than it. A drag anywhere in the window moves the content with the
// finger and reports every change of offset to the move callback. The view
// takes touches at priority 0 without swallowing them from handlers served
// before it (the level buttons, which do not swallow either).
//
// The content offset is the content's position in the view: y is 0 when the
// content's bottom sits at the view's bottom and negative when scrolled up.

#include <functional>
#include <memory>

#include "platform/Node.h"
#include "platform/TouchDispatcher.h"

class MapScrollView : public platform::Node {
public:
    using Ptr = std::shared_ptr<MapScrollView>;

    static Ptr create(const platform::Size& viewSize, const platform::Node::Ptr& content);
    ~MapScrollView() override;

    void setContentSize(const platform::Size& size) { contentSize_ = size; }
    const platform::Size& contentSize() const { return contentSize_; }
    const platform::Size& viewSize() const { return viewSize_; }

    // Places the content; does not call the move callback.
    void setContentOffset(const platform::Vec2& offset);
    platform::Vec2 getContentOffset() const;

    void setMoveCallback(std::function<void()> callback) { moveCallback_ = std::move(callback); }

    // Off unregisters the touch handler; on registers it while in a scene.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }

    // A drag by dy points (tests and touches share it).
    void scrollBy(double dy);

    void onEnter() override;
    void onExit() override;

private:
    void registerTouch();
    void unregisterTouch();

    platform::Node::Ptr content_;
    platform::Size viewSize_, contentSize_;
    std::function<void()> moveCallback_;
    bool touchEnabled_ = true;
    platform::TouchDispatcher::HandlerId handler_ = 0;
};
