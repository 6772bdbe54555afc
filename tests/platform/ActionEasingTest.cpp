/*
 * Tests easing first as plain functions and then through the actions that use them. The function
 * tests feed progress from 0 to 1 into a curve and compare the result with exact end values, known
 * points and the joins between bounce segments. The action tests wrap a move of 100 units, so the
 * node's x reads directly as eased progress in percent. They also check reversing and the period
 * used when none is given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ActionTestFixture.h"
#include "platform/Easing.h"

namespace platform::testing {
namespace {

// The end-point test covers just the kinds listed here, so a new kind has to be added by hand.
const std::vector<EaseKind> kAllKinds = {
    EaseKind::In,
    EaseKind::Out,
    EaseKind::InOut,
    EaseKind::SineIn,
    EaseKind::SineOut,
    EaseKind::SineInOut,
    EaseKind::ExponentialIn,
    EaseKind::ExponentialOut,
    EaseKind::ExponentialInOut,
    EaseKind::BackIn,
    EaseKind::BackOut,
    EaseKind::BackInOut,
    EaseKind::ElasticIn,
    EaseKind::ElasticOut,
    EaseKind::ElasticInOut,
    EaseKind::BounceIn,
    EaseKind::BounceOut,
    EaseKind::BounceInOut,
};

// The power curves take a rate and the elastic ones a period. The kinds under default get 0, as
// they do in the table of known values.
double paramFor(EaseKind kind) {
    switch (kind) {
        case EaseKind::In:
        case EaseKind::Out:
        case EaseKind::InOut:
            return 2;
        case EaseKind::ElasticIn:
        case EaseKind::ElasticOut:
        case EaseKind::ElasticInOut:
            return 0.3;
        default:
            return 0;
    }
}

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (EaseKind kind : kAllKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Both ends are compared exactly: an eased action takes its last value from the curve at
        // 1, so a rounding error there would leave the node beside its target.
        EXPECT_EQ(applyEase(kind, 0, paramFor(kind)), 0.0);
        EXPECT_EQ(applyEase(kind, 1, paramFor(kind)), 1.0);
    }
}

// One point on a curve. `param` is the rate for the power curves, the period for the elastic ones
// and 0 for the rest.
struct CurvePoint {
    EaseKind kind;
    double param;
    double t;
    double expected;
};

TEST(EasingTest, KnownValues) {
    const double s = easing::kBackOvershoot;
    // The power curves can be checked by hand: In gives 0.5^2 = 0.25, Out takes the root,
    // 0.25^(1/2) = 0.5, and InOut at 0.25 is half of In at 0.5, so 0.125. BounceInOut is built the
    // same way from two half-size curves: at 0.25 it is half of BounceIn at 0.5, and at 0.75 it is
    // 0.5 plus half of BounceOut at 0.5.
    const std::vector<CurvePoint> points = {
        {EaseKind::In, 2, 0.5, 0.25},
        {EaseKind::In, 3, 0.5, 0.125},
        {EaseKind::Out, 2, 0.25, 0.5},
        {EaseKind::InOut, 2, 0.25, 0.125},
        {EaseKind::InOut, 2, 0.5, 0.5},
        {EaseKind::InOut, 2, 0.75, 0.875},
        {EaseKind::SineIn, 0, 0.5, 1 - std::sqrt(0.5)},
        {EaseKind::SineOut, 0, 0.5, std::sqrt(0.5)},
        {EaseKind::SineInOut, 0, 0.5, 0.5},
        {EaseKind::SineInOut, 0, 0.25, (1 - std::sqrt(0.5)) / 2},
        {EaseKind::ExponentialIn, 0, 0.5, 1.0 / 32},
        {EaseKind::ExponentialOut, 0, 0.5, 1 - 1.0 / 32},
        {EaseKind::ExponentialInOut, 0, 0.5, 0.5},
        {EaseKind::ExponentialInOut, 0, 0.25, 1.0 / 64},
        {EaseKind::BackIn, 0, 0.5, 0.25 * ((s + 1) * 0.5 - s)},  // dips below 0
        {EaseKind::BackOut, 0, 0.5, 1 - 0.25 * ((s + 1) * 0.5 - s)},
        {EaseKind::BackInOut, 0, 0.5, 0.5},
        // 2^-5 sin(5 pi / 6) + 1 with the usual period 0.3: overshoots.
        {EaseKind::ElasticOut, 0.3, 0.5, 1.015625},
        {EaseKind::ElasticIn, 0.3, 0.5, -0.015625},
        {EaseKind::ElasticInOut, 0.3, 0.5, 0.5},
        // The four bounce segments meet the top at 1/2.75, 2/2.75, 2.5/2.75.
        {EaseKind::BounceOut, 0, 1 / 2.75, 1},
        {EaseKind::BounceOut, 0, 0.5, 0.765625},
        {EaseKind::BounceOut, 0, 1.5 / 2.75, 0.75},
        {EaseKind::BounceOut, 0, 2 / 2.75, 1},
        {EaseKind::BounceOut, 0, 2.25 / 2.75, 0.9375},
        {EaseKind::BounceOut, 0, 2.625 / 2.75, 0.984375},
        {EaseKind::BounceIn, 0, 0.5, 1 - 0.765625},
        {EaseKind::BounceInOut, 0, 0.25, (1 - 0.765625) / 2},
        {EaseKind::BounceInOut, 0, 0.75, 0.5 + 0.765625 / 2},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(p.kind) << " at " << p.t);
        EXPECT_NEAR(applyEase(p.kind, p.t, p.param), p.expected, 1e-12);
    }
}

TEST(EasingTest, BounceOutIsContinuousAcrossItsSegments) {
    for (double edge : {1 / 2.75, 2 / 2.75, 2.5 / 2.75}) {
        SCOPED_TRACE(edge);
        // The two samples lie 2e-9 apart and the curve's slope is small, so a joined curve differs
        // by far less than 1e-6 while a jump between segments would show.
        EXPECT_NEAR(easing::bounceOut(edge - 1e-9), easing::bounceOut(edge + 1e-9), 1e-6);
    }
}

// The wrapper passes eased progress to its action: overshoot shows in the
// node's values, and the last step still lands on the end value.
TEST_F(ActionTest, EasedActionFollowsItsCurveAndEndsExactly) {
    struct Case {
        const char* name;
        ActionEase::Ptr action;
        double middle;  // x after half the time
    };
    const double s = easing::kBackOvershoot;
    // Each middle value is 100 times the curve at 0.5. Elastic out gives 1.015625, so x must reach
    // 101.5625, beyond the target, and back in falls below 0; progress must therefore not be
    // limited to 0 to 1 on its way to the move.
    const std::vector<Case> cases = {
        {"ease in", EaseIn::create(MoveTo::create(1, Vec2(100, 0)), 2), 25},
        {"ease out", EaseOut::create(MoveTo::create(1, Vec2(100, 0)), 2), 100 * std::sqrt(0.5)},
        {"back in", EaseBackIn::create(MoveTo::create(1, Vec2(100, 0))),
         100 * 0.25 * ((s + 1) * 0.5 - s)},
        {"elastic out", EaseElasticOut::create(MoveTo::create(1, Vec2(100, 0))), 101.5625},
        {"bounce out", EaseBounceOut::create(MoveTo::create(1, Vec2(100, 0))), 76.5625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = runningNode();
        node->runAction(c.action);
        frame(0.5);
        EXPECT_NEAR(node->getPositionX(), c.middle, 1e-9);
        frame(0.5);
        // Exact equality, even for the curves that overshoot, because the last step must land on
        // the target itself.
        EXPECT_EQ(node->getPositionX(), 100);
        EXPECT_TRUE(c.action->isDone());
    }
}

TEST_F(ActionTest, EaseReverseMirrorsTheCurve) {
    auto eased = EaseIn::create(MoveBy::create(1, Vec2(100, 0)), 2);
    // reverse() returns a more general action pointer, so a cast is needed before the curve kind
    // can be read.
    auto reversed = std::dynamic_pointer_cast<ActionEase>(eased->reverse());
    ASSERT_NE(reversed, nullptr);
    EXPECT_EQ(reversed->getKind(), EaseKind::Out);
    // In and Out swap when reversed, but an InOut curve is symmetric about its middle and keeps
    // its kind. The delay serves only as an inner action that can itself be reversed.
    EXPECT_EQ(std::dynamic_pointer_cast<ActionEase>(
                  EaseBounceInOut::create(DelayTime::create(1))->reverse())
                  ->getKind(),
              EaseKind::BounceInOut);
    auto node = runningNode();
    // Running both in one sequence makes the way back start at x = 100, where the eased move
    // ended.
    node->runAction(Sequence::create(eased, reversed));
    frame(1);
    EXPECT_EQ(node->getPositionX(), 100);
    frame(0.25);  // out with rate 2: sqrt(0.25) of the way back
    EXPECT_NEAR(node->getPositionX(), 50, 1e-9);
    frame(0.75);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(ActionTest, ElasticWithoutAPeriodUsesTheUsualOne) {
    auto node = runningNode();
    // A period of 0 cannot be used as a divisor, so it selects the default. The expected x is the
    // same as for a period of 0.3: 100 * 1.015625.
    node->runAction(EaseElasticOut::create(MoveTo::create(1, Vec2(100, 0)), 0));
    frame(0.5);
    EXPECT_TRUE(std::isfinite(node->getPositionX()));
    EXPECT_NEAR(node->getPositionX(), 101.5625, 1e-9);
}

}  // namespace
}  // namespace platform::testing
