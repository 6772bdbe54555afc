#pragma once
// Easing wrappers: an interval action whose progress is passed through an
// easing curve (see Easing.h). Made through the named factories, e.g.
// EaseBounceOut::create(MoveTo::create(0.5, end)) or EaseIn::create(a, 2).

#include <memory>

#include "platform/Action.h"

namespace platform {

enum class EaseKind {
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

// The curve of a kind at t; `param` is the rate (In, Out, InOut) or the
// period (elastic kinds) and is ignored by the others.
double applyEase(EaseKind kind, double t, double param);

class ActionEase : public ActionInterval {
public:
    using Ptr = std::shared_ptr<ActionEase>;

    // Null (logged) without an inner action.
    static Ptr create(EaseKind kind, ActionInterval::Ptr inner, double param = 0);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    Action::Ptr clone() const override { return create(kind_, cloneAs(inner_), param_); }
    bool changesOnlyItsTarget() const override { return inner_ && inner_->changesOnlyItsTarget(); }
    // The inner action reversed, with the mirrored curve (in <-> out).
    Action::Ptr reverse() const override;
    EaseKind getKind() const { return kind_; }
    const ActionInterval::Ptr& getInnerAction() const { return inner_; }

    ActionEase(EaseKind kind, ActionInterval::Ptr inner, double param);

private:
    EaseKind kind_;
    ActionInterval::Ptr inner_;
    double param_;
};

// Factories named after their curves.
template <EaseKind K>
struct EaseFactory {
    static ActionEase::Ptr create(ActionInterval::Ptr inner) {
        return ActionEase::create(K, std::move(inner));
    }
};
// Rate kinds take their rate (2 = quadratic).
template <EaseKind K>
struct EaseRateFactory {
    static ActionEase::Ptr create(ActionInterval::Ptr inner, double rate) {
        return ActionEase::create(K, std::move(inner), rate);
    }
};
// Elastic kinds take their period (0.3 unless given).
template <EaseKind K>
struct EaseElasticFactory {
    static ActionEase::Ptr create(ActionInterval::Ptr inner, double period = 0.3) {
        return ActionEase::create(K, std::move(inner), period);
    }
};

using EaseIn = EaseRateFactory<EaseKind::In>;
using EaseOut = EaseRateFactory<EaseKind::Out>;
using EaseInOut = EaseRateFactory<EaseKind::InOut>;
using EaseSineIn = EaseFactory<EaseKind::SineIn>;
using EaseSineOut = EaseFactory<EaseKind::SineOut>;
using EaseSineInOut = EaseFactory<EaseKind::SineInOut>;
using EaseExponentialIn = EaseFactory<EaseKind::ExponentialIn>;
using EaseExponentialOut = EaseFactory<EaseKind::ExponentialOut>;
using EaseExponentialInOut = EaseFactory<EaseKind::ExponentialInOut>;
using EaseBackIn = EaseFactory<EaseKind::BackIn>;
using EaseBackOut = EaseFactory<EaseKind::BackOut>;
using EaseBackInOut = EaseFactory<EaseKind::BackInOut>;
using EaseElasticIn = EaseElasticFactory<EaseKind::ElasticIn>;
using EaseElasticOut = EaseElasticFactory<EaseKind::ElasticOut>;
using EaseElasticInOut = EaseElasticFactory<EaseKind::ElasticInOut>;
using EaseBounceIn = EaseFactory<EaseKind::BounceIn>;
using EaseBounceOut = EaseFactory<EaseKind::BounceOut>;
using EaseBounceInOut = EaseFactory<EaseKind::BounceInOut>;

}  // namespace platform
