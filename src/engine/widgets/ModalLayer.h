#pragma once
// Turns a layer (the dark mask under a dialog) into a touch barrier: while
// it is in the running scene it takes every touch at minus its depth order
// (Common::getInherientZorder), swallowing, so the dialog's buttons (deeper,
// served earlier) still work and everything beneath is blocked.
//
// The layer keeps its type: `extend` gives it a ModalLayer child that
// follows the layer's entry into and exit from the scene and holds the
// registration. Several dialogs may extend the same layer; they share one.

#include <memory>

#include "platform/Node.h"
#include "platform/TouchDispatcher.h"

class ModalLayer : public platform::Node {
public:
    using Ptr = std::shared_ptr<ModalLayer>;

    // Makes the layer modal (once) with touch handling on; returns the layer.
    static platform::Node::Ptr extend(const platform::Node::Ptr& layer);
    // The modal part of an extended layer; null for any other node.
    static Ptr of(const platform::Node& layer);

    ModalLayer();

    // On: registers now when the layer is in the running scene (else at its
    // next entry). Off: unregisters. Entering the scene switches it on again.
    void setTouchEnable(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    // True once the layer has entered a scene.
    bool initTouch() const { return initTouch_; }
    bool isRegistered() const { return handlerId_ != 0; }
    // The priority of the current registration.
    int getPriority() const { return priority_; }

    void onEnter() override;
    void onExit() override;

private:
    void registerHandler();
    void unregisterHandler();

    bool touchEnabled_ = false;
    bool initTouch_ = false;
    int priority_ = 0;
    platform::TouchDispatcher::HandlerId handlerId_ = 0;
};
