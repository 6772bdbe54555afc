// Playing sequences: the finishing action, the delay, looping, stopping the
// node's other actions, finding sequences by id and name, reading the data
// once, and plays started by the layout build.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ActionOperatorFixture.h"
#include "platform/Actions.h"

namespace {

using platform::Node;
using platform::Vec2;

// The four sequences differ in what the tests need: a timed move, a loop, a record whose name is
// the word unknown, and a record with a text id.
class ActionOperatorPlayTest : public ActionOperatorFixture {
protected:
    void SetUp() override {
        ActionOperatorFixture::SetUp();
        // Writing the file loads nothing; the first play reads it. A test can therefore still
        // replace the data before it plays.
        writeActionData(json::array({
            sequence(1, "slide",
                     json::array(
                         {{{"type", "MoveTo"}, {"time", 0.5}, {"MoveToX", 100}, {"MoveToY", 0}}})),
            sequence(2, "spin", json::array({{{"type", "RotateBy"}, {"time", 0.5}, {"angle", 90}}}),
                     true),
            sequence(3, "unknown",
                     json::array({{{"type", "Place"}, {"PlaceX", 7}, {"PlaceY", 7}}})),
            sequence("tag", "tagged",
                     json::array({{{"type", "Place"}, {"PlaceX", 9}, {"PlaceY", 9}}})),
        }));
    }
};

TEST_F(ActionOperatorPlayTest, FinishRunsAfterTheLastStep) {
    auto node = runningNode();
    int calls = 0;
    double xAtCall = -1;
    play(node, "slide", 0, [&] {
        ++calls;
        xAtCall = node->getPositionX();
    });
    run(0.25);
    EXPECT_EQ(calls, 0);
    run(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(xAtCall, 100);
}

// The delay comes on top of the step times: the move spans 0.5 to 1.0 seconds. The checks fall at
// 0.5 (not started), 0.8 (about x = 60) and 1.1 (done).
TEST_F(ActionOperatorPlayTest, DelayWaitsBeforeTheSteps) {
    auto node = runningNode();
    bool finished = false;
    play(node, "slide", 0.5, [&] { finished = true; });
    run(0.5);
    EXPECT_EQ(node->getPositionX(), 0);
    run(0.3);
    EXPECT_GT(node->getPositionX(), 0);
    EXPECT_LT(node->getPositionX(), 100);
    run(0.3);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 100);
    EXPECT_TRUE(finished);
}

TEST_F(ActionOperatorPlayTest, LoopRunsTheFinishAtEveryPass) {
    auto node = runningNode();
    int calls = 0;
    play(node, "spin", 0, [&] { ++calls; });
    // A pass lasts 0.5 seconds, so passes end at 0.5, 1.0 and 1.5; the fourth would end at 2.0,
    // outside the 1.6 seconds run here.
    run(1.6);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionOperatorPlayTest, PlayStopsTheNodesOtherActions) {
    auto node = runningNode();
    bool firstFinished = false;
    play(node, "slide", 0, [&] { firstFinished = true; });
    // Started directly on the node and not through a play, to show that a new play stops such
    // actions as well.
    node->runAction(platform::RotateBy::create(1, 90));
    run(0.1);
    play(node, "tagged");
    // Long enough for both the slide and the rotation to finish if either had survived, so the
    // checks below cannot pass merely because time ran short.
    run(1.0);
    EXPECT_FALSE(firstFinished);
    EXPECT_EQ(node->getPosition(), Vec2(9, 9));
    EXPECT_LT(node->getRotation(), 90);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionOperatorPlayTest, DelayedPlayStopsOthersOnlyWhenTheDelayIsOver) {
    auto node = runningNode();
    play(node, "spin");
    play(node, "tagged", 0.5);
    run(0.4);
    EXPECT_GT(node->getRotation(), 0);  // the loop still turns during the delay
    run(0.2);
    EXPECT_EQ(node->getPosition(), Vec2(9, 9));
    const double stoppedAt = node->getRotation();
    // The spin turns 90 degrees in 0.5 seconds, which is exactly the delay, so one full pass fits
    // before the delayed play stops it.
    EXPECT_NEAR(stoppedAt, 90, 1e-6);  // it turned for the whole delay, then stopped
    run(0.5);
    EXPECT_DOUBLE_EQ(node->getRotation(), stoppedAt);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Every case plays a Place step, so the final position tells which record was found: (7, 7) is id
// 3, (9, 9) is the text id tag, and (0, 0) means that no step ran.
TEST_F(ActionOperatorPlayTest, FindsByIdOrName) {
    struct Case {
        const char* what;
        json request;
        Vec2 expected;
    } cases[] = {
        {"numeric id", {{"ActionSequenceId", 3}, {"delayPlayTime", 0}}, {7, 7}},
        {"id as text", {{"ActionSequenceId", "3"}, {"delayPlayTime", 0}}, {7, 7}},
        {"text id", {{"ActionSequenceId", "tag"}, {"delayPlayTime", 0}}, {9, 9}},
        {"name", {{"ActionSequenceName", "tagged"}, {"delayPlayTime", 0}}, {9, 9}},
        {"id wins",
         {{"ActionSequenceId", 3}, {"ActionSequenceName", "tagged"}, {"delayPlayTime", 0}},
         {7, 7}},
        {"unknown is no name", {{"ActionSequenceName", "unknown"}, {"delayPlayTime", 0}}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = runningNode();
        ActionOperator::directPlayAction(node, c.request);
        frames(2);
        EXPECT_EQ(node->getPosition(), c.expected);
    }
    // The record named unknown is left out of the name table but stays reachable by its id. Ids
    // are keyed as text, which is why 3 and "3" find the same record.
    EXPECT_EQ(ActionOperator::NamedActionSequence().count("unknown"), 0u);
    EXPECT_EQ(ActionOperator::ActionSequence().count("3"), 1u);
}

// A missing sequence plays as an empty one: the caller's flow goes on.
TEST_F(ActionOperatorPlayTest, MissingSequenceStillRunsTheFinish) {
    auto node = runningNode();
    bool finished = false;
    // This holds for a name that is not found. A request with an id that is not found plays
    // nothing at all and does not run the finishing action.
    play(node, "nosuch", 0.2, [&] { finished = true; });
    run(0.3);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(logged("no action sequence of name nosuch"));
}

TEST_F(ActionOperatorPlayTest, DataIsReadOnce) {
    EXPECT_FALSE(ActionOperator::SequenceIsLoaded());
    auto node = runningNode();
    play(node, "tagged");
    EXPECT_TRUE(ActionOperator::SequenceIsLoaded());
    // Once loaded, the tables are not refreshed from disk, so the new file goes unseen: late is
    // not found and tagged is still there.
    writeActionData(json::array({sequence(9, "late", json::array())}));
    play(node, "late");
    EXPECT_TRUE(logged("no action sequence of name late"));
    EXPECT_EQ(ActionOperator::NamedActionSequence().count("tagged"), 1u);
}

TEST_F(ActionOperatorPlayTest, BrokenDataFileIsLoggedAndPlaysNothing) {
    // The first text does not parse at all; the second is valid JSON but an object where an array
    // of records is expected. Both leave the tables empty, and the play then acts as for a missing
    // name.
    const char* contents[] = {"{not json", "{\"an\": \"object\"}"};
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        // Drops what the previous round loaded, so the next play reads the file written below.
        ActionOperator::reset();
        dir.write("actiondata.json", content);
        auto node = runningNode();
        bool finished = false;
        play(node, "slide", 0, [&] { finished = true; });
        frames(2);
        EXPECT_TRUE(finished);
        EXPECT_EQ(node->getPositionX(), 0);
        EXPECT_TRUE(ActionOperator::NamedActionSequence().empty());
    }
}

// The id table and the name table are updated separately. The new record takes over id 1 and adds
// the name other, while slide still leads to the old record. The plain string in the array is
// skipped without stopping the rest.
TEST_F(ActionOperatorPlayTest, CreateSequenceLaterRecordTakesOver) {
    ActionOperator::lazyLoad();
    ActionOperator::createSequence(json::array({
        sequence(1, "other", json::array({{{"type", "Place"}, {"PlaceX", 1}, {"PlaceY", 2}}})),
        "not a record",
    }));
    auto byId = runningNode();
    ActionOperator::directPlayAction(byId, {{"ActionSequenceId", 1}, {"delayPlayTime", 0}});
    auto byOldName = runningNode();
    play(byOldName, "slide");
    run(0.6);
    EXPECT_EQ(byId->getPosition(), Vec2(1, 2));
    EXPECT_EQ(byOldName->getPosition(), Vec2(100, 0));  // the name entry is kept
}

TEST_F(ActionOperatorPlayTest, LayoutRecordsStartTheirSequences) {
    // Must come before the layout is parsed, since the sequences are started during the build.
    ActionOperator::install();
    auto layoutRoot = parseJson("played.json", rootWith(json::array({
                                                   {{"type", "Node"},
                                                    {"id", 2},
                                                    {"parent", 1},
                                                    {"name", "mover"},
                                                    {"width", 10},
                                                    {"height", 10},
                                                    {"ActionSequenceId", 1},
                                                    {"delayPlayTime", 0.2}},
                                                   {{"type", "Node"},
                                                    {"id", 3},
                                                    {"parent", 1},
                                                    {"name", "still"},
                                                    {"width", 10},
                                                    {"height", 10},
                                                    {"ActionSequenceId", "none"},
                                                    {"delayPlayTime", 0}},
                                               })));
    ASSERT_NE(layoutRoot, nullptr);
    auto mover = ObjectCreator::getObjectByName("mover");
    auto still = ObjectCreator::getObjectByName("still");
    ASSERT_NE(mover, nullptr);
    // The parsed root is still detached, so its plays are held until this line. The mover's delay
    // of 0.2 and move of 0.5 seconds count from here and end at 0.7, within the 0.8 run below.
    root->addChild(layoutRoot);
    run(0.8);
    EXPECT_DOUBLE_EQ(mover->getPositionX(), 100);
    // The id none matches no record, so this node gets no action, not even an empty sequence.
    EXPECT_EQ(still->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionOperatorPlayTest, PlayAndStopByPoolId) {
    auto layoutRoot = parseJson("pool.json", rootWith(json::array({
                                                 {{"type", "Node"},
                                                  {"id", 12},
                                                  {"parent", 1},
                                                  {"name", "target"},
                                                  {"width", 10},
                                                  {"height", 10}},
                                             })));
    ASSERT_NE(layoutRoot, nullptr);
    root->addChild(layoutRoot);
    auto target = ObjectCreator::getObjectByName("target");
    // Here id picks the node and ActionSequenceId the sequence. The looping spin is used because
    // it cannot end by itself, so the drop to zero below can come only from stopAction.
    ActionOperator::playAction({{"id", 12}, {"ActionSequenceId", 2}, {"delayPlayTime", 0}});
    run(0.1);
    EXPECT_EQ(target->getNumberOfRunningActions(), 1u);
    ActionOperator::stopAction({{"id", 12}});
    // No frame runs in between: the stop takes effect within the call.
    EXPECT_EQ(target->getNumberOfRunningActions(), 0u);
    ActionOperator::stopAction({{"id", 99}});
    EXPECT_TRUE(logged("ActionOperator.stopAction: no node under id 99"));
}

}  // namespace
