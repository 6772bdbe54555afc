/*
 * Runs interval actions on nodes and compares the nodes' values with numbers worked out by hand.
 * One table drives the different kinds through a common loop: prepare a node, make the action, run
 * it, then probe the node before the first frame, at 0.5 s and at 1 s. The tests after it cover
 * how a run ends, overlapping moves, the curve formula, zero duration, clones and reverses. Time
 * passes when a test calls frame or frames, so a value read straight after runAction is the one
 * from before the first step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionTestFixture.h"
#include "platform/Sprite.h"

namespace platform::testing {
namespace {

using Values = std::vector<double>;

// The probes return a plain list of numbers, whatever the property, so that a single comparison
// loop serves one-value, two-value and three-value cases alike.
Values position(const Node& n) {
    return {n.getPositionX(), n.getPositionY()};
}
Values scale(const Node& n) {
    return {n.getScaleX(), n.getScaleY()};
}
Values rotation(const Node& n) {
    return {n.getRotation()};
}
Values opacity(const Node& n) {
    return {static_cast<double>(n.getOpacity())};
}
Values color(const Node& n) {
    const Color3B& c = n.getColor();
    return {static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b)};
}

// One row of the table. The functions are stored rather than their results, because the node has
// to be prepared before the action starts and the probe has to be read again after each step.
struct IntervalCase {
    const char* name;
    std::function<void(Node&)> prepare;
    std::function<ActionInterval::Ptr()> make;  // every action lasts 1 s
    std::function<Values(const Node&)> probe;
    // Each list needs as many values as the probe returns; a different length fails the size
    // check.
    Values atStart, atMiddle, atEnd;
};

// Each kind stepped 0.5 s twice: start value, half-way value, exact end value.
TEST_F(ActionTest, IntervalKindsAtStartMiddleAndEnd) {
    const std::vector<IntervalCase> cases = {
        {"move to",
         [](Node& n) { n.setPosition(0, 0); },
         [] { return MoveTo::create(1, Vec2(100, 50)); },
         position,
         {0, 0},
         {50, 25},
         {100, 50}},
        {"move by",
         [](Node& n) { n.setPosition(5, 5); },
         [] { return MoveBy::create(1, Vec2(10, -20)); },
         position,
         {5, 5},
         {10, -5},
         {15, -15}},
        {"curve through a control point, own start",
         [](Node& n) { n.setPosition(-7, -7); },
         [] { return QuadBezierTo::create(1, Vec2(0, 0), Vec2(100, 100), Vec2(200, 0)); },
         position,
         {-7, -7},
         {100, 50},
         {200, 0}},
        {"curve from the node's position",
         [](Node& n) { n.setPosition(0, 0); },
         [] { return QuadBezierTo::create(1, Vec2(0, 80), Vec2(40, 0)); },
         position,
         {0, 0},
         {10, 40},
         {40, 0}},
        {"scale to",
         [](Node& n) { n.setScale(1); },
         [] { return ScaleTo::create(1, 3, 5); },
         scale,
         {1, 1},
         {2, 3},
         {3, 5}},
        {"scale by",
         [](Node& n) { n.setScale(1.5); },
         [] { return ScaleBy::create(1, 2); },
         scale,
         {1.5, 1.5},
         {2.25, 2.25},
         {3, 3}},
        {"rotate to",
         [](Node& n) { n.setRotation(0); },
         [] { return RotateTo::create(1, 90); },
         rotation,
         {0},
         {45},
         {90}},
        // The short way: from 10 to 350 turns back by 20 and ends on 350 itself.
        {"rotate to the short way",
         [](Node& n) { n.setRotation(10); },
         [] { return RotateTo::create(1, 350); },
         rotation,
         {10},
         {0},
         {350}},
        {"rotate by",
         [](Node& n) { n.setRotation(30); },
         [] { return RotateBy::create(1, 720); },
         rotation,
         {30},
         {390},
         {750}},
        {"fade to",
         [](Node& n) { n.setOpacity(255); },
         [] { return FadeTo::create(1, 55); },
         opacity,
         {255},
         {155},
         {55}},
        {"fade in",
         [](Node& n) { n.setOpacity(0); },
         [] { return FadeIn::create(1); },
         opacity,
         {0},
         {128},
         {255}},
        {"fade out",
         [](Node& n) { n.setOpacity(255); },
         [] { return FadeOut::create(1); },
         opacity,
         {255},
         {128},
         {0}},
        {"tint to",
         [](Node& n) {
             n.setColor(Color3B{255, 255, 255});
         },
         [] {
             // Half way, red is at 127.5 and green at 177.5; the expected 128 and 178 show that
             // channels round to the nearest whole number.
             return TintTo::create(1, Color3B{0, 100, 255});
         },
         color,
         {255, 255, 255},
         {128, 178, 255},
         {0, 100, 255}},
        // Channels stay within 0 to 255.
        {"tint by",
         [](Node& n) {
             // At the end green would reach 220 + 50 = 270 and blue 250 + 10 = 260, and both stop
             // at 255. Half way, green is still inside the range at 220 + 25 = 245.
             n.setColor(Color3B{200, 220, 250});
         },
         [] { return TintBy::create(1, -100, 50, 10); },
         color,
         {200, 220, 250},
         {150, 245, 255},
         {100, 255, 255}},
        {"delay",
         [](Node& n) { n.setPosition(3, 4); },
         [] { return DelayTime::create(1); },
         position,
         {3, 4},
         {3, 4},
         {3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh node for each row, so that no value or running action carries over from the row
        // before.
        auto node = runningNode();
        c.prepare(*node);
        auto action = c.make();
        node->runAction(action);
        // ASSERT_EQ returns from this lambda, not from the test: a size mismatch skips the element
        // loop, which would otherwise index past the shorter list, and the test goes on.
        const auto check = [&](const Values& expected) {
            const Values actual = c.probe(*node);
            ASSERT_EQ(actual.size(), expected.size());
            for (size_t i = 0; i < actual.size(); ++i) {
                EXPECT_NEAR(actual[i], expected[i], 1e-9) << "value " << i;
            }
        };
        // No frame has run yet, so starting an action must not move the node. The curve with its
        // own start shows it: the node is still at (-7, -7), not at the curve's (0, 0).
        check(c.atStart);
        frame(0.5);
        check(c.atMiddle);
        // At 0.5 s of 1 s the action must still count as running, even for the delay, whose probed
        // values never change.
        EXPECT_FALSE(action->isDone());
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        frame(0.5);
        // The end value exactly, not merely near it.
        const Values end = c.probe(*node);
        EXPECT_EQ(end, c.atEnd);
        EXPECT_TRUE(action->isDone());
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // A finished action lets go of its node, so its target is null again.
        EXPECT_EQ(action->getTarget(), nullptr);
    }
}

// A move of 0.5 s in frames of 0.2 s: 40 %, 80 %, then the end on the third step.
TEST_F(ActionTest, MoveReachesItsEndOnTheStepThatPassesTheDuration) {
    auto node = runningNode();
    auto move = MoveTo::create(0.5, Vec2(100, 0));
    node->runAction(move);
    frame(0.2);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-9);
    frame(0.2);
    EXPECT_NEAR(node->getPositionX(), 80, 1e-9);
    EXPECT_FALSE(move->isDone());
    // The third step brings the elapsed time to 0.6 s, past the 0.5 s duration. Progress has to
    // stop at 1, or x would be 120 instead of 100.
    frame(0.2);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_TRUE(move->isDone());
}

// Sixty frames of 1/60 s add up to a hair off one second; the move must end on
// frame 60 exactly and on the end value, for awkward values too.
TEST_F(ActionTest, FrameStepsFinishOnTimeAndExactlyOnTheEndValue) {
    auto node = runningNode();
    node->setPosition(0.1, 0.7);
    auto move = MoveTo::create(1, Vec2(0.3, 1.1));
    node->runAction(move);
    // After 59 frames the move is one step short of its second. Rounding in the sum must neither
    // end it here nor push the end to frame 61.
    frames(59, 1.0 / 60);
    EXPECT_FALSE(move->isDone());
    frame(1.0 / 60);
    EXPECT_TRUE(move->isDone());
    EXPECT_EQ(node->getPosition(), Vec2(0.3, 1.1));
}

// Two moves at once add up; a move-to keeps its own absolute path.
TEST_F(ActionTest, MoveByStacksWithOtherMoves) {
    auto node = runningNode();
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    node->runAction(MoveBy::create(1, Vec2(0, 40)));
    frame(0.5);
    // Each move adds its own share to the position it finds: half of (100, 0) and half of (0, 40)
    // give (50, 20). Writing start plus share instead would let the later move wipe out the
    // earlier one.
    expectVec(node->getPosition(), Vec2(50, 20));
    frame(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(100, 40));
}

TEST_F(ActionTest, CurvePassesTheControlPointMidpoint) {
    const Vec2 s(10, 20), c(300, 400), e(-50, 60);
    // B(1/2) = s/4 + c/2 + e/4.
    expectVec(QuadBezierTo::pointAt(s, c, e, 0.5), s * 0.25 + c * 0.5 + e * 0.25);
    // The ends are compared without tolerance, since the formula's other two weights are exactly 0
    // there.
    EXPECT_EQ(QuadBezierTo::pointAt(s, c, e, 0), s);
    EXPECT_EQ(QuadBezierTo::pointAt(s, c, e, 1), e);
    // B(1/4) = 9/16 s + 6/16 c + 1/16 e.
    expectVec(QuadBezierTo::pointAt(s, c, e, 0.25),
              s * (9.0 / 16) + c * (6.0 / 16) + e * (1.0 / 16));

    auto node = runningNode();
    node->setPosition(s);
    node->runAction(QuadBezierTo::create(0.8, c, e));
    // 0.4 s of 0.8 s is the curve parameter 0.5, so the running action has to agree with pointAt.
    // The create call without a start point takes the node's position s as the start.
    frame(0.4);
    expectVec(node->getPosition(), s * 0.25 + c * 0.5 + e * 0.25);
}

TEST_F(ActionTest, ZeroLengthIntervalEndsOnItsFirstStep) {
    auto node = runningNode();
    // With a duration of 0 there is no usable ratio of elapsed time to duration, so the first step
    // has to give the end value directly.
    auto move = MoveTo::create(0, Vec2(7, 8));
    node->runAction(move);
    frame(1.0 / 60);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_TRUE(move->isDone());
}

TEST_F(ActionTest, ClonesRestartFromTheirOwnTargetAndReversesUndo) {
    auto a = runningNode();
    auto b = runningNode();
    b->setPosition(100, 100);
    auto move = MoveBy::create(1, Vec2(10, 0));
    a->runAction(move);
    // The clone is taken while the original is already running on a. It must take its start from
    // b, at (100, 100), and so ends at (110, 100).
    b->runAction(move->clone());
    frame(1);
    EXPECT_EQ(a->getPosition(), Vec2(10, 0));
    EXPECT_EQ(b->getPosition(), Vec2(110, 100));

    struct ReverseCase {
        const char* name;
        // Held as the common base type, so reverseAs is what supplies the reverse in a type that
        // Sequence accepts.
        ActionInterval::Ptr action;
        std::function<Values(const Node&)> probe;
    };
    const std::vector<ReverseCase> cases = {
        {"move by", MoveBy::create(1, Vec2(5, -3)), position},
        {"scale by", ScaleBy::create(1, 4, 0.5), scale},
        {"rotate by", RotateBy::create(1, 33), rotation},
        {"tint by", TintBy::create(1, -40, -20, -10), color},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = runningNode();
        const Values before = c.probe(*n);
        // The action and its reverse run back to back on one node: scaling by 4 and 0.5 is undone
        // by factors of 1/4 and 2. A tint can only be undone like this if no channel hits a limit
        // on the way, because the part cut off would be lost.
        n->runAction(Sequence::create(c.action, reverseAs(c.action)));
        // One frame of 2 s spans both 1 s halves, so the sequence must finish the first and pass
        // the remaining time on to the second within a single step.
        frame(2);
        const Values after = c.probe(*n);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_NEAR(after[i], before[i], 1e-9);
        }
    }
    // A move to an absolute point has no reverse of its own, and callers get null rather than an
    // action that does nothing.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse().get()), nullptr);
}

}  // namespace
}  // namespace platform::testing
