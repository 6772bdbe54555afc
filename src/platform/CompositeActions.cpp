/*
 * Drives child actions from the progress or time given to their composite. Sequence, Spawn and
 * Repeat turn progress from 0 to 1 into seconds and hand each child its own fraction, while
 * RepeatForever and Speed pass time steps on. A child that reaches its end gets a last update at 1
 * and then a stop. Since child work can stop the composite, isRunning() is checked again after
 * such calls before anything else is started.
 */
#include "platform/CompositeActions.h"

#include <algorithm>
#include <cstdio>

#include "platform/LogSink.h"

namespace platform {

namespace {

constexpr double kEps = ActionInterval::kTimeEpsilon;

std::vector<FiniteTimeAction::Ptr> withoutNulls(std::vector<FiniteTimeAction::Ptr> actions,
                                                const char* who) {
    const size_t before = actions.size();
    // Must come before durations are summed or compared, as those loops dereference every entry.
    // However many nulls there were, one line is logged.
    std::erase(actions, nullptr);
    if (actions.size() != before) {
        logFormat("%s: null actions skipped", who);
    }
    return actions;
}

// Finishes a child: last update, then stop. False when that stopped the
// composite itself (its target is gone).
bool finish(const FiniteTimeAction::Ptr& child, const Action& owner) {
    // The last update may run work that stops the owner, whose stop() then also stops this child;
    // returning false keeps the child from being stopped a second time.
    child->update(1);
    if (!owner.isRunning()) {
        return false;
    }
    child->stop();
    return true;
}

}  // namespace

// --- Sequence ---

std::shared_ptr<Sequence> Sequence::create(std::vector<FiniteTimeAction::Ptr> actions) {
    actions = withoutNulls(std::move(actions), "Sequence");
    double duration = 0;
    for (const auto& a : actions) {
        duration += a->getDuration();
    }
    return std::make_shared<Sequence>(std::move(actions), duration);
}

// Records the second at which each child begins: lengths 1, 2 and 3 give starts 0, 1 and 3.
Sequence::Sequence(std::vector<FiniteTimeAction::Ptr> actions, double duration)
    : ActionInterval(duration), actions_(std::move(actions)) {
    double at = 0;
    for (const auto& a : actions_) {
        starts_.push_back(at);
        at += a->getDuration();
    }
}

// Only the position is reset here. The first update starts the first child, and each later child
// starts when its turn comes, so it begins from the state its predecessors left.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the current child can be running: earlier ones were stopped when they finished, later
    // ones have not started.
    if (currentStarted_ && current_ < actions_.size()) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

// Runs as many children as the time covers, so a long frame skips none. With children of 1 and 2
// seconds, t = 0.5 means 1.5 seconds: the first is finished, the second starts and gets (1.5 - 1)
// / 2 = 0.25.
void Sequence::update(double t) {
    const double time = std::clamp(t, 0.0, 1.0) * getDuration();
    while (current_ < actions_.size() && isRunning()) {
        // A copy of the pointer, so the child outlives its own calls whatever they do.
        const FiniteTimeAction::Ptr child = actions_[current_];
        if (!currentStarted_) {
            child->startWithTarget(getTarget());
            currentStarted_ = true;
        }
        const double start = starts_[current_];
        const double length = child->getDuration();
        // A child of no length ends here at once and does not reach the division below. The test
        // on t finishes everything at the end, whatever rounding did to the sums.
        if (time >= start + length - kEps || t >= 1) {
            if (!finish(child, *this)) {
                return;
            }
            // Cleared only after finish(), so that a stop from inside the child's last update
            // still finds it marked as started.
            currentStarted_ = false;
            ++current_;
            continue;
        }
        child->update(std::clamp((time - start) / length, 0.0, 1.0));
        return;
    }
}

Action::Ptr Sequence::clone() const {
    std::vector<FiniteTimeAction::Ptr> copies;
    for (const auto& a : actions_) {
        copies.push_back(cloneAs(a));
    }
    return create(std::move(copies));
}

// Plays the reversed children from last to first. One child that cannot be reversed makes the
// whole result null.
Action::Ptr Sequence::reverse() const {
    std::vector<FiniteTimeAction::Ptr> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        auto r = reverseAs(*it);
        if (!r) {
            return nullptr;
        }
        reversed.push_back(std::move(r));
    }
    return create(std::move(reversed));
}

// --- Spawn ---

std::shared_ptr<Spawn> Spawn::create(std::vector<FiniteTimeAction::Ptr> actions) {
    actions = withoutNulls(std::move(actions), "Spawn");
    double duration = 0;
    for (const auto& a : actions) {
        duration = std::max(duration, a->getDuration());
    }
    return std::make_shared<Spawn>(std::move(actions), duration);
}

Spawn::Spawn(std::vector<FiniteTimeAction::Ptr> actions, double duration)
    : ActionInterval(duration), actions_(std::move(actions)), finished_(actions_.size(), false) {}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Clears the marks of an earlier run, so the same object can be played again.
    std::fill(finished_.begin(), finished_.end(), false);
    for (const auto& a : actions_) {
        a->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // Children that ended earlier were already stopped by update(); marking the rest keeps a
        // second stop() from reaching them again.
        if (!finished_[i]) {
            actions_[i]->stop();
            finished_[i] = true;
        }
    }
    ActionInterval::stop();
}

// Each child is measured against its own length, not the whole: with children of 1 and 4 seconds,
// t = 0.5 means 2 seconds, so the first finishes and the second gets 2 / 4 = 0.5.
void Spawn::update(double t) {
    const double time = std::clamp(t, 0.0, 1.0) * getDuration();
    for (size_t i = 0; i < actions_.size() && isRunning(); ++i) {
        if (finished_[i]) {
            continue;
        }
        const FiniteTimeAction::Ptr child = actions_[i];
        const double length = child->getDuration();
        if (time >= length - kEps || t >= 1) {
            // Marked only afterwards, so a stop from inside the child reaches it.
            if (!finish(child, *this)) {
                return;
            }
            finished_[i] = true;
        } else {
            // No clamp is needed, as time is at least 0 and below length in this branch.
            child->update(time / length);
        }
    }
}

Action::Ptr Spawn::clone() const {
    std::vector<FiniteTimeAction::Ptr> copies;
    for (const auto& a : actions_) {
        copies.push_back(cloneAs(a));
    }
    return create(std::move(copies));
}

Action::Ptr Spawn::reverse() const {
    std::vector<FiniteTimeAction::Ptr> reversed;
    for (const auto& a : actions_) {
        auto r = reverseAs(a);
        if (!r) {
            return nullptr;
        }
        reversed.push_back(std::move(r));
    }
    return create(std::move(reversed));
}

// --- Repeat ---

std::shared_ptr<Repeat> Repeat::create(FiniteTimeAction::Ptr action, unsigned times) {
    if (!action) {
        logFormat("Repeat: no action to repeat");
        return nullptr;
    }
    return std::make_shared<Repeat>(std::move(action), times);
}

// The base class is initialised before the members, so the duration is read from action before it
// is moved into inner_.
Repeat::Repeat(FiniteTimeAction::Ptr action, unsigned times)
    : ActionInterval(action->getDuration() * times), inner_(std::move(action)), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    pass_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) {
        inner_->stop();
        innerRunning_ = false;
    }
    ActionInterval::stop();
}

void Repeat::update(double t) {
    const double time = std::clamp(t, 0.0, 1.0) * getDuration();
    const double length = inner_->getDuration();
    while (pass_ < times_ && isRunning()) {
        if (!innerRunning_) {
            inner_->startWithTarget(getTarget());
            innerRunning_ = true;
        }
        const double passStart = pass_ * length;
        if (time >= passStart + length - kEps || t >= 1) {
            if (!finish(inner_, *this)) {
                return;
            }
            innerRunning_ = false;
            ++pass_;
            continue;
        }
        inner_->update(std::clamp((time - passStart) / length, 0.0, 1.0));
        return;
    }
}

Action::Ptr Repeat::reverse() const {
    auto r = reverseAs(inner_);
    return r ? create(std::move(r), times_) : nullptr;
}

// --- RepeatForever ---

std::shared_ptr<RepeatForever> RepeatForever::create(ActionInterval::Ptr action) {
    if (!action) {
        logFormat("RepeatForever: no action to repeat");
        return nullptr;
    }
    return std::make_shared<RepeatForever>(std::move(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(double dt) {
    inner_->step(dt);
    // If the child's work stopped this action, restarting the child would set it going again on a
    // target that was given up.
    if (!isRunning() || !inner_->isDone()) {
        return;
    }
    // At most one restart a step: an action of no length runs once a frame.
    const double left = inner_->getElapsed() - inner_->getDuration();
    // The surplus above is read first because it belongs to the pass that ended. A pass of 1
    // second with 1.25 elapsed hands 0.25 to the next one.
    inner_->stop();
    inner_->startWithTarget(getTarget());
    if (left > ActionInterval::kTimeEpsilon && inner_->getDuration() > 0) {
        inner_->step(left);
    }
}

Action::Ptr RepeatForever::reverse() const {
    auto r = reverseAs(inner_);
    return r ? create(std::move(r)) : nullptr;
}

// --- Speed ---

std::shared_ptr<Speed> Speed::create(Action::Ptr action, double speed) {
    if (!action) {
        logFormat("Speed: no action to pace");
        return nullptr;
    }
    return std::make_shared<Speed>(std::move(action), speed);
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(double dt) {
    // At speed 2 a frame of 0.1 seconds advances the child by 0.2; at speed 0 the child gets steps
    // of no length and does not advance.
    inner_->step(dt * speed_);
}

// Only the child is reversed; the speed is carried over unchanged.
Action::Ptr Speed::reverse() const {
    auto r = inner_->reverse();
    return r ? create(std::move(r), speed_) : nullptr;
}

}  // namespace platform
