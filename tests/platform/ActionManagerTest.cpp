/*
 * Checks how nodes, the action manager and the per-node action queue share the work of stepping
 * actions. Tests start actions with runAction or pushAction, let time pass with frame, and then
 * read positions, counts and isRunning. Running actions advance side by side, queued ones in turn,
 * and the two are counted separately. The later tests change this state from inside a step, by
 * calls that free nodes, stop or add actions, or by an action that throws, and expect the manager
 * to finish the frame correctly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ActionTestFixture.h"

namespace platform::testing {
namespace {

using Log = std::vector<std::string>;

// An action that throws on its first step.
class FaultyAction : public ActionInterval {
public:
    FaultyAction() : ActionInterval(1) {}
    // The text is what the fault test looks for in the collected messages.
    void update(double) override { throw std::runtime_error("faulty step"); }
    Action::Ptr clone() const override { return std::make_shared<FaultyAction>(); }
};

TEST_F(ActionTest, NodeRunsFindsAndStopsItsActions) {
    auto node = runningNode();
    auto a = MoveBy::create(1, Vec2(10, 0));
    auto b = RotateBy::create(1, 10);
    auto c = ScaleBy::create(1, 2);
    a->setTag(1);
    // b and c share tag 2, so a lookup by that tag has to be settled by order: the one started
    // first wins.
    b->setTag(2);
    c->setTag(2);
    // runAction hands back the action it accepted, and null when it refuses one.
    EXPECT_EQ(node->runAction(a), a);
    node->runAction(b);
    node->runAction(c);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(2), b);
    EXPECT_EQ(node->getActionByTag(9), nullptr);

    node->stopActionByTag(2);  // the first of that tag only
    EXPECT_EQ(node->getActionByTag(2), c);
    EXPECT_FALSE(b->isRunning());
    node->stopAction(a);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // Another node's action is not stopped through this node.
    auto other = runningNode();
    auto theirs = MoveBy::create(1, Vec2());
    other->runAction(theirs);
    // Stopping goes by node as well as by action: the call does nothing here because the action
    // runs on other.
    node->stopAction(theirs);
    EXPECT_TRUE(theirs->isRunning());

    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(c->isRunning());
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, StopAllActionsByTagLeavesOtherTags) {
    auto node = runningNode();
    // The two actions tagged 5 stand on either side of the 6, so the removal has to go past an
    // entry it keeps.
    for (int tag : {5, 6, 5}) {
        auto a = DelayTime::create(1);
        a->setTag(tag);
        node->runAction(a);
    }
    node->stopAllActionsByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_NE(node->getActionByTag(6), nullptr);
}

TEST_F(ActionTest, RunningActionIsRefusedASecondTime) {
    auto a = runningNode();
    auto b = runningNode();
    auto move = MoveBy::create(1, Vec2(10, 0));
    a->runAction(move);
    // An action holds the state of a single run, so a second node gets null and its count stays at
    // 0, while the run on a goes on undisturbed.
    EXPECT_EQ(b->runAction(move), nullptr);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    frame(1);
    EXPECT_EQ(a->getPositionX(), 10);
    // Once finished it may run again.
    EXPECT_EQ(b->runAction(move), move);
}

// Like scheduler entries, actions of a node out of the running tree wait.
TEST_F(ActionTest, ActionsWaitWhileTheNodeIsNotRunning) {
    auto node = Node::create();
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    // Half a second outside the tree must not count. The node then gets 0.5 s, waits through
    // another 0.25 s and gets the last 0.5 s, which makes up exactly the 1 s of the move.
    frame(0.5);
    EXPECT_EQ(node->getPositionX(), 0);
    root->addChild(node);
    frame(0.5);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-9);
    // Passing false takes the node out of the tree but keeps its action and the progress made so
    // far.
    node->removeFromParentAndCleanup(false);
    frame(0.25);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-9);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    root->addChild(node);
    frame(0.5);
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionTest, PauseAndResumeReachActionsAndQueues) {
    auto parent = runningNode();
    auto child = Node::create();
    parent->addChild(child);
    parent->runAction(MoveBy::create(1, Vec2(10, 0)));
    child->runAction(MoveBy::create(1, Vec2(10, 0)));
    // The queued rotation uses another property than the running move, so the two can be followed
    // separately on one node.
    child->pushAction(RotateBy::create(1, 10));

    parent->pause();  // the node only
    frame(0.25);
    EXPECT_EQ(parent->getPositionX(), 0);
    // 0.25 s of a 10-point move is 2.5, so the child went on while its parent was paused.
    EXPECT_NEAR(child->getPositionX(), 2.5, 1e-9);

    // The parent is already paused at this point. Pausing it again must not call for a second
    // resume, as one resumeRecursive sets it going below.
    parent->pauseRecursive();
    frame(0.25);
    EXPECT_NEAR(child->getPositionX(), 2.5, 1e-9);
    EXPECT_NEAR(child->getRotation(), 2.5, 1e-9);

    parent->resumeRecursive();
    frame(0.25);
    EXPECT_NEAR(parent->getPositionX(), 2.5, 1e-9);
    EXPECT_NEAR(child->getPositionX(), 5, 1e-9);
    EXPECT_NEAR(child->getRotation(), 5, 1e-9);
}

TEST_F(ActionTest, CleanupStopsTheSubtreesActionsAndQueues) {
    auto parent = runningNode();
    auto child = Node::create();
    parent->addChild(child);
    auto move = MoveBy::create(1, Vec2(10, 0));
    child->runAction(move);
    child->pushAction(DelayTime::create(1));
    child->pushAction(DelayTime::create(1));
    // Cleanup starts at the parent, while the actions and the queue sit on the child, so it has to
    // go down the tree.
    parent->removeFromParentAndCleanup(true);
    EXPECT_FALSE(move->isRunning());
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfQueuedActions(), 0u);
}

// The inner block ends the life of node, the last reference once the root has let go of it. The
// manager may therefore not keep a node alive because of its actions, not even for a paused one
// with an endless action.
TEST_F(ActionTest, DyingNodeLeavesNothingInTheManager) {
    {
        auto node = runningNode();
        node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
        node->pushAction(DelayTime::create(1));
        node->pause();
        node->removeFromParentAndCleanup(false);  // keeps its actions until it dies
        // The queued delay is not part of this count, which covers the endless rotation alone.
        EXPECT_EQ(manager().getNumberOfRunningActions(), 1u);
    }
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
    frame(0.1);
}

// An action's call frees another node whose own action holds the last
// reference to a third: freeing cascades back into the manager.
TEST_F(ActionTest, FreeingNodesFromInsideTheManagerIsSafe) {
    auto a = runningNode();
    auto b = Node::create();
    auto c = Node::create();
    c->runAction(DelayTime::create(10));
    // The lambda's copy of c is what keeps that node alive after c.reset() below.
    b->runAction(Sequence::create(DelayTime::create(10), CallFunc::create([c] {})));
    c.reset();
    a->addChild(b);
    b.reset();
    // The chain is: the call removes b, b's sequence is freed, its lambda drops c, and c's own
    // delay goes too, all while the manager is stepping a. The capture is a raw pointer so that
    // the action does not own the node it runs on.
    a->runAction(Sequence::create(CallFunc::create([a = a.get()] { a->removeAllChildren(); })));
    frame(0.1);
    EXPECT_EQ(a->getChildrenCount(), 0u);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, PurgeWithActionsHoldingNodesIsSafe) {
    auto a = runningNode();
    auto held = Node::create();
    held->runAction(DelayTime::create(10));
    held->pushAction(DelayTime::create(10));
    a->runAction(Sequence::create(DelayTime::create(10), CallFunc::create([held] {})));
    held.reset();
    a->removeFromParentAndCleanup(false);
    root.reset();
    // Purging destroys the manager while it still has actions for a and held, and dropping those
    // actions frees held in the middle of it. a outlives the director, and its destruction
    // afterwards must not bring a new one into being.
    Director::purge();
    a.reset();
    EXPECT_FALSE(Director::hasInstance());
}

TEST_F(ActionTest, ActionsRemovedDuringAStepAreNotSteppedAgain) {
    auto first = runningNode();
    auto second = runningNode();
    auto victim = MoveBy::create(1, Vec2(10, 0));
    // The action of first was started earlier and is stepped earlier, so the call stops victim
    // before its turn in the same frame. A step taken from a stale list would move second to 5.
    first->runAction(Sequence::create(CallFunc::create([&] { second->stopAllActions(); })));
    second->runAction(victim);
    frame(0.5);
    EXPECT_EQ(second->getPositionX(), 0);
    EXPECT_FALSE(victim->isRunning());
}

TEST_F(ActionTest, ActionsAddedDuringAStepWaitForTheNextFrame) {
    auto node = runningNode();
    auto late = MoveBy::create(1, Vec2(10, 0));
    // The new action is started from inside a step. It counts as running at once, but its first
    // step comes with the next frame, hence x is 0 and then 5.
    node->runAction(Sequence::create(CallFunc::create([&] { node->runAction(late); })));
    frame(0.5);
    EXPECT_TRUE(late->isRunning());
    EXPECT_EQ(node->getPositionX(), 0);
    frame(0.5);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-9);
}

TEST_F(ActionTest, FaultingActionIsReportedAndDropped) {
    auto node = runningNode();
    auto faulty = std::make_shared<FaultyAction>();
    node->runAction(faulty);
    // Started after the faulty action on the same node, so it moves only if the fault does not end
    // the frame's remaining steps.
    node->runAction(MoveBy::create(1, Vec2(10, 0)));
    frame(0.5);
    // ASSERT rather than EXPECT, because the next line indexes the first entry.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("faulty step"), std::string::npos);
    EXPECT_FALSE(faulty->isRunning());
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-9);
}

// One frame: scheduler first, then actions; the scheduler's time scale applies to both.
TEST_F(ActionTest, DirectorStepsActionsAfterTheSchedulerWithItsTimeScale) {
    auto node = runningNode();
    Log order;
    // An interval of 0 fires on each frame, which puts exactly one "timer" in the log for the
    // single frame below.
    node->schedule([&](double) { order.push_back("timer"); }, 0);
    node->runAction(Sequence::create(CallFunc::create([&] { order.push_back("action"); }),
                                     MoveBy::create(1, Vec2(100, 0))));
    Director::getInstance().getScheduler().setTimeScale(0.5);
    frame(0.5);
    EXPECT_EQ(order, (Log{"timer", "action"}));
    // 0.5 s at a time scale of 0.5 is 0.25 s. The call takes no time, so the move gets the full
    // 0.25 s and reaches 25 of 100.
    EXPECT_NEAR(node->getPositionX(), 25, 1e-9);
    Director::getInstance().getScheduler().setTimeScale(1);
}

// The script-action queue: one after another, each started when its turn
// comes; apart from the running actions.
TEST_F(ActionTest, QueuedActionsRunOneAfterAnother) {
    auto node = runningNode();
    Log log;
    node->pushAction(MoveTo::create(0.5, Vec2(100, 0)));
    node->pushAction(CallFunc::create([&] { log.push_back("called"); }));
    node->pushAction(MoveBy::create(0.4, Vec2(0, 40)));
    EXPECT_EQ(node->getNumberOfQueuedActions(), 3u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    frame(0.2);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-9);
    frame(0.2);
    EXPECT_NEAR(node->getPositionX(), 80, 1e-9);
    frame(0.2);
    EXPECT_EQ(node->getPositionX(), 100);
    // The first move ends at 0.5 s, within the third frame. The 0.1 s left over is not passed on:
    // the call waits for the fourth frame and the next move for the fifth.
    EXPECT_TRUE(log.empty());
    frame(0.2);
    EXPECT_EQ(log, (Log{"called"}));
    node->stopAllActions();  // leaves the queue
    EXPECT_EQ(node->getNumberOfQueuedActions(), 1u);
    frame(0.2);
    // 0.2 s of 0.4 s is half of 40. The move took its start when its turn came, so x stays at the
    // 100 the first move reached.
    EXPECT_NEAR(node->getPositionY(), 20, 1e-9);
    frame(0.2);
    EXPECT_EQ(node->getPosition(), Vec2(100, 40));
    EXPECT_EQ(node->getNumberOfQueuedActions(), 0u);
}

TEST_F(ActionTest, QueuedRemoveWithCleanupDropsTheRestOfTheQueue) {
    auto node = runningNode();
    int calls = 0;
    // The cleanup empties the queue while its first entry is being stepped, so the call behind it
    // must never run, however many frames follow.
    node->pushAction(RemoveSelf::create(true));
    node->pushAction(CallFunc::create([&] { ++calls; }));
    frames(3, 0.1);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getNumberOfQueuedActions(), 0u);
}

TEST_F(ActionTest, QueueOfANodeOutOfTheTreeWaits) {
    auto node = Node::create();
    node->pushAction(MoveBy::create(1, Vec2(10, 0)));
    frame(0.5);
    EXPECT_EQ(node->getPositionX(), 0);
    root->addChild(node);
    frame(0.5);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-9);
    node->stopQueuedActions();
    EXPECT_EQ(node->getNumberOfQueuedActions(), 0u);
}

}  // namespace
}  // namespace platform::testing
