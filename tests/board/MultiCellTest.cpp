#include <gtest/gtest.h>

#include "MultiCellFixture.h"
#include "board/BubbleSizeMap.h"
#include "engine/core/GameConst.h"

namespace boardtest {
namespace {

class MultiCellTest : public MultiCellFixture {};

// Four rows, the top row 3. A big bubble anchored at (4, 2) covers (3..5, 2),
// (3, 1), (4, 1), (3, 3) and (4, 3); a middle one anchored at (3, 3) covers
// (3, 3), (3, 2) and (4, 2). Either way (3, 2) touches the cell (2, 2), and
// row 2 runs through it.
const std::vector<std::string> kRows = {". 3 2 . . . . 3", ". . . . . . . 3", "", ""};

LevelBubble multiCell(const std::string& name) {
    const bool big = name.find("_size7") != std::string::npos;
    return big ? LevelBubble{{4, 2}, name, BUBBLESIZE_BIG}
               : LevelBubble{{3, 3}, name, BUBBLESIZE_MIDDLE};
}

enum class Shot { LandNextTo, MatchThrough, BombNextTo, LightningRow };

struct KindCase {
    const char* name;
    Shot shot;
    int code;
    int flaggedSingles;  // single bubbles flagged, the lander included
    int hits;            // ice hits after the shot
    bool leaves;         // the multi-cell bubble leaves with one flagged cell
    int singlesScore;
};

// For each kind and size: what a landing next to it, a colour match through
// it and a clearer over it flag, score and leave behind.
TEST_F(MultiCellTest, EachKindUnderLandingMatchAndClearers) {
    const int N = GameConst::NEED_REMOVE_BUBBLE;
    const int C = GameConst::IS_COLLISION;
    const std::vector<KindCase> perKind = {
        // A plain 1 beside it: colour-cycling and task bubbles only hold it;
        // an ice bubble takes a hit and uses the lander up.
        {"common2", Shot::LandNextTo, C, 0, 0, false, 0},
        {"ice", Shot::LandNextTo, N, 1, 1, false, 10},
        {"task", Shot::LandNextTo, C, 0, 0, false, 0},
        // A plain 2 beside it and one more 2: the colour-2 bubble completes
        // the group of three; ice and task bubbles never match.
        {"common2", Shot::MatchThrough, N, 2, 0, true, 20},
        {"ice", Shot::MatchThrough, N, 1, 1, false, 10},
        {"task", Shot::MatchThrough, C, 0, 0, false, 0},
        // A bomb bullet beside it: the blast takes the single bubbles around;
        // an ice bubble takes the landing's hit and the blast's, and breaks.
        {"common2", Shot::BombNextTo, N, 3, 0, false, 30},
        {"ice", Shot::BombNextTo, N, 3, 2, true, 30},
        {"task", Shot::BombNextTo, N, 3, 0, false, 30},
        // A lightning bullet two cells away in its row: one hit for ice.
        {"common2", Shot::LightningRow, N, 2, 0, false, 20},
        {"ice", Shot::LightningRow, N, 2, 1, false, 20},
        {"task", Shot::LightningRow, N, 2, 0, false, 20},
    };
    for (const char* size : {"_size7.png", "_size3.png"}) {
        for (const KindCase& c : perKind) {
            const std::string name = std::string(c.name) + size;
            SCOPED_TRACE(name + " shot " + std::to_string(static_cast<int>(c.shot)));
            loadWith(kRows, {multiCell(name)});
            DifferentSizeBubble::Ptr big = onlyBig();
            ASSERT_TRUE(big);
            const int cells = static_cast<int>(big->samllBubbles.size());
            const int bigScore = big->size == BUBBLESIZE_BIG ? 100 : 50;
            host.score = 0;
            std::optional<int> code;
            switch (c.shot) {
                case Shot::LandNextTo:
                    code = shoot("1", {2, 2}, {2, 3});
                    break;
                case Shot::MatchThrough:
                    code = shoot("2", {2, 2}, {2, 3});
                    break;
                case Shot::BombNextTo:
                    code = shoot("zhadan", {2, 2}, {2, 3});
                    break;
                case Shot::LightningRow:
                    code = shoot("shandian", {1, 2}, {1, 3});
                    break;
            }
            EXPECT_EQ(code, c.code);
            int singles = 0;
            for (Bubble* b : board->getNeedRemovedBubble()) {
                singles += b->kind() == BubbleKind::Empty ? 0 : 1;
            }
            EXPECT_EQ(singles, c.flaggedSingles);
            EXPECT_EQ(big->hitCount, c.hits);
            EXPECT_EQ(big->removed, c.leaves);
            EXPECT_EQ(flaggedCells(*big), c.leaves ? 1 : 0);
            removeFlagged();
            EXPECT_EQ(host.score, c.singlesScore + (c.leaves ? bigScore : 0));
            EXPECT_EQ(board->bigBubbleInGame.size(), c.leaves ? 0u : 1u);
            EXPECT_EQ(coveredCellsOnBoard(), c.leaves ? 0 : cells);
            EXPECT_EQ(big->canUse, c.leaves);
            if (c.hits == 1) {
                EXPECT_EQ(big->shownPicture,
                          std::string("ice") + (big->size == BUBBLESIZE_BIG ? "_size7broken.png"
                                                                            : "_size3broken.png"));
                EXPECT_EQ(big->color, name);
            }
        }
    }
}

TEST_F(MultiCellTest, ColourCyclingBubblesStepAfterEveryShot) {
    struct Step {
        const char* from;
        const char* to;
    };
    const Step steps[] = {
        {"common5_size7.png", "common1_size7.png"}, {"common2_size7.png", "common3_size7.png"},
        {"common4_size3.png", "common5_size3.png"}, {"common5_size3.png", "common1_size3.png"},
        {"ice_size7.png", "ice_size7.png"},         {"task_size3.png", "task_size3.png"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        loadWith(kRows, {multiCell(s.from)});
        DifferentSizeBubble::Ptr big = onlyBig();
        ASSERT_TRUE(big);
        const bool cycles = std::string(s.from) != s.to;
        EXPECT_EQ(DifferentSizeBubble::hasChangeColorBubbleInGame(*board), cycles);
        DifferentSizeBubble::changeBubbleColor(*board);
        EXPECT_EQ(big->color, s.to);
        EXPECT_EQ(big->shownPicture, s.to);
        // Its size on the board does not change with the picture.
        EXPECT_DOUBLE_EQ(big->getContentSize().width * big->getScaleX(), big->size * kW);
    }
    // A bubble already flagged to leave neither steps nor counts.
    loadWith(kRows, {multiCell("common2_size7.png")});
    DifferentSizeBubble::Ptr big = onlyBig();
    ASSERT_TRUE(big->markRemoved(nullptr));
    EXPECT_FALSE(DifferentSizeBubble::hasChangeColorBubbleInGame(*board));
    DifferentSizeBubble::changeBubbleColor(*board);
    EXPECT_EQ(big->color, "common2_size7.png");
}

TEST_F(MultiCellTest, ARainbowBulletTakesTheColourOfAColourCyclingBubble) {
    struct RainbowCase {
        const char* big;
        int code;
        const char* landedAs;
        int combo;
    };
    const RainbowCase cases[] = {
        // Lands as colour 3 and matches with the bubble it touched.
        {"common3_size7.png", GameConst::NEED_REMOVE_BUBBLE, "30000000.png", 1},
        // Stays a rainbow, vanishes before matching; the ice takes a hit.
        {"ice_size7.png", GameConst::NEED_REMOVE_BUBBLE, "9.png", 0},
        {"task_size7.png", GameConst::NEED_REMOVE_BUBBLE, "9.png", 0},
    };
    for (const RainbowCase& c : cases) {
        SCOPED_TRACE(c.big);
        // A plain 3 above the landing cell makes a group with the big bubble.
        loadWith({". . 3 . . . . 3", ". . . . . . . 3", "", ""}, {multiCell(c.big)});
        board->combo = 0;
        EXPECT_EQ(shoot("R", {2, 2}, {3, 2}), c.code);
        EXPECT_EQ(board->combo, c.combo);
        Bubble* landed = placedAt({2, 2});
        ASSERT_NE(landed, nullptr);
        EXPECT_EQ(landed->color, c.landedAs);
        EXPECT_TRUE(landed->removed);
    }
}

TEST_F(MultiCellTest, TheSameColourSweepTakesABubbleOnceWithOneCell) {
    loadWith(kRows, {multiCell("common2_size7.png")});
    DifferentSizeBubble::Ptr big = onlyBig();
    DifferentSizeBubble::removeSameColorBigBubble(std::nullopt, *board);
    DifferentSizeBubble::removeSameColorBigBubble("30000000.png", *board);
    EXPECT_FALSE(big->removed);
    DifferentSizeBubble::removeSameColorBigBubble("20000000.png", *board);
    EXPECT_TRUE(big->removed);
    EXPECT_EQ(flaggedCells(*big), 1);
    EXPECT_TRUE(big->samllBubbles.front()->removed);
    // Once flagged, a second sweep or a match flags no further cell.
    DifferentSizeBubble::removeSameColorBigBubble("20000000.png", *board);
    EXPECT_FALSE(big->markRemoved(big->samllBubbles.back().get()));
    EXPECT_EQ(flaggedCells(*big), 1);
    host.score = 0;
    removeFlagged();
    EXPECT_EQ(host.score, 100);
    EXPECT_TRUE(big->canUse);
}

TEST_F(MultiCellTest, ABubbleBackInItsPoolIgnoresStateChanges) {
    loadWith(kRows, {multiCell("ice_size7.png")});
    DifferentSizeBubble::Ptr big = onlyBig();
    Bubble* cell = big->samllBubbles.front().get();
    // Two hits break it; its removal hands it and its cells back.
    big->hitBySpecialBullet(*cell, *board);
    big->hitBySpecialBullet(*cell, *board);
    ASSERT_TRUE(big->removed);
    const std::size_t freeCells = board->getBubblePoolSize();
    removeFlagged();
    ASSERT_TRUE(big->canUse);
    EXPECT_EQ(board->getBubblePoolSize(), freeCells + 7);
    EXPECT_FALSE(big->isOnBoard());
    // Late calls (a shake's end, a stale cell, a sweep) change nothing.
    big->setBubbleRemoveState(true);
    big->setBubbleHangState(true);
    EXPECT_FALSE(big->removed);
    EXPECT_FALSE(big->hang);
    big->hitBySpecialBullet(*cell, *board);
    big->changIceBubbleState();
    big->playShakeAnimation(true, 0, 0);
    EXPECT_EQ(big->hitCount, 0);
    EXPECT_FALSE(big->markRemoved(nullptr));
    EXPECT_FALSE(big->removed);
    EXPECT_EQ(big->getNumberOfRunningActions(), 0u);
    // A score step arriving late scores nothing and gives nothing back twice.
    host.score = 0;
    DifferentSizeBubble::playBubbleScoreAnimation(*big, false, *board);
    EXPECT_EQ(host.score, 0);
    EXPECT_EQ(board->getBubblePoolSize(), freeCells + 7);
    // The next level places it afresh.
    loadWith(kRows, {multiCell("ice_size7.png")});
    DifferentSizeBubble::Ptr again = onlyBig();
    EXPECT_EQ(again->hitCount, 0);
    EXPECT_FALSE(again->removed);
    EXPECT_EQ(again->shownPicture, "ice_size7.png");
}

TEST_F(MultiCellTest, AFallingBubbleDrawsItsDriftFromTheSeededGenerator) {
    // The same seed gives the same drop, so a --seed run repeats.
    std::vector<double> drift;
    for (int run = 0; run < 2; ++run) {
        loadWith(kRows, {multiCell("common1_size7.png")});
        DifferentSizeBubble::Ptr big = onlyBig();
        const double x0 = big->getPositionX();
        board->removeRemainBubbles();
        platform::seedRandom(1234);
        board->playBubbleRemoveAnimation(true);
        runFor(0.2);
        drift.push_back(big->getPositionX() - x0);
        runFor(1);
    }
    EXPECT_DOUBLE_EQ(drift[0], drift[1]);
}

}  // namespace
}  // namespace boardtest
