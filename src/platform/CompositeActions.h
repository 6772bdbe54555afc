#pragma once
// Actions made of actions: one after another (Sequence), side by side
// (Spawn), a number of times (Repeat), for ever (RepeatForever) and at another
// pace (Speed). A composite stops at once when a child's work stops it (a
// call that removes the node with cleanup): later children do not run.
// Progress that runs backwards (an overshooting ease around a composite)
// does not undo steps already finished.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Action.h"

namespace platform {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped (logged).
    static std::shared_ptr<Sequence> create(std::vector<FiniteTimeAction::Ptr> actions);
    template <class... A>
    static std::shared_ptr<Sequence> create(std::shared_ptr<A>... actions) {
        return create(std::vector<FiniteTimeAction::Ptr>{actions...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    Action::Ptr clone() const override;
    bool changesOnlyItsTarget() const override {
        return std::all_of(actions_.begin(), actions_.end(),
                           [](const auto& a) { return a && a->changesOnlyItsTarget(); });
    }
    Action::Ptr reverse() const override;
    const std::vector<FiniteTimeAction::Ptr>& getActions() const { return actions_; }

    Sequence(std::vector<FiniteTimeAction::Ptr> actions, double duration);

private:
    std::vector<FiniteTimeAction::Ptr> actions_;
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static std::shared_ptr<Spawn> create(std::vector<FiniteTimeAction::Ptr> actions);
    template <class... A>
    static std::shared_ptr<Spawn> create(std::shared_ptr<A>... actions) {
        return create(std::vector<FiniteTimeAction::Ptr>{actions...});
    }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    Action::Ptr clone() const override;
    bool changesOnlyItsTarget() const override {
        return std::all_of(actions_.begin(), actions_.end(),
                           [](const auto& a) { return a && a->changesOnlyItsTarget(); });
    }
    Action::Ptr reverse() const override;

    Spawn(std::vector<FiniteTimeAction::Ptr> actions, double duration);

private:
    std::vector<FiniteTimeAction::Ptr> actions_;
    std::vector<bool> finished_;
};

// Plays its action `times` times; each pass restarts it from the node's state.
class Repeat : public ActionInterval {
public:
    static std::shared_ptr<Repeat> create(FiniteTimeAction::Ptr action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(cloneAs(inner_), times_); }
    bool changesOnlyItsTarget() const override { return inner_ && inner_->changesOnlyItsTarget(); }
    Action::Ptr reverse() const override;

    Repeat(FiniteTimeAction::Ptr action, unsigned times);

private:
    FiniteTimeAction::Ptr inner_;
    unsigned times_;
    unsigned pass_ = 0;
    bool innerRunning_ = false;
};

// Restarts its action whenever it ends; never done. Time left over at the end
// of a pass goes into the next one.
class RepeatForever : public Action {
public:
    static std::shared_ptr<RepeatForever> create(ActionInterval::Ptr action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override { return false; }
    Action::Ptr clone() const override { return create(cloneAs(inner_)); }
    bool changesOnlyItsTarget() const override { return inner_ && inner_->changesOnlyItsTarget(); }
    Action::Ptr reverse() const override;
    const ActionInterval::Ptr& getInnerAction() const { return inner_; }

    explicit RepeatForever(ActionInterval::Ptr action) : inner_(std::move(action)) {}

private:
    ActionInterval::Ptr inner_;
};

// Steps its action with dt times the speed.
class Speed : public Action {
public:
    static std::shared_ptr<Speed> create(Action::Ptr action, double speed);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override { return inner_->isDone(); }
    Action::Ptr clone() const override { return create(inner_->clone(), speed_); }
    bool changesOnlyItsTarget() const override { return inner_ && inner_->changesOnlyItsTarget(); }
    Action::Ptr reverse() const override;
    void setSpeed(double speed) { speed_ = speed; }
    double getSpeed() const { return speed_; }

    Speed(Action::Ptr action, double speed) : inner_(std::move(action)), speed_(speed) {}

private:
    Action::Ptr inner_;
    double speed_;
};

}  // namespace platform
