// A play on a node outside the running scene (a detached dialog, a layout
// root not yet shown) waits until the node enters and starts then, while the
// node's own enter and exit handling goes on as before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionOperatorFixture.h"
#include "platform/Actions.h"

namespace {

using platform::Node;
using platform::NodeEvent;
using platform::Vec2;

// A node class with its own enter and exit work, as dialogs and buttons have.
class EnterCountingNode : public Node {
public:
    void onEnter() override {
        Node::onEnter();
        ++enters;
    }
    void onExit() override {
        Node::onExit();
        ++exits;
    }
    int enters = 0;
    int exits = 0;
};

class ActionOperatorHeldPlayTest : public ActionOperatorFixture {
protected:
    void SetUp() override {
        ActionOperatorFixture::SetUp();
        writeActionData(json::array({
            sequence(1, "slide",
                     json::array(
                         {{{"type", "MoveTo"}, {"time", 0.5}, {"MoveToX", 100}, {"MoveToY", 0}}})),
            sequence(2, "tagged", json::array({{{"type", "Place"}, {"PlaceX", 9}, {"PlaceY", 9}}})),
        }));
    }
};

TEST_F(ActionOperatorHeldPlayTest, StartsOnlyOnceTheNodeEnters) {
    auto node = std::make_shared<EnterCountingNode>();
    std::vector<std::string> events;
    node->setNodeEventHandler([&](NodeEvent e) {
        events.push_back(e == NodeEvent::Enter  ? "enter"
                         : e == NodeEvent::Exit ? "exit"
                                                : "cleanup");
    });
    bool finished = false;
    play(node, "slide", 0, [&] { finished = true; });
    run(1.0);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_FALSE(finished);

    root->addChild(node);
    run(0.25);
    EXPECT_GT(node->getPositionX(), 0);
    run(0.3);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 100);
    EXPECT_TRUE(finished);

    // The node's own handling saw every event, the later ones too.
    node->removeFromParentAndCleanup(false);
    root->addChild(node);
    EXPECT_EQ(node->enters, 2);
    EXPECT_EQ(node->exits, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit", "enter"}));
}

// A detached dialog whose parent is not running yet: the play waits for the
// whole tree to enter.
TEST_F(ActionOperatorHeldPlayTest, ANodeUnderAnIdleParentWaitsToo) {
    auto holder = Node::create();
    auto node = Node::create();
    holder->addChild(node);
    play(node, "slide");
    run(0.6);
    EXPECT_EQ(node->getPositionX(), 0);
    root->addChild(holder);
    run(0.6);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 100);
}

// The delay of a held play counts from the entry.
TEST_F(ActionOperatorHeldPlayTest, DelayCountsFromTheEntry) {
    auto node = Node::create();
    play(node, "tagged", 0.3);
    run(1.0);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    root->addChild(node);
    run(0.2);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    run(0.2);
    EXPECT_EQ(node->getPosition(), Vec2(9, 9));
}

// A later play replaces a held one, whether it is held too or comes after
// the node entered.
TEST_F(ActionOperatorHeldPlayTest, LaterPlayReplacesTheHeldOne) {
    auto heldTwice = Node::create();
    play(heldTwice, "slide");
    play(heldTwice, "tagged");
    root->addChild(heldTwice);
    run(0.6);
    EXPECT_EQ(heldTwice->getPosition(), Vec2(9, 9));

    auto playedAfterEntry = Node::create();
    bool slideFinished = false;
    play(playedAfterEntry, "slide", 0, [&] { slideFinished = true; });
    root->addChild(playedAfterEntry);
    play(playedAfterEntry, "tagged");
    run(0.6);
    EXPECT_EQ(playedAfterEntry->getPosition(), Vec2(9, 9));
    EXPECT_FALSE(slideFinished);
}

// Actions that the code starts right after attaching keep running beside
// the held sequence.
TEST_F(ActionOperatorHeldPlayTest, ActionsStartedAfterEntryKeepRunning) {
    auto node = Node::create();
    play(node, "slide");
    root->addChild(node);
    node->runAction(platform::RotateBy::create(0.5, 90));
    run(0.6);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 100);
    EXPECT_DOUBLE_EQ(node->getRotation(), 90);
}

// A layout's root has no parent when its file is built: its sequence starts
// when the root is shown.
TEST_F(ActionOperatorHeldPlayTest, LayoutRootPlaysWhenShown) {
    ActionOperator::install();
    json layout = rootWith(json::array());
    layout["ActionSequenceId"] = 1;
    layout["delayPlayTime"] = 0;
    auto layoutRoot = parseJson("rootplay.json", layout);
    ASSERT_NE(layoutRoot, nullptr);
    run(0.6);
    EXPECT_EQ(layoutRoot->getPositionX(), 0);
    root->addChild(layoutRoot);
    run(0.6);
    EXPECT_DOUBLE_EQ(layoutRoot->getPositionX(), 100);
}

// The held play stops the node's other actions when the node enters, not
// when the play was asked: an action started on the detached node after the
// play is stopped at the entry too.
TEST_F(ActionOperatorHeldPlayTest, TheHeldPlayStopsOtherActionsWhenTheNodeEnters) {
    auto node = Node::create();
    play(node, "slide");
    node->runAction(platform::RotateBy::create(0.5, 90));
    run(0.6);  // detached: nothing runs
    EXPECT_EQ(node->getRotation(), 0);
    root->addChild(node);
    run(0.6);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getRotation(), 0);
}

// An id that names no sequence plays nothing: no fall-back to the request's
// name, and the node's running actions go on.
TEST_F(ActionOperatorHeldPlayTest, AnIdThatNamesNoSequencePlaysNothing) {
    auto node = runningNode();
    node->runAction(platform::RotateBy::create(0.5, 90));
    bool finished = false;
    ActionOperator::directPlayAction(
        node, {{"ActionSequenceId", 99}, {"ActionSequenceName", "slide"}, {"delayPlayTime", 0}},
        platform::CallFunc::create([&] { finished = true; }));
    run(0.6);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_DOUBLE_EQ(node->getRotation(), 90);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(logged("no action sequence of id 99; nothing played"));
}

}  // namespace
