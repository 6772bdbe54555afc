/*
 * Checks the countdown of infecting bubbles: each starts at 5, loses one per shot and at 0 infects
 * a neighbour in the row below, then turns to stone. A plain neighbour becomes a new infecting
 * bubble with its own count, whereas a honey bubble is reported to infectHost, whose infected flag
 * halts all counts until it is cleared. Tests load a level, run countDown for a number of shots
 * and read pictures and label texts. Where two neighbours qualify, the side is drawn from the
 * seeded generator, so the seed must be set just before the fifth count.
 */
#include <gtest/gtest.h>

#include "SpecialsFixture.h"
#include "engine/core/EventCenter.h"
#include "platform/Random.h"

namespace boardtest {
namespace {

class InfectCountdownTest : public SpecialsFixture {};

// Three rows; the top row is row 2 (shifted), so the infecting bubble at
// (1, 2) has (0, 1) below left and (1, 1) below right.
struct SpreadCase {
    // Printed with each failed check, to tell the cases apart.
    const char* what;
    std::vector<std::string> rows;
    // The pictures of (0, 1) and (1, 1) after five shots; "either" lets the
    // draw choose one of two plain bubbles.
    std::string left, right;
    // When set, left and right are not compared; exactly one of the two cells must be infected.
    bool either;
    // Honey takes the infected picture but no count of its own; the host flag and its honey list
    // record it instead.
    bool honeyInfected;
};

TEST_F(InfectCountdownTest, FiveShotsInfectALowerNeighbourAndTurnToStone) {
    const std::string infectPic = picture("infect");
    const std::string stone = picture("stone");
    const SpreadCase cases[] = {
        {"two plain bubbles below: one of them",
         {". wuran . .", "1 2 . .", ""},
         "",
         "",
         true,
         false},
        {"lower left empty: always lower right",
         {". wuran . .", ". 2 . .", ""},
         "",
         infectPic,
         false,
         false},
        {"lower left a stone: the plain one lower right",
         {". wuran . .", "120000000.png 3 . .", ""},
         stone,
         infectPic,
         false,
         false},
        {"stone and spike below: nothing is infected",
         {". wuran . .", "120000000.png S . .", ""},
         stone,
         picture("S"),
         false,
         false},
        {"a poison twin is infected like a plain bubble",
         {". wuran . .", ". 4du . .", ""},
         "",
         infectPic,
         false,
         false},
        {"a cure twin is infected like a plain bubble",
         {". wuran . .", "5xin . . .", ""},
         infectPic,
         "",
         false,
         false},
        {"a honey bubble becomes infected honey, without a label",
         {". wuran . .", "H . . .", ""},
         picture("infectHoney"),
         "",
         false,
         true},
    };
    for (const SpreadCase& c : cases) {
        // Reset for each case, because an infected flag left over would make the next countdown
        // stand still.
        infectHost = {};
        load(c.rows);
        Bubble* source = at(1, 2);
        ASSERT_NE(source, nullptr) << c.what;
        EXPECT_EQ(clockText(source), "5") << c.what;
        // Four shots take the label from 5 to 1 with the picture unchanged; the fifth reaches 0
        // and does the infecting.
        countDown(4);
        EXPECT_EQ(clockText(source), "1") << c.what;
        EXPECT_EQ(source->color, infectPic) << c.what;
        countDown(1);
        EXPECT_EQ(source->color, stone) << c.what;
        EXPECT_EQ(source->clock, nullptr) << c.what;
        Bubble* left = at(0, 1);
        Bubble* right = at(1, 1);
        if (c.either) {
            // Each comparison adds 0 or 1, so a sum of 1 rules out both an infection of both sides
            // and none at all.
            const int infected = (left->color == infectPic) + (right->color == infectPic);
            EXPECT_EQ(infected, 1) << c.what;
            Bubble* newOne = left->color == infectPic ? left : right;
            EXPECT_EQ(clockText(newOne), "5") << c.what;
        } else {
            // An empty cell has no bubble and is compared as an empty string, which is how the
            // cases write it.
            EXPECT_EQ(left ? left->color : "", c.left) << c.what;
            EXPECT_EQ(right ? right->color : "", c.right) << c.what;
            for (Bubble* b : {left, right}) {
                if (b && b->color == infectPic) {
                    // A newly infected bubble shows the full 5: the shot that created it does not
                    // count for it.
                    EXPECT_EQ(clockText(b), "5") << c.what;
                } else if (b) {
                    EXPECT_EQ(b->clock, nullptr) << c.what;
                }
            }
        }
        EXPECT_EQ(infectHost.infected, c.honeyInfected) << c.what;
        EXPECT_EQ(infectHost.honey.size(), c.honeyInfected ? 1u : 0u) << c.what;
    }
}

TEST_F(InfectCountdownTest, TheNewInfectingBubbleCountsOnAndSpreadsFurther) {
    load({". wuran . .", ". 2 . .", ". 3 . .", ""});
    // Four rows: the top row 3 is not shifted, so (1, 3) has (1, 2) below
    // left and the empty (2, 2) below right.
    Bubble* source = at(1, 3);
    ASSERT_NE(source, nullptr);
    countDown(5);
    Bubble* second = at(1, 2);
    ASSERT_EQ(second->color, picture("infect"));
    // The first bubble has left the list on turning to stone, so only the new one goes on
    // counting.
    EXPECT_EQ(infect().bubbleContainer(), std::vector<Bubble*>{second});
    // The second bubble needs five whole shots of its own, ten since the level was loaded.
    countDown(5);
    EXPECT_EQ(second->color, picture("stone"));
    // (1, 2) is even: below are (0, 1) and (1, 1), the latter holds the 3.
    EXPECT_EQ(at(1, 1)->color, picture("infect"));
    EXPECT_EQ(clockText(at(1, 1)), "5");
}

TEST_F(InfectCountdownTest, AHoneyInfectionStopsTheOthersUntilItIsCancelled) {
    // Both infecting bubbles reach 0 together; the first infects the honey.
    load({". wuran wuran . .", "H H . . .", ""});
    Bubble* first = at(1, 2);
    Bubble* second = at(2, 2);
    countDown(5);
    EXPECT_TRUE(infectHost.infected);
    EXPECT_EQ(first->color, picture("stone"));
    EXPECT_EQ(second->color, picture("infect"));
    // Its count ran out in the same shot, but after the honey was infected it neither infects nor
    // turns to stone; it waits at 0.
    EXPECT_EQ(clockText(second), "0");
    // While the honey waits for the player the countdown stands still.
    countDown(3);
    EXPECT_EQ(clockText(second), "0");
    EXPECT_EQ(second->color, picture("infect"));
    // Cancelling puts every count back to 5.
    infectHost.infected = false;
    infect().setClockNumberToMax();
    EXPECT_EQ(clockText(second), "5");
    // Counting resumes from the restored 5, not from the 0 at which the bubble had waited.
    countDown(1);
    EXPECT_EQ(clockText(second), "4");
}

TEST_F(InfectCountdownTest, ABubbleRemovedInTheShotThatEndsItsCountStillInfects) {
    load({". wuran . .", ". 2 . .", ""});
    Bubble* source = at(1, 2);
    countDown(4);
    // Flagged while the label shows 1, as if the shot that ends the count had also taken the
    // bubble. The last step must still run: (1, 1) is infected and the source becomes stone.
    source->removed = true;
    board->setDirty();
    countDown(1);
    EXPECT_EQ(at(1, 1)->color, picture("infect"));
    EXPECT_EQ(source->color, picture("stone"));
}

TEST_F(InfectCountdownTest, TheSideIsDrawnFromTheGamesSeededGenerator) {
    int lefts = 0, rights = 0;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        load({". wuran . .", "1 2 . .", ""});
        // Four counts first, so that the seeded fifth is the only one that infects.
        countDown(4);
        platform::seedRandom(seed);
        countDown(1);
        // Same seed again, to repeat the number the infection drew.
        platform::seedRandom(seed);
        // An even number picks the lower left, an odd one the lower right. Drawing 4 would infect
        // (0, 1), drawing 7 would infect (1, 1).
        const bool expectLeft = platform::randomInt(1, 99999) % 2 == 0;
        const bool wentLeft = at(0, 1)->color == picture("infect");
        EXPECT_EQ(wentLeft, expectLeft) << "seed " << seed;
        (wentLeft ? lefts : rights) += 1;
    }
    // Both sides occur, so the draw decides.
    EXPECT_GT(lefts, 0);
    EXPECT_GT(rights, 0);
}

// One posted event has to count as one shot, 5 to 4, without the test calling the countdown
// directly. The event centre and the infect object are set up before the level is loaded and the
// event posted.
TEST_F(InfectCountdownTest, TheEventRunsTheCountdownOfTheBoard) {
    EventCenter::init();
    infect().init(nullptr);
    load({". wuran . .", ". 2 . .", ""});
    EventCenter::postEvent(EventHandler::CHANGE_CLOCK_NUMBER);
    EXPECT_EQ(clockText(at(1, 2)), "4");
}

}  // namespace
}  // namespace boardtest
