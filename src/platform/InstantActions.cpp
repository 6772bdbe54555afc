/*
 * Makes each action's single change to its target when execute() runs. Values come from the
 * action's own fields, except that ToggleVisibility inverts what the node reports.
 */
#include "platform/InstantActions.h"

#include "platform/Fault.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

namespace platform {

// Defined here because the header declares Hide only after Show.
Action::Ptr Show::reverse() const {
    return Hide::create();
}

void Show::execute() {
    getTarget()->setVisible(true);
}

void Hide::execute() {
    getTarget()->setVisible(false);
}

void ToggleVisibility::execute() {
    Node* target = getTarget();
    target->setVisible(!target->isVisible());
}

void FlipX::execute() {
    // The cast gives null for a node that is no Sprite, and then nothing happens.
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) {
        sprite->setFlippedX(flipped_);
    }
}

void FlipY::execute() {
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) {
        sprite->setFlippedY(flipped_);
    }
}

void Place::execute() {
    getTarget()->setPosition(position_);
}

void RemoveSelf::execute() {
    getTarget()->removeFromParentAndCleanup(cleanup_);
}

void CallFunc::execute() {
    if (fn_) {
        // A copy: the function may drop the last reference to this action.
        std::function<void()> fn = fn_;
        guardCall(fn);
    }
}

}  // namespace platform
