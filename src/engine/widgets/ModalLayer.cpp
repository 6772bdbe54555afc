#include "engine/widgets/ModalLayer.h"

#include "engine/core/Common.h"
#include "platform/Director.h"

platform::Node::Ptr ModalLayer::extend(const platform::Node::Ptr& layer) {
    if (!layer) {
        xlog("ModalLayer.extend: no layer");
        return layer;
    }
    Ptr modal = of(*layer);
    if (!modal) {
        modal = std::make_shared<ModalLayer>();
        modal->touchEnabled_ = true;
        // Entering with the layer (when it runs already) registers at once.
        layer->addChild(modal);
    } else {
        modal->setTouchEnable(true);
    }
    return layer;
}

ModalLayer::Ptr ModalLayer::of(const platform::Node& layer) {
    for (const auto& child : layer.getChildren()) {
        if (auto modal = std::dynamic_pointer_cast<ModalLayer>(child)) {
            return modal;
        }
    }
    return nullptr;
}

ModalLayer::ModalLayer() {
    setVisible(false);  // draws nothing; it only holds the touch barrier
}

void ModalLayer::setTouchEnable(bool on) {
    touchEnabled_ = on;
    if (!on) {
        unregisterHandler();
    } else if (isRunning()) {
        registerHandler();
    }
}

void ModalLayer::onEnter() {
    Node::onEnter();
    touchEnabled_ = true;
    registerHandler();
    initTouch_ = true;
}

void ModalLayer::onExit() {
    Node::onExit();
    setTouchEnable(false);
}

// Registered afresh at every entry: a shared mask sits at the depth of
// whichever dialog shows it now.
void ModalLayer::registerHandler() {
    unregisterHandler();
    const platform::Node* layer = getParent();
    if (layer == nullptr) {
        return;
    }
    priority_ = -Common::getInherientZorder(*layer);
    std::weak_ptr<ModalLayer> weak = std::static_pointer_cast<ModalLayer>(shared_from_this());
    platform::TouchHandler handler;
    handler.onBegan = [weak](const platform::Touch&) {
        auto self = weak.lock();
        return self && self->touchEnabled_;
    };
    handler.onMoved = [](const platform::Touch&) {};
    handler.onEnded = [](const platform::Touch&) {};
    handler.onCancelled = [](const platform::Touch&) {};
    handlerId_ = platform::Director::getInstance().getTouchDispatcher().addHandler(
        std::move(handler), priority_, true, weak_from_this());
}

void ModalLayer::unregisterHandler() {
    if (handlerId_ != 0 && platform::Director::hasInstance()) {
        platform::Director::getInstance().getTouchDispatcher().removeHandler(handlerId_);
    }
    handlerId_ = 0;
}
