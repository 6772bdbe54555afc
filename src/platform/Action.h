#pragma once
// Timed actions run on nodes by the ActionManager.
//
// An action is started on a target node (startWithTarget), then stepped once a
// frame with that frame's seconds until isDone; the manager then stops it. The
// target is a raw pointer: it is valid while the action runs, because a node
// removes its actions when it dies. One action object runs on one node at a
// time; run a clone() to play the same action on several nodes.
//
// Finite actions map their progress to t in [0, 1] (update); interval actions
// advance their elapsed time by the full dt of every step, the first one
// included, and their last step lands exactly on the end value (t = 1).

#include <memory>

namespace platform {

class Node;

inline constexpr int kActionTagInvalid = -1;

class Action : public std::enable_shared_from_this<Action> {
public:
    using Ptr = std::shared_ptr<Action>;

    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    virtual void startWithTarget(Node* target) { target_ = target; }
    // Ends the action early or after its last step; the target is let go.
    virtual void stop() { target_ = nullptr; }
    virtual void step(double dt) = 0;
    virtual bool isDone() const = 0;
    // A fresh, unstarted copy.
    virtual Ptr clone() const = 0;
    // The action played backwards, or null (logged) for kinds that have no reverse.
    virtual Ptr reverse() const;
    // True when stepping it changes nothing but how its target is drawn (its
    // place, size, turn, colour, opacity or picture): no callback, no showing,
    // hiding or removing. While its target is hidden such an action does not
    // keep the frame loop awake; the next frame that runs steps it by all the
    // time that passed, which leaves it where per-frame steps would have.
    virtual bool changesOnlyItsTarget() const { return false; }

    // Null unless the action is running.
    Node* getTarget() const { return target_; }
    bool isRunning() const { return target_ != nullptr; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

private:
    Node* target_ = nullptr;
    int tag_ = kActionTagInvalid;
};

// An action with a known length in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    using Ptr = std::shared_ptr<FiniteTimeAction>;

    double getDuration() const { return duration_; }
    // Applies progress t (0 = start, 1 = end). Eased progress may leave [0, 1].
    virtual void update(double t) = 0;

protected:
    explicit FiniteTimeAction(double duration) : duration_(duration > 0 ? duration : 0) {}

private:
    double duration_;
};

class ActionInterval : public FiniteTimeAction {
public:
    using Ptr = std::shared_ptr<ActionInterval>;

    // Elapsed times this close to the duration count as the end, so sums of
    // frame steps (60 x 1/60) finish on the frame they should.
    static constexpr double kTimeEpsilon = 1e-9;

    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}

private:
    double elapsed_ = 0;
};

// Does its work once, on its first update; done after it.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override { update(1); }
    bool isDone() const override { return fired_; }
    void update(double t) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void execute() = 0;

private:
    bool fired_ = false;
};

// Typed copy for composites that hold children of a known base.
template <class T>
std::shared_ptr<T> cloneAs(const std::shared_ptr<T>& action) {
    return action ? std::static_pointer_cast<T>(action->clone()) : nullptr;
}

template <class T>
std::shared_ptr<T> reverseAs(const std::shared_ptr<T>& action) {
    return action ? std::static_pointer_cast<T>(action->reverse()) : nullptr;
}

}  // namespace platform
