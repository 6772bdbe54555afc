/*
 * Checks when a gift bubble turns into a special one and which one it becomes. A landing next to a
 * gift puts it into the board's showGiftContainer if a group beside it is removed;
 * GiftBubble::showNewBubble then draws a picture for each waiting gift and empties the container.
 * Since the choice comes from the game's seeded generator, the tests seed it right before the
 * reveal, after load and shoot, and so can predict the result.
 */
#include <gtest/gtest.h>

#include "SpecialsFixture.h"
#include "platform/Random.h"

namespace boardtest {
namespace {

class GiftRevealTest : public SpecialsFixture {};

TEST_F(GiftRevealTest, TheChoicesAreTheSixteenSpecialsInOrder) {
    const BubbleConfig& c = BubbleConfig::getInstance();
    // The order is part of the rule, because a reveal picks by index: six single specials first,
    // then the poisonous and the cure bubbles, which make up the other ten.
    std::vector<std::string> expected = {*c.getStoneBubble(),     *c.getSpikeBubble(),
                                         *c.getLightningBubble(), *c.getSameColorBubble(),
                                         *c.getInfectBubble(),    *c.getBombBubble()};
    expected.insert(expected.end(), c.getPoisonousBubble().begin(), c.getPoisonousBubble().end());
    expected.insert(expected.end(), c.getCureBubble().begin(), c.getCureBubble().end());
    EXPECT_EQ(GiftBubble::getChangeColors(), expected);
    EXPECT_EQ(GiftBubble::getChangeColors().size(), 16u);
}

// Four rows, the top row 3 not shifted: a 1 landing at (1, 2) touches (0, 3)
// and (1, 3); the gift at (2, 3) is next to (1, 3).
struct GiftCase {
    const char* what;
    std::vector<std::string> rows;
    // Whether the shot puts the gift into the container and the reveal changes its picture.
    bool revealed;
};

TEST_F(GiftRevealTest, AGiftNextToARemovedGroupIsRevealedAtShotCompletion) {
    const std::string gift = picture("gift");
    const GiftCase cases[] = {
        {"next to a group of three", {"1 1 " + gift + " .", "", "", ""}, true},
        {"next to a group of two", {"2 1 " + gift + " .", "", "", ""}, false},
        {"two cells away from the group", {"1 1 . " + gift, "", "", ""}, false},
    };
    for (const GiftCase& c : cases) {
        load(c.rows);
        // With 1s at (0, 3) and (1, 3) the lander completes three and the group goes; with a 2 at
        // (0, 3) it makes only a pair, which stays.
        shoot("1", {1, 2}, {0, 3});
        Bubble* b = nullptr;
        // The gift stands in column 2 or 3, depending on the case.
        for (int col = 2; col < 4; ++col) {
            if (Bubble* g = at(col, 3); g && g->kind() == BubbleKind::Gift) {
                b = g;
            }
        }
        ASSERT_NE(b, nullptr) << c.what;
        // The container is filled by the landing itself, before any reveal is asked for.
        EXPECT_EQ(board->showGiftContainer.size(), c.revealed ? 1u : 0u) << c.what;
        // Seeded, the reveal is the choice the game's generator draws next.
        platform::seedRandom(11);
        const std::string expected =
            GiftBubble::getChangeColors()[static_cast<std::size_t>(platform::randomInt(1, 16) - 1)];
        // Seed again, because the prediction above used up the first draw. A draw of 1 to 16 less
        // 1 gives an index from 0 to 15.
        platform::seedRandom(11);
        GiftBubble::showNewBubble(*board);
        EXPECT_TRUE(board->showGiftContainer.empty()) << c.what;
        EXPECT_EQ(b->color, c.revealed ? expected : gift) << c.what;
        EXPECT_FALSE(b->removed) << c.what;
    }
}

TEST_F(GiftRevealTest, AGiftThatBecomesInfectingShowsItsCountdown) {
    const std::string gift = picture("gift");
    // The first seed whose draw is the infecting bubble.
    const auto& choices = GiftBubble::getChangeColors();
    std::uint64_t seed = 1;
    for (;; ++seed) {
        platform::seedRandom(seed);
        if (choices[static_cast<std::size_t>(platform::randomInt(1, 16) - 1)] ==
            picture("infect")) {
            break;
        }
        // Ends the search with a failure instead of looping on if no seed below 1000 gives the
        // infecting bubble.
        ASSERT_LT(seed, 1000u);
    }
    load({"1 1 " + gift + " .", "", "", ""});
    shoot("1", {1, 2}, {0, 3});
    // Seed only after the landing, so that nothing drawn by load or shoot can shift the reveal.
    platform::seedRandom(seed);
    GiftBubble::showNewBubble(*board);
    Bubble* b = at(2, 3);
    EXPECT_EQ(b->color, picture("infect"));
    EXPECT_EQ(clockText(b), "5");
    // The revealed bubble has joined the countdown like one loaded with the level.
    EXPECT_EQ(infect().bubbleContainer(), std::vector<Bubble*>{b});
}

TEST_F(GiftRevealTest, SeededRunsRevealTheSameGifts) {
    const std::string gift = picture("gift");
    auto reveal = [&](std::uint64_t seed) {
        // A fresh level for every call, since a revealed gift is no longer a gift.
        load({"1 1 " + gift + " .", "", "", ""});
        shoot("1", {1, 2}, {0, 3});
        platform::seedRandom(seed);
        GiftBubble::showNewBubble(*board);
        return at(2, 3)->color;
    };
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const std::string first = reveal(seed);
        EXPECT_EQ(reveal(seed), first) << "seed " << seed;
        seen.insert(first);
    }
    // More than three results from twelve seeds show that the seed really steers the choice.
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(GiftRevealTest, AGiftThatFellWithTheGroupIsNotRevealed) {
    const std::string gift = picture("gift");
    // The gift at (2, 2) hangs from (1, 3) only, and falls with the group.
    load({"1 1 . .", ". . " + gift + " .", "", ""});
    Bubble* b = at(2, 2);
    ASSERT_NE(b, nullptr);
    shoot("1", {1, 2}, {0, 3});
    // The gift also touches the lander at (1, 2), so being next to the group is not enough: a
    // bubble that falls keeps its picture and gets no label.
    ASSERT_TRUE(b->hang);
    GiftBubble::showNewBubble(*board);
    EXPECT_EQ(b->color, gift);
    EXPECT_EQ(b->clock, nullptr);
}

}  // namespace
}  // namespace boardtest
