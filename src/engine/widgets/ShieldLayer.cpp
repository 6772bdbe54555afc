/*
 * Keeps one layer and one touch handler id in a shared state, and moves both on and off the screen
 * together. A handler id of 0 means the barrier is not registered, and isShown relies on that
 * alone. Lower priority numbers are served first, so a button at -129 or -408 gets a touch before
 * the barrier at -128 takes it.
 */
#include "engine/widgets/ShieldLayer.h"

#include "engine/core/Common.h"
#include "engine/widgets/Button.h"
#include "platform/Director.h"

ShieldLayer::State& ShieldLayer::state() {
    static State s;
    return s;
}

void ShieldLayer::init() {
    State& s = state();
    if (s.layer) {
        return;
    }
    s.layer = platform::Layer::create();
    s.layer->setContentSize(platform::Director::getInstance().getWinSize());
    s.layer->setAnchorPoint(platform::Vec2(0, 0));
}

const platform::Layer::Ptr& ShieldLayer::layer() {
    return state().layer;
}

void ShieldLayer::addShieldLayer(platform::Node& parent) {
    State& s = state();
    if (!s.layer) {
        xlog("ShieldLayer.addShieldLayer: called before init; making the layer now");
        init();
    }
    if (s.layer->getParent() != nullptr) {
        // A node can have one parent, so the layer leaves the old one first; no cleanup, since it
        // goes straight back on screen.
        s.layer->removeFromParentAndCleanup(false);
    }
    parent.addChild(s.layer);

    auto& touches = platform::Director::getInstance().getTouchDispatcher();
    // The old handler goes before a new one is added, as there is room for one id and the earlier
    // one could no longer be removed.
    if (s.handlerId != 0) {
        touches.removeHandler(s.handlerId);
    }
    platform::TouchHandler handler;
    // Returning true claims the touch, and with the swallow flag it goes no further; the other
    // callbacks have nothing to do.
    handler.onBegan = [](const platform::Touch&) { return true; };
    handler.onMoved = [](const platform::Touch&) {};
    handler.onEnded = [](const platform::Touch&) {};
    handler.onCancelled = [](const platform::Touch&) {};
    s.handlerId = touches.addHandler(std::move(handler), kPriority, true, s.layer);
}

void ShieldLayer::removeShieldLayer() {
    State& s = state();
    // Checked first so that hiding the barrier does not bring up a director just to unregister
    // from it.
    if (s.handlerId != 0 && platform::Director::hasInstance()) {
        platform::Director::getInstance().getTouchDispatcher().removeHandler(s.handlerId);
    }
    s.handlerId = 0;
    if (s.layer && s.layer->getParent() != nullptr) {
        s.layer->removeFromParentAndCleanup(true);
    }
}

bool ShieldLayer::isShown() {
    return state().handlerId != 0;
}

void ShieldLayer::addButtonPriority(Button& button) {
    button.setTouchPriority(kButtonPriority);
}

void ShieldLayer::riseButtonPriority(Button& button) {
    button.resetTouchPriority(kRisePriority);
}

void ShieldLayer::purge() {
    State& s = state();
    if (s.layer && s.layer->getParent() != nullptr) {
        s.layer->removeFromParentAndCleanup(true);
    }
    // After this layer() is null again, and the next init or addShieldLayer makes a fresh layer.
    s = State();
}
