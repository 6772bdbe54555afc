#include <gtest/gtest.h>

#include <set>

#include "SpecialsFixture.h"

namespace boardtest {
namespace {

class InfectLabelTest : public SpecialsFixture {};

std::vector<std::string> rowsOf(int rows, const std::string& token) {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < 11; ++c) {
            line += (c ? " " : "") + token;
        }
        out.push_back(line);
    }
    return out;
}

TEST_F(InfectLabelTest, AFiftyFirstBubbleGetsALabelOfItsOwn) {
    // Five full rows: 55 infecting bubbles, five more than the labels made.
    load(rowsOf(5, "wuran"));
    ASSERT_EQ(infect().bubbleContainer().size(), 55u);
    std::set<const platform::Node*> labels;
    for (Bubble* b : infect().bubbleContainer()) {
        ASSERT_NE(b->clock, nullptr);
        EXPECT_EQ(clockText(b), "5");
        EXPECT_EQ(b->clock->getParent(), board.get());
        labels.insert(b->clock.get());
    }
    EXPECT_EQ(labels.size(), 55u);
    EXPECT_EQ(infect().labelCount(), 55u);
    // Every one of them counts down.
    countDown(1);
    for (Bubble* b : infect().bubbleContainer()) {
        EXPECT_EQ(clockText(b), "4");
    }
    // The labels made beyond 50 stay and are reused by the next level.
    load(rowsOf(5, "wuran"));
    EXPECT_EQ(infect().labelCount(), 55u);
    EXPECT_EQ(infect().bubbleContainer().size(), 55u);
}

TEST_F(InfectLabelTest, LabelsSitOnTheirCellAndAreFreedByTheNextLevel) {
    load({". wuran . .", ". 2 . .", ""});
    Bubble* b = at(1, 2);
    ASSERT_NE(b->clock, nullptr);
    EXPECT_EQ(b->clock->getPosition(), platform::Vec2(b->oriX, b->oriY));
    EXPECT_EQ(b->clock->getLocalZOrder(), 3);
    platform::Node::Ptr label = b->clock;
    load({". 1 . .", ". 2 . .", ""});
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_TRUE(infect().bubbleContainer().empty());
    // The freed label is the first one handed out again.
    EXPECT_EQ(infect().getClock(), label);
}

TEST_F(InfectLabelTest, ARemovedInfectingBubbleDropsItsLabelAtShotCompletion) {
    load({"1 1 . wuran", "", "", ""});
    Bubble* infecting = at(3, 3);
    platform::Node::Ptr label = infecting->clock;
    ASSERT_NE(label, nullptr);
    // The shot took it (a bomb, a row, a fall: the flag is what counts).
    infecting->removed = true;
    board->setDirty();
    board->shootComplete();
    EXPECT_EQ(infecting->clock, nullptr);
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_TRUE(infect().bubbleContainer().empty());
}

TEST_F(InfectLabelTest, AShakenNeighbourCarriesItsLabelAndBringsItBack) {
    load({"wuran . . .", "", "", ""});
    Bubble* infecting = at(0, 3);
    const platform::Vec2 home(infecting->oriX, infecting->oriY);
    // A 2 lands below it; the label moves away from the lander and back.
    ASSERT_EQ(shoot("2", {0, 2}, {0, 3}), 1);
    runFor(0.1);
    EXPECT_NE(infecting->clock->getPosition(), home);
    runFor(0.5);
    EXPECT_EQ(infecting->clock->getPosition(), home);
}

TEST_F(InfectLabelTest, SettingToMaxAndRemovingAllCoverEveryCountingBubble) {
    load({"wuran wuran . .", "", "", ""});
    countDown(3);
    for (Bubble* b : infect().bubbleContainer()) {
        EXPECT_EQ(clockText(b), "2");
    }
    infect().setClockNumberToMax();
    for (Bubble* b : infect().bubbleContainer()) {
        EXPECT_EQ(clockText(b), "5");
    }
    std::vector<Bubble*> counting = infect().bubbleContainer();
    infect().removeAllBubbleClock();
    EXPECT_TRUE(infect().bubbleContainer().empty());
    for (Bubble* b : counting) {
        EXPECT_EQ(b->clock, nullptr);
    }
    // With no label left nothing counts and nothing turns to stone.
    countDown(6);
    EXPECT_EQ(at(0, 3)->color, picture("infect"));
}

}  // namespace
}  // namespace boardtest
