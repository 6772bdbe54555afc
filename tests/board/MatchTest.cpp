#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BubbleSizeMap.h"

namespace boardtest {
namespace {

class MatchTest : public BoardFixture {};

using Cells = std::vector<CellIndex>;

// Marks from a cell already on the board (as a landing does after placing).
struct MarkCase {
    const char* what;
    std::vector<std::string> rows;
    CellIndex from;
    bool matched;
    Cells removed;
    Cells fallen;
};

TEST_F(MatchTest, GroupsAndDrops) {
    const MarkCase cases[] = {
        {"a group of two flags nothing", {"1 1 2 .", ". . . .", ""}, {0, 2}, false, {}, {}},
        {"the walk goes on from every member",
         {"1 1 1 .", "", ""},
         {0, 2},
         true,
         {{0, 2}, {1, 2}, {2, 2}},
         {}},
        {"a plain colour joins its twins",
         {"4 4du 4xin", "", ""},
         {0, 2},
         true,
         {{0, 2}, {1, 2}, {2, 2}},
         {}},
        {"a rainbow on the board joins any group",
         {"3 R 3 .", "", ""},
         {0, 2},
         true,
         {{0, 2}, {1, 2}, {2, 2}},
         {}},
        {"a special stops the walk", {"5 S 5 5", "", ""}, {0, 2}, false, {}, {}},
        {"a cluster held only by the group falls",
         {"2 2 2 .", "1 . . .", "3 . . ."},
         {0, 2},
         true,
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},
         {{0, 0}, {0, 1}}},
        {"a cluster that touches the top row elsewhere stays",
         {"2 2 2 4", ". . 1 .", ". . 1 ."},
         {0, 2},
         true,
         {{0, 2}, {1, 2}, {2, 2}},
         {}},
    };
    for (const MarkCase& c : cases) {
        load(c.rows);
        EXPECT_EQ(board->markSameColor(centre(c.from.column, c.from.row),
                                       at(c.from.column, c.from.row)->color),
                  c.matched)
            << c.what;
        EXPECT_EQ(flagged(), c.removed) << c.what;
        EXPECT_EQ(flagged(true), c.fallen) << c.what;
        for (Bubble* b : board->getNeedRemovedBubble()) {
            if (!b->hang) {
                EXPECT_TRUE(b->samecolor && b->canskill) << c.what;
            } else {
                EXPECT_FALSE(b->samecolor || b->canskill) << c.what;
            }
        }
    }
}

TEST_F(MatchTest, NoMatchingInTheOverState) {
    load({"1 1 1", "", ""});
    host.stateValue = STATE_OVER;
    EXPECT_FALSE(board->markSameColor(centre(0, 2), "10000000.png"));
    EXPECT_TRUE(flagged().empty());
}

TEST_F(MatchTest, GiftsNextToAGroupOfThreeAreKept) {
    const std::string gift = *BubbleConfig::getInstance().getGiftBubble();
    load({"1 1 1 " + gift, "", ""});
    EXPECT_TRUE(board->markSameColor(centre(0, 2), "10000000.png"));
    ASSERT_EQ(board->showGiftContainer.size(), 1u);
    EXPECT_EQ(board->showGiftContainer[0]->color, gift);
    load({"1 1 " + gift, "", ""});
    EXPECT_FALSE(board->markSameColor(centre(0, 2), "10000000.png"));
    EXPECT_TRUE(board->showGiftContainer.empty());
}

TEST_F(MatchTest, AColourCyclingBigBubbleCountsOnceInAGroup) {
    // A big colour-2 bubble anchored at (4, 2) with plain colour-2 bubbles on
    // both sides, two of them touching it.
    Level level = levelOf({". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                           ". . . . . . . .", ". . . . . . . ."});
    level.bubbles.push_back({{4, 2}, "common2_size7.png", BUBBLESIZE_BIG});
    level.bubbles.push_back({{2, 2}, "20000000.png", 0});
    level.bubbles.push_back({{6, 2}, "20000000.png", 0});
    level.bubbles.push_back({{4, 4}, "10000000.png", 0});
    board->loadLevelData(level);
    ASSERT_EQ(board->bigBubbleInGame.size(), 1u);
    EXPECT_EQ(board->batch().getChildrenCount(), 10u);
    EXPECT_TRUE(board->markSameColor(centre(2, 2), "20000000.png"));
    EXPECT_TRUE(board->bigBubbleInGame[0]->removed);
    // Two plain bubbles and one covered cell flagged for the whole big bubble.
    int covered = 0;
    for (Bubble* b : board->getNeedRemovedBubble()) {
        covered += b->kind() == BubbleKind::Empty ? 1 : 0;
    }
    EXPECT_EQ(covered, 1);
    // Its other cells are no longer in the set.
    auto set = board->getBubblesFromMatrix(true);
    for (const auto& [key, b] : *set) {
        EXPECT_NE(b->kind(), BubbleKind::Empty);
    }
}

TEST_F(MatchTest, EverythingFallsAtTheEndOfALevel) {
    Level level = levelOf({"1 2 3 . . .", ". . . . . .", ". . . . . .", ". . . . . ."});
    level.bubbles.push_back({{4, 2}, "ice_size7.png", BUBBLESIZE_BIG});
    board->loadLevelData(level);
    board->removeRemainBubbles();
    auto removed = board->getNeedRemovedBubble();
    // Three bubbles and one cell standing for the big bubble.
    EXPECT_EQ(removed.size(), 4u);
    for (Bubble* b : removed) {
        EXPECT_TRUE(b->hang);
    }
    EXPECT_TRUE(board->bigBubbleInGame[0]->hang);
    host.score = 0;
    board->playBubbleRemoveAnimation(true);
    runFor(1);
    EXPECT_EQ(host.score, 3 * 20 + 100);
    EXPECT_TRUE(board->bigBubbleInGame.empty());
    EXPECT_EQ(board->batch().getChildrenCount(), 0u);
}

}  // namespace
}  // namespace boardtest

namespace boardtest {
namespace {

TEST_F(MatchTest, TheDropIsTheSameForABubbleOffItsCellCentre) {
    // A bubble put beside the grid (as no placement does) makes the drop walk
    // go by cell keys instead of by column and row; the result is the same.
    for (bool offGrid : {false, true}) {
        load({"2 2 2 . . .", "1 . . . . .", "3 . . . . .", ""});
        if (offGrid) {
            platform::Vec2 odd = centre(5, 1) + platform::Vec2(20, 0);
            board->addBubble(odd.x, odd.y, false, "40000000.png");
        }
        EXPECT_TRUE(board->markSameColor(centre(0, 3), "20000000.png"));
        Cells fallen = flagged(true);
        if (offGrid) {
            ASSERT_EQ(fallen.size(), 3u);
            fallen.erase(std::find(fallen.begin(), fallen.end(), CellIndex{5, 1}));
        }
        EXPECT_EQ(fallen, (Cells{{0, 1}, {0, 2}})) << offGrid;
    }
}

TEST_F(MatchTest, HiddenBubblesCountForTheDropButNotForThePlainSet) {
    load({"1 1 1 .", ". . 3 .", ". . 3 .", ""});
    at(2, 2)->setVisible(false);
    board->setDirty();
    EXPECT_EQ(board->getBubblesFromMatrix(true)->size(), 5u);
    // A rebuild that included a hidden bubble leaves the plain set stale.
    EXPECT_TRUE(board->isDirty());
    EXPECT_EQ(board->getBubblesFromMatrix()->size(), 4u);
    EXPECT_FALSE(board->isDirty());
    // The hidden bubble holds (2, 1) up until the group goes; then both fall.
    // Matching goes by the plain set; dropping by the full one.
    EXPECT_TRUE(board->markSameColor(centre(0, 3), "10000000.png"));
    EXPECT_EQ(flagged(true), (Cells{{2, 1}, {2, 2}}));
}

}  // namespace
}  // namespace boardtest
