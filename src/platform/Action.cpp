/*
 * Turns frame seconds into progress for interval actions, and makes instant actions do their work
 * once per start.
 */
#include "platform/Action.h"

#include <algorithm>
#include <cstdio>

#include "platform/LogSink.h"

namespace platform {

Action::Ptr Action::reverse() const {
    logFormat("Action: this kind of action has no reverse");
    return nullptr;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(double dt) {
    elapsed_ += std::max(dt, 0.0);
    const double d = getDuration();
    double t = 1;
    // With a duration of 2, an elapsed 0.5 gives t = 0.25. A duration of 0 skips the division, so
    // the first step goes straight to t = 1.
    if (d > 0 && elapsed_ < d - kTimeEpsilon) {
        t = std::clamp(elapsed_ / d, 0.0, 1.0);
    }
    update(t);
}

bool ActionInterval::isDone() const {
    return elapsed_ >= getDuration() - kTimeEpsilon;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Cleared so that the same object can do its work again when restarted.
    fired_ = false;
}

void ActionInstant::update(double) {
    if (fired_ || getTarget() == nullptr) {
        return;
    }
    fired_ = true;
    execute();
}

}  // namespace platform
