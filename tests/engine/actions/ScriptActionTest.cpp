// The game's own script actions, stepped by hand and through a node's queue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionOperatorFixture.h"
#include "engine/actions/XCallFunc.h"
#include "engine/actions/XDelayTime.h"
#include "engine/actions/XMoveBy.h"
#include "engine/actions/XMoveTo.h"
#include "engine/actions/XRemoveSelf.h"
#include "engine/actions/XScaleTo.h"
#include "engine/layout/LayoutInfo.h"

namespace {

using platform::Vec2;

class ScriptActionTest : public ActionOperatorFixture {};

TEST_F(ScriptActionTest, MoveToReachesTheEndOnTheThirdStep) {
    auto node = runningNode();
    node->setPosition(0, 100);
    auto move = XMoveTo::create(0.5, 100, 0);
    EXPECT_EQ(XMoveTo::type, "customAction");
    move->step(0.2);  // not started: nothing
    EXPECT_EQ(node->getPosition(), Vec2(0, 100));

    move->startWithTarget(node.get());
    const double expected[] = {40, 80, 100};
    for (double x : expected) {
        move->step(0.2);
        EXPECT_NEAR(node->getPositionX(), x, 1e-9);
        EXPECT_NEAR(node->getPositionY(), 100 - x, 1e-9);
        EXPECT_EQ(move->isDone(), x == 100);
    }
}

TEST_F(ScriptActionTest, MoveToTellsWhetherItEndsSoon) {
    auto node = runningNode();
    auto move = XMoveTo::create(1.0, 10, 0);
    move->startWithTarget(node.get());
    move->update(0.7);
    EXPECT_TRUE(move->willCompleteAfter(0.5));
    EXPECT_FALSE(move->willCompleteAfter(0.2));
}

TEST_F(ScriptActionTest, MoveByStepsAFixedAmountAndSnapsToTheEnd) {
    auto node = runningNode();
    node->setPosition(10, 0);
    auto move = XMoveBy::create(-3, 0, 0, 0);
    move->startWithTarget(node.get());
    const double expected[] = {7, 4, 0};
    for (double x : expected) {
        EXPECT_FALSE(move->isDone());
        move->step(5.0);  // the frame's length does not matter
        EXPECT_DOUBLE_EQ(node->getPositionX(), x);
    }
    EXPECT_TRUE(move->isDone());
}

// An axis that arrives first stays on its end while the other goes on.
TEST_F(ScriptActionTest, MoveByAxesArriveApart) {
    auto node = runningNode();
    node->setPosition(0, 0);
    auto move = XMoveBy::create(5, 2, 10, 10);
    move->startWithTarget(node.get());
    int steps = 0;
    while (!move->isDone() && steps < 20) {
        move->step(1.0 / 60);
        ++steps;
        EXPECT_LE(node->getPositionX(), 10);
    }
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_EQ(steps, 5);
}

// Steps that bring the target no nearer the end finish the move where it
// stands, so the queue behind it goes on.
TEST_F(ScriptActionTest, MoveByThatCannotArriveFinishes) {
    const struct {
        const char* name;
        double stepX, stepY;
        int steps;  // until finished
    } cases[] = {
        {"zero step", 0, 0, 1},
        {"step away from the end", 3, 0, 1},
        {"one axis stuck", -2, 0, 3},  // x arrives in two steps, y never moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = runningNode();
        node->setPosition(4, 0);
        auto move = XMoveBy::create(c.stepX, c.stepY, 0, 5);
        move->startWithTarget(node.get());
        int steps = 0;
        while (!move->isDone() && steps < 100) {
            move->step(1.0 / 60);
            ++steps;
        }
        EXPECT_EQ(steps, c.steps);
    }

    // In a node's queue the next action runs.
    auto node = runningNode();
    bool next = false;
    node->pushAction(XMoveBy::create(0, 0, 50, 50));
    node->pushAction(XCallFunc::create([&] { next = true; }));
    frames(3);
    EXPECT_TRUE(next);
}

TEST_F(ScriptActionTest, ScaleToStartsFromTheLayoutScale) {
    auto node = runningNode();
    LayoutInfo::of(*node).originalX = 0.5;
    LayoutInfo::of(*node).originalY = 0.5;
    node->setScale(0.9 * 0.5);  // pressed
    auto scale = XScaleTo::create(1.0, 1.0, 2.0);
    scale->startWithTarget(node.get());
    scale->step(0.5);
    EXPECT_NEAR(node->getScaleX(), 0.75, 1e-9);
    EXPECT_NEAR(node->getScaleY(), 1.25, 1e-9);
    scale->step(0.5);
    EXPECT_TRUE(scale->isDone());
    EXPECT_NEAR(node->getScaleY(), 2.0, 1e-9);
}

TEST_F(ScriptActionTest, DelayAndCallFunc) {
    auto node = runningNode();
    auto delay = XDelayTime::create(0.3);
    delay->startWithTarget(node.get());
    delay->step(0.2);
    EXPECT_FALSE(delay->isDone());
    delay->step(0.1);
    EXPECT_TRUE(delay->isDone());

    int calls = 0;
    auto call = XCallFunc::create([&] { ++calls; });
    call->step(1);
    EXPECT_EQ(calls, 0);
    call->startWithTarget(node.get());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call->isDone());
    call->step(1);
    EXPECT_TRUE(call->isDone());
    EXPECT_EQ(calls, 1);
}

TEST_F(ScriptActionTest, RemoveSelfThroughTheQueue) {
    struct Case {
        bool cleanup;
        size_t queuedAfter;
    } cases[] = {{false, 1}, {true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cleanup);
        auto node = runningNode();
        bool called = false;
        node->pushAction(XRemoveSelf::create(c.cleanup));
        node->pushAction(XCallFunc::create([&] { called = true; }));
        frame();
        EXPECT_EQ(node->getParent(), nullptr);
        // Without cleanup the rest of the queue waits for the node's return.
        EXPECT_EQ(node->getNumberOfQueuedActions(), c.queuedAfter);
        frames(3);
        EXPECT_FALSE(called);
        if (!c.cleanup) {
            root->addChild(node);
            frames(2);
            EXPECT_TRUE(called);
        }
    }
}

TEST_F(ScriptActionTest, QueueRunsActionsOneAfterAnother) {
    auto node = runningNode();
    std::vector<std::string> order;
    node->pushAction(XMoveTo::create(0.2, 10, 0));
    node->pushAction(
        XCallFunc::create([&] { order.push_back("a:" + std::to_string(node->getPositionX())); }));
    node->pushAction(XDelayTime::create(0.2));
    node->pushAction(XCallFunc::create([&] { order.push_back("b"); }));
    frames(2, 0.1);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 10);
    EXPECT_TRUE(order.empty());
    frame(0.1);
    EXPECT_EQ(order.size(), 1u);
    frames(2, 0.1);  // the delay
    EXPECT_EQ(order.size(), 1u);
    frame(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"a:" + std::to_string(10.0), "b"}));
}

}  // namespace
