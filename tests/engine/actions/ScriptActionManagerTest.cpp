// The script player of the action data: what it queues, in which order and
// when, and the sequences it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionOperatorFixture.h"
#include "engine/layout/LayoutInfo.h"
#include "platform/Actions.h"

namespace {

using platform::Vec2;

class ScriptActionManagerTest : public ActionOperatorFixture {
protected:
    void SetUp() override {
        ActionOperatorFixture::SetUp();
        writeActionData(json::array({
            sequence(1, "walk",
                     json::array({
                         {{"type", "MoveTo"}, {"time", 0.2}, {"MoveToX", 10}, {"MoveToY", 20}},
                         {{"type", "DelayTime"}, {"time", 0.1}},
                         {{"type", "ScaleTo"}, {"time", 0.2}, {"ScaleXTo", 2}, {"ScaleYTo", 3}},
                     })),
            sequence(2, "vanish", json::array({{{"type", "RemoveSelf"}, {"CleanUp", true}}})),
            sequence(3, "looping", json::array({{{"type", "DelayTime"}, {"time", 0.1}}}), true),
            sequence(4, "unknown", json::array({{{"type", "DelayTime"}, {"time", 0.1}}})),
        }));
    }
};

TEST_F(ScriptActionManagerTest, QueuesTheStepsInOrderAfterTheDelay) {
    auto node = runningNode();
    LayoutInfo::of(*node).originalX = 0.5;
    LayoutInfo::of(*node).originalY = 0.5;
    node->setScale(0.5);
    std::vector<std::string> events;
    ASSERT_TRUE(script::ActionManager::playActionByName(node, "walk", 0.2,
                                                        [&] { events.push_back("done"); }));
    // delay, move, delay, scale, call
    EXPECT_EQ(node->getNumberOfQueuedActions(), 5u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    frames(2, 0.1);  // the delay
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    frames(2, 0.1);  // the move
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    frame(0.1);  // the wait
    EXPECT_DOUBLE_EQ(node->getScaleX(), 0.5);
    frame(0.1);
    EXPECT_NEAR(node->getScaleX(), 0.75, 1e-9);
    EXPECT_NEAR(node->getScaleY(), 1.0, 1e-9);
    frame(0.1);
    EXPECT_NEAR(node->getScaleX(), 1.0, 1e-9);
    EXPECT_NEAR(node->getScaleY(), 1.5, 1e-9);
    EXPECT_TRUE(events.empty());
    frame(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
    EXPECT_EQ(node->getNumberOfQueuedActions(), 0u);
}

TEST_F(ScriptActionManagerTest, RemoveSelfDetaches) {
    auto node = runningNode();
    bool called = false;
    ASSERT_TRUE(script::ActionManager::directPlayAction(
        node, {{"ActionSequenceId", 2}, {"delayPlayTime", 0}}, [&] { called = true; }));
    frame();
    EXPECT_EQ(node->getParent(), nullptr);
    frames(2);
    EXPECT_FALSE(called);  // the cleanup dropped the rest of the queue
}

TEST_F(ScriptActionManagerTest, UnsupportedSequencesQueueNothing) {
    json unsupported[] = {
        {{"type", "RotateTo"}, {"time", 0.1}, {"angle", 10}},
        {{"type", "RotateBy"}, {"time", 0.1}, {"angle", 10}},
        {{"type", "MoveBy"}, {"time", 0.1}, {"MoveByX", 1}, {"MoveByY", 1}},
        {{"type", "ScaleBy"}, {"time", 0.1}, {"ScaleBy", 2}},
        {{"type", "FadeIn"}, {"time", 0.1}},
        {{"type", "FadeOut"}, {"time", 0.1}},
        {{"type", "FadeTo"}, {"time", 0.1}, {"FadeTo", 1}},
        {{"type", "TintTo"}, {"time", 0.1}, {"TintTo", 1}},
        {{"type", "TintBy"}, {"time", 0.1}, {"TintByR", 1}, {"TintByG", 1}, {"TintByB", 1}},
        {{"type", "FlipX"}, {"FlipX", true}},
        {{"type", "FlipY"}, {"FlipY", true}},
        {{"type", "Place"}, {"PlaceX", 1}, {"PlaceY", 1}},
        {{"type", "Show"}},
        {{"type", "Hide"}},
        {{"type", "ToggleVisibility"}},
        {{"type", "MoveIn"}, {"MoveInTime", 0.1}, {"MoveInDirection", "up"}},
        {{"type", "MoveOut"}, {"MoveOutTime", 0.1}, {"MoveOutDirection", "up"}},
    };
    json sequences = json::array();
    for (size_t i = 0; i < std::size(unsupported); ++i) {
        // A supported step first: the refusal still queues nothing.
        sequences.push_back(
            sequence(100 + static_cast<int>(i), "bad" + std::to_string(i),
                     json::array({{{"type", "DelayTime"}, {"time", 0.1}}, unsupported[i]})));
    }
    script::ActionManager::lazyLoad();
    script::ActionManager::createSequence(sequences);
    for (size_t i = 0; i < std::size(unsupported); ++i) {
        const std::string type = unsupported[i]["type"];
        SCOPED_TRACE(type);
        auto node = runningNode();
        EXPECT_FALSE(script::ActionManager::playActionByName(node, "bad" + std::to_string(i)));
        EXPECT_EQ(node->getNumberOfQueuedActions(), 0u);
        EXPECT_TRUE(logged("step kind " + type + " of bad" + std::to_string(i)));
        EXPECT_TRUE(logged("is not supported"));
    }

    auto node = runningNode();
    EXPECT_FALSE(script::ActionManager::playActionByName(node, "looping"));
    EXPECT_TRUE(logged("loop of looping"));
    EXPECT_FALSE(script::ActionManager::playActionByName(node, "nosuch"));
    EXPECT_EQ(node->getNumberOfQueuedActions(), 0u);
}

TEST_F(ScriptActionManagerTest, OwnRegistriesAndLookUps) {
    auto node = runningNode();
    EXPECT_FALSE(script::ActionManager::SequenceIsLoaded());
    EXPECT_TRUE(script::ActionManager::directPlayAction(
        node, {{"ActionSequenceId", "4"}, {"delayPlayTime", 0}}));
    EXPECT_TRUE(script::ActionManager::SequenceIsLoaded());
    EXPECT_FALSE(ActionOperator::SequenceIsLoaded());  // the other player reads on its own
    EXPECT_EQ(script::ActionManager::NamedActionSequence().count("unknown"), 0u);
    EXPECT_EQ(script::ActionManager::ActionSequence().size(), 4u);
}

// stopAction stops the node's timed actions and leaves its script queue.
TEST_F(ScriptActionManagerTest, StopActionLeavesTheQueue) {
    auto layoutRoot = parseJson("script.json", rootWith(json::array({
                                                   {{"type", "Node"},
                                                    {"id", 7},
                                                    {"parent", 1},
                                                    {"name", "walker"},
                                                    {"width", 10},
                                                    {"height", 10}},
                                               })));
    ASSERT_NE(layoutRoot, nullptr);
    root->addChild(layoutRoot);
    auto walker = ObjectCreator::getObjectByName("walker");
    ASSERT_TRUE(script::ActionManager::playAction(
        {{"id", 7}, {"ActionSequenceName", "walk"}, {"delayPlayTime", 0}}));
    walker->runAction(platform::RotateBy::create(1, 90));
    frame(0.1);
    script::ActionManager::stopAction({{"id", 7}});
    EXPECT_EQ(walker->getNumberOfRunningActions(), 0u);
    frame(0.1);
    EXPECT_EQ(walker->getPosition(), Vec2(10, 20));
}

}  // namespace
