/*
 * Turns a progress value t, where 1 is the end, into a position, scale, rotation, opacity or
 * colour of the target node. startWithTarget() records the starting value and so must run before
 * update(). Updates compute from that start and not from the last result, so uneven steps and
 * rounding do not add up; MoveBy alone also follows outside moves. Without a target, update() does
 * nothing.
 */
#include "platform/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"

namespace platform {

namespace {

// Exact at both ends, so a finished action sits on its end value.
double lerp(double a, double b, double t) {
    // a + (b - a) can miss b by a rounding error, so the end is returned as it is.
    if (t == 1) {
        return b;
    }
    return a + (b - a) * t;
}

Vec2 lerp(const Vec2& a, const Vec2& b, double t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

// Clamps before the cast, since a value outside 0..255 would not fit the byte: 300 gives 255, -20
// gives 0 and 127.5 rounds to 128.
uint8_t channel(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

}  // namespace

// --- moves ---

std::shared_ptr<MoveBy> MoveBy::create(double duration, const Vec2& delta) {
    return std::make_shared<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(double t) {
    Node* target = getTarget();
    if (target == nullptr) {
        return;
    }
    // Whatever else moved the node since the last update moves the path too.
    const Vec2 current = target->getPosition();
    // With delta 100 from x = 0, t = 0.25 sets 25. If something then pushes the node to 35, the
    // start becomes 10 and t = 0.5 sets 60. This lets two MoveBy actions on one node add up.
    start_ = start_ + (current - previous_);
    const Vec2 p = t == 1 ? start_ + delta_ : start_ + delta_ * t;
    target->setPosition(p);
    previous_ = p;
}

std::shared_ptr<MoveTo> MoveTo::create(double duration, const Vec2& end) {
    return std::make_shared<MoveTo>(duration, end);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Sets the position outright, so moves made by others between updates are overwritten, unlike in
// MoveBy.
void MoveTo::update(double t) {
    if (Node* target = getTarget()) {
        target->setPosition(lerp(start_, end_, t));
    }
}

std::shared_ptr<QuadBezierTo> QuadBezierTo::create(double duration, const Vec2& start,
                                                   const Vec2& control, const Vec2& end) {
    return std::make_shared<QuadBezierTo>(duration, true, start, control, end);
}

std::shared_ptr<QuadBezierTo> QuadBezierTo::create(double duration, const Vec2& control,
                                                   const Vec2& end) {
    return std::make_shared<QuadBezierTo>(duration, false, Vec2(), control, end);
}

Vec2 QuadBezierTo::pointAt(const Vec2& start, const Vec2& control, const Vec2& end, double t) {
    if (t == 1) {
        return end;
    }
    // The three weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so (0, 0), (50, 100),
    // (100, 0) gives (50, 50): the control point pulls the path without lying on it.
    const double u = 1 - t;
    return start * (u * u) + control * (2 * u * t) + end * (t * t);
}

void QuadBezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Without a given start the path begins wherever the node is now.
    start_ = hasStart_ ? givenStart_ : target->getPosition();
}

void QuadBezierTo::update(double t) {
    if (Node* target = getTarget()) {
        target->setPosition(pointAt(start_, control_, end_, t));
    }
}

Action::Ptr QuadBezierTo::clone() const {
    // Passes givenStart_, not start_, so a copy of a running action does not inherit the position
    // this one began at.
    return std::make_shared<QuadBezierTo>(getDuration(), hasStart_, givenStart_, control_, end_);
}

// --- scales ---

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, double scale) {
    return create(duration, scale, scale);
}

std::shared_ptr<ScaleTo> ScaleTo::create(double duration, double scaleX, double scaleY) {
    return std::make_shared<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
    if (Node* target = getTarget()) {
        target->setScaleX(lerp(startX_, endX_, t));
        target->setScaleY(lerp(startY_, endY_, t));
    }
}

std::shared_ptr<ScaleBy> ScaleBy::create(double duration, double factor) {
    return create(duration, factor, factor);
}

std::shared_ptr<ScaleBy> ScaleBy::create(double duration, double factorX, double factorY) {
    return std::make_shared<ScaleBy>(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    // The base call must come first, as it reads the scales multiplied below. From scale 2 a
    // factor of 1.5 ends at 3, and ScaleTo's update() does the rest. Each new start multiplies the
    // scale of that moment.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

Action::Ptr ScaleBy::reverse() const {
    if (byX_ == 0 || byY_ == 0) {
        return Action::reverse();  // a scale by zero cannot be undone
    }
    // Factors are undone by their reciprocals: 4 is reversed by 0.25.
    return create(getDuration(), 1 / byX_, 1 / byY_);
}

// --- rotations ---

std::shared_ptr<RotateTo> RotateTo::create(double duration, double degrees) {
    return std::make_shared<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The short way round: a turn of at most half a circle either way.
    delta_ = std::remainder(end_ - start_, 360.0);
}

void RotateTo::update(double t) {
    if (Node* target = getTarget()) {
        // From 350 to 10 delta_ is 20, so the node turns through 360 towards 370 and the last
        // update stores 10, the same angle as asked for.
        target->setRotation(t == 1 ? end_ : start_ + delta_ * t);
    }
}

std::shared_ptr<RotateBy> RotateBy::create(double duration, double degrees) {
    return std::make_shared<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// Takes no short way: 720 makes two full turns, and the final angle is not wrapped.
void RotateBy::update(double t) {
    if (Node* target = getTarget()) {
        target->setRotation(t == 1 ? start_ + delta_ : start_ + delta_ * t);
    }
}

// --- fades ---

std::shared_ptr<FadeTo> FadeTo::create(double duration, uint8_t opacity) {
    return std::make_shared<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(double t) {
    if (Node* target = getTarget()) {
        // Opacity is rounded on each update, but from the recorded start, so slow fades do not
        // stall on fractions.
        target->setOpacity(channel(lerp(start_, end_, t)));
    }
}

std::shared_ptr<FadeIn> FadeIn::create(double duration) {
    return std::make_shared<FadeIn>(duration);
}

Action::Ptr FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

std::shared_ptr<FadeOut> FadeOut::create(double duration) {
    return std::make_shared<FadeOut>(duration);
}

// --- tints ---

std::shared_ptr<TintTo> TintTo::create(double duration, const Color3B& color) {
    return std::make_shared<TintTo>(duration, color);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(double t) {
    if (Node* target = getTarget()) {
        target->setColor(Color3B{channel(lerp(start_.r, end_.r, t)),
                                 channel(lerp(start_.g, end_.g, t)),
                                 channel(lerp(start_.b, end_.b, t))});
    }
}

std::shared_ptr<TintBy> TintBy::create(double duration, int deltaR, int deltaG, int deltaB) {
    return std::make_shared<TintBy>(duration, deltaR, deltaG, deltaB);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(double t) {
    if (Node* target = getTarget()) {
        // Each channel is clamped by itself and the excess is lost. Red 200 with a delta of 100
        // shows 250 at t = 0.5 and ends at 255; a later delta of -100 then ends at 155, not 200.
        target->setColor(Color3B{channel(start_.r + dr_ * t), channel(start_.g + dg_ * t),
                                 channel(start_.b + db_ * t)});
    }
}

// --- waits ---

std::shared_ptr<DelayTime> DelayTime::create(double duration) {
    return std::make_shared<DelayTime>(duration);
}

}  // namespace platform
