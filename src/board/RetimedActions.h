#pragma once
// Actions a bubble keeps for its whole life and re-times for every use, so a
// shot makes no new action objects: the shake (out and back), the shrink of a
// pop, the drop curve of a fall and the straight flight of a bullet.
//
// Each is made on first use (`play` with an empty holder), given its end call
// once then, and on later uses stopped, re-timed and started again. Starting
// one first stops every action its node runs.

#include <functional>
#include <memory>

#include "platform/Action.h"
#include "platform/Geometry.h"
#include "platform/Node.h"

class RetimedAction : public platform::Action {
public:
    void startWithTarget(platform::Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return done_; }
    double getDuration() const { return duration_; }
    // Called once at the end of every run, after the last step.
    void setEndCall(std::function<void()> call) { endCall_ = std::move(call); }
    bool hasEndCall() const { return static_cast<bool>(endCall_); }

protected:
    explicit RetimedAction(double duration) { setDuration(duration); }
    void setDuration(double seconds) { duration_ = seconds > 0 ? seconds : 0; }
    // Progress t from 0 to 1; the last step gives exactly 1.
    virtual void apply(platform::Node& target, double t) = 0;
    virtual void finish(platform::Node& target) { (void)target; }
    void copyEndCallTo(RetimedAction& other) const { other.endCall_ = endCall_; }

private:
    double duration_ = 0;
    double elapsed_ = 0;
    bool done_ = false;
    std::function<void()> endCall_;
};

// Moves by an offset in the first half and back in the second, on top of
// whatever else moves the node. At the end it can put another node (the
// bubble that landed) back on a given point.
class ShakeMove : public RetimedAction {
public:
    static std::shared_ptr<ShakeMove> create(platform::Vec2 by, double half);
    // Makes `kept` on first use, then stops the node, re-times and runs it.
    static void play(platform::Node& node, std::shared_ptr<ShakeMove>& kept, platform::Vec2 by,
                     double half, const std::weak_ptr<platform::Node>& recentre = {},
                     platform::Vec2 centre = {});

    void retime(platform::Vec2 by, double half, const std::weak_ptr<platform::Node>& recentre,
                platform::Vec2 centre);
    void startWithTarget(platform::Node* target) override;
    platform::Action::Ptr clone() const override;
    platform::Vec2 offset() const { return by_; }

    ShakeMove(platform::Vec2 by, double half) : RetimedAction(2 * half), by_(by) {}

protected:
    void apply(platform::Node& target, double t) override;
    void finish(platform::Node& target) override;

private:
    platform::Vec2 by_;
    platform::Vec2 previous_;
    std::weak_ptr<platform::Node> recentre_;
    platform::Vec2 centre_;
};

// Scales to a factor (both axes).
class ShrinkTo : public RetimedAction {
public:
    static std::shared_ptr<ShrinkTo> create(double duration, double scale);
    void retime(double duration, double scale);
    void startWithTarget(platform::Node* target) override;
    platform::Action::Ptr clone() const override;

    ShrinkTo(double duration, double scale) : RetimedAction(duration), end_(scale) {}

protected:
    void apply(platform::Node& target, double t) override;

private:
    double end_;
    double startX_ = 1, startY_ = 1;
};

// Moves along a cubic curve from where the node stands, then hides it.
class DropCurve : public RetimedAction {
public:
    static std::shared_ptr<DropCurve> create(double duration, platform::Vec2 control1,
                                             platform::Vec2 control2, platform::Vec2 end);
    void retime(double duration, platform::Vec2 control1, platform::Vec2 control2,
                platform::Vec2 end);
    void startWithTarget(platform::Node* target) override;
    platform::Action::Ptr clone() const override;

    DropCurve(double duration, platform::Vec2 c1, platform::Vec2 c2, platform::Vec2 end)
        : RetimedAction(duration), c1_(c1), c2_(c2), end_(end) {}

protected:
    void apply(platform::Node& target, double t) override;
    void finish(platform::Node& target) override;

private:
    platform::Vec2 c1_, c2_, end_, start_;
};

// The run of a score picture: hidden for a wait, then shown growing from
// nothing to its base scale in 0.1 s, held 0.2 s and faded out in 0.5 s.
// Only the wait (and the base scale) change from one use to the next.
class ScorePop : public RetimedAction {
public:
    static constexpr double kGrow = 0.1;
    static constexpr double kHold = 0.2;
    static constexpr double kFade = 0.5;

    static std::shared_ptr<ScorePop> create(double wait, double baseScale);
    void retime(double wait, double baseScale);
    platform::Action::Ptr clone() const override;

    ScorePop(double wait, double baseScale)
        : RetimedAction(wait + kGrow + kHold + kFade), wait_(wait), base_(baseScale) {}

protected:
    void apply(platform::Node& target, double t) override;

private:
    double wait_;
    double base_;
};

// A straight move to a point.
class MoveToPoint : public RetimedAction {
public:
    static std::shared_ptr<MoveToPoint> create(double duration, platform::Vec2 end);
    void retime(double duration, platform::Vec2 end);
    void startWithTarget(platform::Node* target) override;
    platform::Action::Ptr clone() const override;

    MoveToPoint(double duration, platform::Vec2 end) : RetimedAction(duration), end_(end) {}

protected:
    void apply(platform::Node& target, double t) override;

private:
    platform::Vec2 end_, start_;
};
