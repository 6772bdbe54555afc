/*
 * Bends the progress of another interval action: each update passes t through the curve of the
 * kind and hands the result to the inner action, which does the actual work. The wrapper takes its
 * duration from the inner action, shares ownership of it and forwards start and stop to it. Build
 * it through create, since the constructor reads the inner action at once. Reversing leaves this
 * wrapper alone and builds a new one around the reversed inner action.
 */
#include "platform/EaseActions.h"

#include <cstdio>

#include "platform/Easing.h"
#include "platform/LogSink.h"

namespace platform {

namespace {

// In and out swap when the action plays backwards; in-out kinds stay.
EaseKind mirrored(EaseKind kind) {
    switch (kind) {
        case EaseKind::In:
            return EaseKind::Out;
        case EaseKind::Out:
            return EaseKind::In;
        case EaseKind::SineIn:
            return EaseKind::SineOut;
        case EaseKind::SineOut:
            return EaseKind::SineIn;
        case EaseKind::ExponentialIn:
            return EaseKind::ExponentialOut;
        case EaseKind::ExponentialOut:
            return EaseKind::ExponentialIn;
        case EaseKind::BackIn:
            return EaseKind::BackOut;
        case EaseKind::BackOut:
            return EaseKind::BackIn;
        case EaseKind::ElasticIn:
            return EaseKind::ElasticOut;
        case EaseKind::ElasticOut:
            return EaseKind::ElasticIn;
        case EaseKind::BounceIn:
            return EaseKind::BounceOut;
        case EaseKind::BounceOut:
            return EaseKind::BounceIn;
        // A new one-sided kind needs both of its cases above, or it lands here and keeps its curve
        // when reversed.
        default:
            return kind;
    }
}

}  // namespace

double applyEase(EaseKind kind, double t, double param) {
    switch (kind) {
        case EaseKind::In:
            return easing::in(t, param);
        case EaseKind::Out:
            return easing::out(t, param);
        case EaseKind::InOut:
            return easing::inOut(t, param);
        case EaseKind::SineIn:
            return easing::sineIn(t);
        case EaseKind::SineOut:
            return easing::sineOut(t);
        case EaseKind::SineInOut:
            return easing::sineInOut(t);
        case EaseKind::ExponentialIn:
            return easing::exponentialIn(t);
        case EaseKind::ExponentialOut:
            return easing::exponentialOut(t);
        case EaseKind::ExponentialInOut:
            return easing::exponentialInOut(t);
        case EaseKind::BackIn:
            return easing::backIn(t);
        case EaseKind::BackOut:
            return easing::backOut(t);
        case EaseKind::BackInOut:
            return easing::backInOut(t);
        case EaseKind::ElasticIn:
            return easing::elasticIn(t, param);
        case EaseKind::ElasticOut:
            return easing::elasticOut(t, param);
        case EaseKind::ElasticInOut:
            return easing::elasticInOut(t, param);
        case EaseKind::BounceIn:
            return easing::bounceIn(t);
        case EaseKind::BounceOut:
            return easing::bounceOut(t);
        case EaseKind::BounceInOut:
            return easing::bounceInOut(t);
    }
    // Reached only by a value outside the enumerators, which then runs linearly. The switch has no
    // default, so a compiler that checks enum switches can report a kind left out.
    return t;
}

ActionEase::Ptr ActionEase::create(EaseKind kind, ActionInterval::Ptr inner, double param) {
    if (!inner) {
        logFormat("ActionEase: no action to ease");
        return nullptr;
    }
    return std::make_shared<ActionEase>(kind, std::move(inner), param);
}

// The base is initialised before the members, so the duration is read before `inner` is moved
// from. `inner` must not be null here; create checks that.
ActionEase::ActionEase(EaseKind kind, ActionInterval::Ptr inner, double param)
    : ActionInterval(inner->getDuration()), kind_(kind), inner_(std::move(inner)), param_(param) {
    const bool elastic = kind_ == EaseKind::ElasticIn || kind_ == EaseKind::ElasticOut ||
                         kind_ == EaseKind::ElasticInOut;
    // A period of zero would divide by zero (positions of NaN): use the usual one.
    if (elastic && !(param_ > 0)) {
        // The negated test also catches NaN. An elastic kind made with the default param of 0 ends
        // up with 0.3.
        param_ = easing::kElasticPeriod;
    }
}

// The inner action needs its target before the first update, because update drives it directly.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// Back and elastic curves leave the range 0 to 1: BackIn at t = 0.5 passes on about -0.088, so the
// inner action has to cope with progress beyond its ends.
void ActionEase::update(double t) {
    inner_->update(applyEase(kind_, t, param_));
}

Action::Ptr ActionEase::reverse() const {
    auto r = reverseAs(inner_);
    // Passed on quietly; create would log the null as a missing action.
    if (!r) {
        return nullptr;
    }
    // Rate kinds keep their rate: the mirror of t^r is t^(1/r).
    return create(mirrored(kind_), std::move(r), param_);
}

}  // namespace platform
