/*
 * Node animations that can be given new values and run again. retime sets the values,
 * startWithTarget resets progress and notes what the run starts from, and step feeds apply a
 * progress from 0 to 1. On reaching 1, finish and then the end call run once for that start. A
 * clone takes over the settings and the end call, but not the progress.
 */
#include "board/RetimedActions.h"

#include <algorithm>

#include "board/CubicBezierTo.h"

using platform::Vec2;

void RetimedAction::startWithTarget(platform::Node* target) {
    platform::Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void RetimedAction::step(double dt) {
    platform::Node* target = getTarget();
    if (!target || done_) {
        return;
    }
    // A negative time step counts as zero, so progress never runs backwards.
    elapsed_ += std::max(dt, 0.0);
    // An action without a duration finishes in its first step. The epsilon spares an extra step
    // when rounding leaves the elapsed time just short. With a duration of 0.2, two steps of 0.15
    // give 0.75 and then 1.
    double t = 1;
    if (duration_ > 0 && elapsed_ < duration_ - platform::ActionInterval::kTimeEpsilon) {
        t = std::clamp(elapsed_ / duration_, 0.0, 1.0);
    }
    apply(*target, t);
    if (t < 1) {
        return;
    }
    // Done before the end call: the call may stop or start this action again.
    done_ = true;
    // finish goes first so that the end call finds the node in its final state, for example
    // already hidden after a DropCurve.
    finish(*target);
    if (endCall_) {
        endCall_();
    }
}

// --- ShakeMove ---

std::shared_ptr<ShakeMove> ShakeMove::create(Vec2 by, double half) {
    return std::make_shared<ShakeMove>(by, half);
}

void ShakeMove::play(platform::Node& node, std::shared_ptr<ShakeMove>& kept, Vec2 by, double half,
                     const std::weak_ptr<platform::Node>& recentre, Vec2 centre) {
    // Stops all of the node's actions, not just an earlier shake, before the kept action is
    // changed and started again.
    node.stopAllActions();
    if (!kept) {
        kept = create(by, half);
    }
    kept->retime(by, half, recentre, centre);
    node.runAction(kept);
}

void ShakeMove::retime(Vec2 by, double half, const std::weak_ptr<platform::Node>& recentre,
                       Vec2 centre) {
    by_ = by;
    // half is the time for one way, out or back; clone halves the duration again for the same
    // reason.
    setDuration(2 * half);
    recentre_ = recentre;
    centre_ = centre;
}

void ShakeMove::startWithTarget(platform::Node* target) {
    RetimedAction::startWithTarget(target);
    previous_ = Vec2(0, 0);
}

void ShakeMove::apply(platform::Node& target, double t) {
    // The offset rises to the full distance at t = 0.5 and returns to zero. With by_ = (10, 0), t
    // = 0.25 gives 5, 0.5 gives 10 and 0.75 gives 5. Adding only the difference from the previous
    // step keeps movement that something else gives the node.
    const double f = t <= 0.5 ? 2 * t : 2 * (1 - t);
    const Vec2 now = by_ * f;
    target.setPosition(target.getPosition() + (now - previous_));
    previous_ = now;
}

void ShakeMove::finish(platform::Node&) {
    // The weak pointer lets the node be destroyed during the shake; then, or when none was set,
    // nothing is recentred.
    if (auto node = recentre_.lock()) {
        node->setPosition(centre_);
    }
}

platform::Action::Ptr ShakeMove::clone() const {
    auto copy = create(by_, getDuration() / 2);
    copy->recentre_ = recentre_;
    copy->centre_ = centre_;
    copyEndCallTo(*copy);
    return copy;
}

// --- ShrinkTo ---

std::shared_ptr<ShrinkTo> ShrinkTo::create(double duration, double scale) {
    return std::make_shared<ShrinkTo>(duration, scale);
}

void ShrinkTo::retime(double duration, double scale) {
    setDuration(duration);
    end_ = scale;
}

void ShrinkTo::startWithTarget(platform::Node* target) {
    RetimedAction::startWithTarget(target);
    // Each axis keeps its own start, so an unevenly scaled node shrinks evenly on both towards the
    // one end scale.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ShrinkTo::apply(platform::Node& target, double t) {
    target.setScaleX(startX_ + (end_ - startX_) * t);
    target.setScaleY(startY_ + (end_ - startY_) * t);
}

platform::Action::Ptr ShrinkTo::clone() const {
    auto copy = create(getDuration(), end_);
    copyEndCallTo(*copy);
    return copy;
}

// --- DropCurve ---

std::shared_ptr<DropCurve> DropCurve::create(double duration, Vec2 c1, Vec2 c2, Vec2 end) {
    return std::make_shared<DropCurve>(duration, c1, c2, end);
}

void DropCurve::retime(double duration, Vec2 c1, Vec2 c2, Vec2 end) {
    setDuration(duration);
    c1_ = c1;
    c2_ = c2;
    end_ = end;
}

void DropCurve::startWithTarget(platform::Node* target) {
    RetimedAction::startWithTarget(target);
    start_ = target->getPosition();
}

void DropCurve::apply(platform::Node& target, double t) {
    target.setPosition(CubicBezierTo::pointAt(start_, c1_, c2_, end_, t));
}

void DropCurve::finish(platform::Node& target) {
    // The node is only hidden, so using it again requires making it visible.
    target.setVisible(false);
}

platform::Action::Ptr DropCurve::clone() const {
    auto copy = create(getDuration(), c1_, c2_, end_);
    copyEndCallTo(*copy);
    return copy;
}

// --- ScorePop ---

std::shared_ptr<ScorePop> ScorePop::create(double wait, double baseScale) {
    return std::make_shared<ScorePop>(wait, baseScale);
}

void ScorePop::retime(double wait, double baseScale) {
    // A negative wait counts as none; otherwise it would cut into the growing phase.
    wait_ = std::max(wait, 0.0);
    base_ = baseScale;
    setDuration(wait_ + kGrow + kHold + kFade);
}

void ScorePop::apply(platform::Node& target, double t) {
    // Turns progress back into seconds, with 0 where the wait ends. With a wait of 0.2, 0.15
    // seconds in gives -0.05 and the node stays hidden.
    const double now = t * getDuration() - wait_;
    if (now < 0) {
        target.setVisible(false);
        return;
    }
    target.setVisible(true);
    if (now < kGrow) {
        target.setScale(base_ * now / kGrow);
        target.setOpacity(255);
        return;
    }
    // Set again because a long step may jump over the end of the growth.
    target.setScale(base_);
    // During the hold the quotient is negative and the clamp makes it 0, which means full opacity.
    // The added 0.5 below rounds to nearest: half faded is 127.5 and becomes 128.
    const double fading = std::clamp((now - kGrow - kHold) / kFade, 0.0, 1.0);
    target.setOpacity(static_cast<uint8_t>(255 * (1 - fading) + 0.5));
}

platform::Action::Ptr ScorePop::clone() const {
    auto copy = create(wait_, base_);
    copyEndCallTo(*copy);
    return copy;
}

// --- MoveToPoint ---

std::shared_ptr<MoveToPoint> MoveToPoint::create(double duration, Vec2 end) {
    return std::make_shared<MoveToPoint>(duration, end);
}

void MoveToPoint::retime(double duration, Vec2 end) {
    setDuration(duration);
    end_ = end;
}

void MoveToPoint::startWithTarget(platform::Node* target) {
    RetimedAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveToPoint::apply(platform::Node& target, double t) {
    // The last step uses the end point itself, so no rounding error remains in the final position.
    target.setPosition(t >= 1 ? end_ : start_ + (end_ - start_) * t);
}

platform::Action::Ptr MoveToPoint::clone() const {
    auto copy = create(getDuration(), end_);
    copyEndCallTo(*copy);
    return copy;
}
