#include "engine/widgets/LayerExtend.h"

#include "platform/Director.h"

namespace {

platform::TouchDispatcher& dispatcher() {
    return platform::Director::getInstance().getTouchDispatcher();
}

}  // namespace

LayerExtend::Ptr LayerExtend::create() {
    return std::make_shared<LayerExtend>();
}

LayerExtend::~LayerExtend() {
    // A dying director has already forgotten every registration.
    if (platform::Director::hasInstance()) {
        unregisterTouch();
        unregisterKeypad();
    }
}

void LayerExtend::setTouchEnable(bool on, TouchCallback handler) {
    unregisterTouch();
    touchOn_ = on;
    touchHandler_ = on ? std::move(handler) : TouchCallback();
    if (on && isRunning()) {
        registerTouch();
    }
}

void LayerExtend::setTouchPriority(int priority) {
    priority_ = priority;
    if (touchId_ != 0) {
        dispatcher().setPriority(touchId_, priority);
    }
}

void LayerExtend::setTouchSwallow(bool swallows) {
    if (swallows == swallows_) {
        return;
    }
    swallows_ = swallows;
    // The dispatcher fixes swallowing at registration.
    if (touchId_ != 0) {
        unregisterTouch();
        registerTouch();
    }
}

void LayerExtend::setKeypadEnable(bool on, std::function<void()> handler) {
    unregisterKeypad();
    keypadOn_ = on;
    backHandler_ = on ? std::move(handler) : std::function<void()>();
    if (on && isRunning()) {
        registerKeypad();
    }
}

bool LayerExtend::onTouchBegan(double, double) {
    return false;
}

void LayerExtend::onTouchMove(double, double) {}

void LayerExtend::onTouchEnd(double, double) {}

void LayerExtend::onTouchCancelled(double, double) {}

void LayerExtend::onBackKeyClicked() {}

void LayerExtend::onEnter() {
    platform::Layer::onEnter();
    if (touchOn_) {
        registerTouch();
    }
    if (keypadOn_) {
        registerKeypad();
    }
}

void LayerExtend::onExit() {
    unregisterTouch();
    unregisterKeypad();
    platform::Layer::onExit();
}

bool LayerExtend::routeTouch(platform::TouchPhase phase, double x, double y) {
    if (touchHandler_) {
        // A copy: the handler may switch touch handling off while it runs.
        TouchCallback handler = touchHandler_;
        return handler(phase, x, y);
    }
    switch (phase) {
        case platform::TouchPhase::Began:
            return onTouchBegan(x, y);
        case platform::TouchPhase::Moved:
            onTouchMove(x, y);
            break;
        case platform::TouchPhase::Ended:
            onTouchEnd(x, y);
            break;
        case platform::TouchPhase::Cancelled:
            onTouchCancelled(x, y);
            break;
    }
    return false;
}

void LayerExtend::registerTouch() {
    if (touchId_ != 0) {
        return;
    }
    std::weak_ptr<platform::Node> weak = weak_from_this();
    auto route = [weak](platform::TouchPhase phase, const platform::Touch& t) {
        auto self = std::static_pointer_cast<LayerExtend>(weak.lock());
        return self && self->routeTouch(phase, t.location.x, t.location.y);
    };
    platform::TouchHandler handler;
    handler.onBegan = [route](const platform::Touch& t) {
        return route(platform::TouchPhase::Began, t);
    };
    handler.onMoved = [route](const platform::Touch& t) { route(platform::TouchPhase::Moved, t); };
    handler.onEnded = [route](const platform::Touch& t) { route(platform::TouchPhase::Ended, t); };
    handler.onCancelled = [route](const platform::Touch& t) {
        route(platform::TouchPhase::Cancelled, t);
    };
    touchId_ = dispatcher().addHandler(std::move(handler), priority_, swallows_, weak.lock());
}

void LayerExtend::unregisterTouch() {
    if (touchId_ != 0) {
        dispatcher().removeHandler(touchId_);
        touchId_ = 0;
    }
}

void LayerExtend::registerKeypad() {
    if (keypadId_ != 0) {
        return;
    }
    std::weak_ptr<platform::Node> weak = weak_from_this();
    keypadId_ = dispatcher().addBackKeyHandler(
        [weak] {
            auto self = std::static_pointer_cast<LayerExtend>(weak.lock());
            if (!self) {
                return;
            }
            if (self->backHandler_) {
                std::function<void()> handler = self->backHandler_;
                handler();
            } else {
                self->onBackKeyClicked();
            }
        },
        weak.lock());
}

void LayerExtend::unregisterKeypad() {
    if (keypadId_ != 0) {
        dispatcher().removeBackKeyHandler(keypadId_);
        keypadId_ = 0;
    }
}
