/*
 * Guards the script actions' life cycle: onStart runs after the target is set, and update only
 * with a target present.
 */
#include "engine/actions/XAction.h"

#include "platform/Node.h"

void XAction::startWithTarget(platform::Node* target) {
    platform::Action::startWithTarget(target);
    started_ = target != nullptr;
    answered_ = false;
    if (target) {
        onStart(*target);
    }
}

void XAction::step(double dt) {
    if (!started_ || getTarget() == nullptr) {
        return;
    }
    answered_ = update(dt);
}
