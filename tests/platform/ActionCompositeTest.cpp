/*
 * Steps composite actions frame by frame on a running node and checks what runs in which frame.
 * Marker calls write their name and the current frame number to a log, while positions and
 * rotations show how much time each timed step received. The first tests fix the timing rules:
 * order, time carried over between steps, and passes that end within one frame. The later ones
 * cover calls that stop or remove their own node in mid-step, then clones, reverses and null
 * steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionTestFixture.h"

namespace platform::testing {
namespace {

// Adds a log and a frame counter to the action fixture. Frames must be stepped through run(),
// because a direct frame() call leaves the counter behind and the logged numbers would be wrong.
class CompositeTest : public ActionTest {
protected:
    // A call that logs "<name>@<frame>".
    FiniteTimeAction::Ptr mark(const std::string& name) {
        // `now` is read when the call runs, not when the action is built, so the entry names the
        // frame that executed it.
        return CallFunc::create([this, name] { log.push_back(name + "@" + std::to_string(now)); });
    }
    void run(int count, double dt) {
        for (int i = 0; i < count; ++i) {
            // Counting up before the step makes the first frame number 1, and calls made inside
            // the step already see it.
            ++now;
            frame(dt);
        }
    }

    std::vector<std::string> log;
    int now = 0;
};

using Log = std::vector<std::string>;

TEST_F(CompositeTest, SequenceRunsItsStepsInOrderAtTheirTimes) {
    auto node = runningNode();
    auto seq = Sequence::create(mark("a"), DelayTime::create(0.5), mark("b"),
                                MoveBy::create(0.5, Vec2(10, 0)), mark("c"));
    // Calls take no time, so only the delay and the move count: 0.5 + 0.5.
    EXPECT_DOUBLE_EQ(seq->getDuration(), 1.0);
    node->runAction(seq);
    run(1, 0.25);
    EXPECT_EQ(log, (Log{"a@1"}));
    run(1, 0.25);
    // The delay ends exactly at 0.5 s, and the call after it runs in that same frame. The move
    // then starts with no time left, so one more quarter second brings it halfway, to x = 5.
    EXPECT_EQ(log, (Log{"a@1", "b@2"}));
    run(1, 0.25);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-9);
    EXPECT_FALSE(seq->isDone());
    run(1, 0.25);
    EXPECT_EQ(log, (Log{"a@1", "b@2", "c@4"}));
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_TRUE(seq->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Time past the end of one step goes into the next within the same frame.
TEST_F(CompositeTest, SequenceCarriesLeftoverTimeIntoTheNextStep) {
    auto node = runningNode();
    node->runAction(
        Sequence::create(MoveTo::create(0.3, Vec2(30, 0)), MoveTo::create(0.3, Vec2(30, 60))));
    run(1, 0.2);
    expectVec(node->getPosition(), Vec2(20, 0));
    run(1, 0.2);  // 0.1 s into the second move
    // The total is 0.4 s. x is exactly at the end of the first move although no frame ended at 0.3
    // s, and the remaining 0.1 s is a third of the second move: 60 / 3 = 20.
    expectVec(node->getPosition(), Vec2(30, 20));
    run(1, 0.2);
    EXPECT_EQ(node->getPosition(), Vec2(30, 60));
}

TEST_F(CompositeTest, LongFrameRunsEveryStepItPasses) {
    auto node = runningNode();
    node->runAction(Sequence::create(mark("a"), DelayTime::create(0.1), mark("b"),
                                     DelayTime::create(0.1), mark("c"), DelayTime::create(5),
                                     mark("d")));
    // 0.5 s passes the delays ending at 0.1 s and 0.2 s, so three calls run in frame 1. The 5 s
    // delay takes the remaining 0.3 s and holds back "d".
    run(1, 0.5);
    EXPECT_EQ(log, (Log{"a@1", "b@1", "c@1"}));
}

TEST_F(CompositeTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest) {
    auto node = runningNode();
    auto spawn =
        Spawn::create(MoveBy::create(0.5, Vec2(10, 0)), RotateBy::create(1, 90), mark("now"));
    EXPECT_DOUBLE_EQ(spawn->getDuration(), 1.0);
    node->runAction(spawn);
    run(1, 0.25);
    EXPECT_EQ(log, (Log{"now@1"}));
    EXPECT_NEAR(node->getPositionX(), 5, 1e-9);
    EXPECT_NEAR(node->getRotation(), 22.5, 1e-9);
    run(1, 0.25);
    EXPECT_EQ(node->getPositionX(), 10);
    run(1, 0.25);
    // The move ended at 0.5 s and must hold its end value while the longer rotation goes on: 0.75
    // of 90 degrees is 67.5.
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_NEAR(node->getRotation(), 67.5, 1e-9);
    EXPECT_FALSE(spawn->isDone());
    run(1, 0.25);
    EXPECT_EQ(node->getRotation(), 90);
    EXPECT_TRUE(spawn->isDone());
}

// One way of stepping the same three-pass repeat: frame length, number of frames, the log they
// should leave and the final x.
struct RepeatCase {
    const char* name;
    double dt;
    int frames;
    Log expected;
    double endX;
};

TEST_F(CompositeTest, RepeatRunsItsPassesOneAfterAnother) {
    // Passes end at 0.5, 1.0 and 1.5 s. Quarter-second frames reach those times in frames 2, 4 and
    // 6; frames of 1.2 s pass the first two in frame 1 and the third in frame 2. Each pass moves
    // on from where the last one stopped, so x ends at 30 in both cases.
    const std::vector<RepeatCase> cases = {
        {"a frame a quarter", 0.25, 6, {"pass@2", "pass@4", "pass@6"}, 30},
        // One frame may finish several passes; none is lost.
        {"long frames", 1.2, 2, {"pass@1", "pass@1", "pass@2"}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the log and the frame counter must start afresh for
        // each.
        log.clear();
        now = 0;
        auto node = runningNode();
        auto repeat =
            Repeat::create(Sequence::create(MoveBy::create(0.5, Vec2(10, 0)), mark("pass")), 3);
        EXPECT_DOUBLE_EQ(repeat->getDuration(), 1.5);
        node->runAction(repeat);
        run(c.frames, c.dt);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(node->getPositionX(), c.endX);
        EXPECT_TRUE(repeat->isDone());
    }
}

// A looping sequence with a finishing call runs the call at the end of every pass.
TEST_F(CompositeTest, RepeatForeverRestartsWithTheLeftoverTime) {
    auto node = runningNode();
    auto forever = RepeatForever::create(Sequence::create(DelayTime::create(0.5), mark("end")));
    node->runAction(forever);
    // Frame 2 ends at 0.6 s, and its spare 0.1 s counts towards the second pass. If it were
    // dropped, each pass would need two full frames and the third would end in frame 6.
    run(5, 0.3);  // passes end at 0.5, 1.0, 1.5 s: frames 2, 4 and 5
    EXPECT_EQ(log, (Log{"end@2", "end@4", "end@5"}));
    EXPECT_FALSE(forever->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    run(3, 0.3);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(CompositeTest, RepeatForeverOfAnInstantRunsOnceAFrame) {
    auto node = runningNode();
    // A pass without duration uses up no time, so repeating until the frame's time is spent would
    // never finish. The rule is one pass a frame.
    node->runAction(RepeatForever::create(Sequence::create(mark("tick"))));
    run(3, 0.25);
    EXPECT_EQ(log, (Log{"tick@1", "tick@2", "tick@3"}));
}

TEST_F(CompositeTest, SpeedScalesTheStep) {
    auto node = runningNode();
    // At speed 2, a quarter second advances the one-second move by half, so it is over after 0.5
    // s.
    auto fast = Speed::create(MoveBy::create(1, Vec2(100, 0)), 2);
    node->runAction(fast);
    run(1, 0.25);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-9);
    run(1, 0.25);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_TRUE(fast->isDone());
}

// A call that cleans its node up stops the sequence at once, also from deep
// inside nested composites: nothing after it runs, nothing touches the node.
TEST_F(CompositeTest, CleanupFromInsideStopsTheWholeTreeAtOnce) {
    auto node = runningNode();
    // The call captures a plain pointer, because a shared one would let the node's own action keep
    // the node alive.
    Node* raw = node.get();
    auto inner = Sequence::create(
        mark("before"), CallFunc::create([raw] { raw->removeFromParentAndCleanup(true); }),
        mark("inner after"));
    auto outer = Spawn::create(Sequence::create(inner, mark("outer after")),
                               Repeat::create(Sequence::create(mark("sibling")), 2));
    node->runAction(outer);
    // With the test's reference gone, the removal may destroy the node while its actions are still
    // being stepped. The expected log also lacks "sibling", so the spawn's other branch must stop
    // too.
    node.reset();
    run(1, 0.1);
    EXPECT_EQ(log, (Log{"before@1"}));
    EXPECT_FALSE(outer->isRunning());
}

TEST_F(CompositeTest, StopAllActionsFromACallThenRunningANewOne) {
    auto node = runningNode();
    Node* raw = node.get();
    node->runAction(Sequence::create(CallFunc::create([this, raw] {
                                         raw->stopAllActions();
                                         raw->runAction(Sequence::create(mark("replacement")));
                                     }),
                                     mark("stopped")));
    run(2, 0.1);
    // An action started from inside a frame takes its first step in the next one, hence frame 2.
    // The rest of the stopped sequence never runs.
    EXPECT_EQ(log, (Log{"replacement@2"}));
}

TEST_F(CompositeTest, ClonesAndReversesOfComposites) {
    auto seq = Sequence::create(MoveBy::create(0.5, Vec2(10, 0)), RotateBy::create(0.5, 30),
                                DelayTime::create(0.25));
    auto a = runningNode();
    auto b = runningNode();
    a->runAction(seq);
    // The clone keeps its own progress and target, so both copies can run in the same frames.
    b->runAction(seq->clone());
    run(1, 1.25);
    EXPECT_EQ(a->getPositionX(), 10);
    EXPECT_EQ(b->getPositionX(), 10);
    EXPECT_EQ(b->getRotation(), 30);

    auto back = reverseAs(seq);
    ASSERT_NE(back, nullptr);
    // The reverse starts where the first run ended and undoes both the move and the rotation
    // within the same 1.25 s.
    a->runAction(back);
    run(1, 1.25);
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));
    EXPECT_EQ(a->getRotation(), 0);
    // Not every step can be reversed: the sequence then has no reverse.
    EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2()), DelayTime::create(1))->reverse(),
              nullptr);
}

TEST_F(CompositeTest, NullStepsAreSkipped) {
    auto node = runningNode();
    auto seq = Sequence::create(std::vector<FiniteTimeAction::Ptr>{nullptr, mark("only")});
    node->runAction(seq);
    run(1, 0.1);
    EXPECT_EQ(log, (Log{"only@1"}));
    // A null in a list of steps is skipped, but a repeat whose only action is null cannot be
    // built, so create() returns null.
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

}  // namespace
}  // namespace platform::testing
