#include <gtest/gtest.h>

#include "MultiCellFixture.h"
#include "board/BombBubble.h"
#include "board/BubbleSizeMap.h"
#include "engine/core/GameConst.h"

namespace boardtest {
namespace {

// Four rows, the top row 3; a big ice bubble anchored at (4, 2) covers
// (3..5, 2), (3, 1), (4, 1), (3, 3) and (4, 3), a middle one anchored at
// (3, 3) covers (3, 3), (3, 2) and (4, 2).
const std::vector<std::string> kRows = {". 3 2 . . . . 3", ". . . . . . . 3", "", ""};
const LevelBubble kBigIce{{4, 2}, "ice_size7.png", BUBBLESIZE_BIG};
const LevelBubble kMiddleIce{{3, 3}, "ice_size3.png", BUBBLESIZE_MIDDLE};

enum class Hit { Landing, Lightning };

class IceTest : public MultiCellFixture {
protected:
    // A plain bullet landing next to the ice, or a lightning bullet clearing
    // row 2 from two cells away.
    void hitOnce(Hit how) {
        if (how == Hit::Landing) {
            EXPECT_EQ(shoot("1", {2, 2}, {2, 3}), GameConst::NEED_REMOVE_BUBBLE);
        } else {
            EXPECT_EQ(shoot("shandian", {1, 2}, {1, 3}), GameConst::NEED_REMOVE_BUBBLE);
        }
    }

    int flaggedSingles() {
        int n = 0;
        for (Bubble* b : board->getNeedRemovedBubble()) {
            n += b->kind() == BubbleKind::Empty ? 0 : 1;
        }
        return n;
    }

    // Every cell bubble stands on the board or waits in the pool, once.
    void expectCellsAccountedFor() {
        EXPECT_EQ(board->getBubblePoolSize() + board->batch().getChildrenCount(),
                  board->getBubbleCount());
    }
};

struct LastHitCase {
    const char* what;
    LevelBubble ice;
    Hit first;
    Hit second;
};

// The breaking hit flags exactly one covered cell, also once the shake of the
// landing has ended, and the bubble pops, scores and goes back to its pool once.
TEST_F(IceTest, TheLastHitFlagsOneCellAndTheBubbleLeavesOnce) {
    const LastHitCase cases[] = {
        {"big, two landings", kBigIce, Hit::Landing, Hit::Landing},
        {"middle, two landings", kMiddleIce, Hit::Landing, Hit::Landing},
        {"big, a row then a landing", kBigIce, Hit::Lightning, Hit::Landing},
        {"big, a landing then a row", kBigIce, Hit::Landing, Hit::Lightning},
        {"middle, two rows", kMiddleIce, Hit::Lightning, Hit::Lightning},
    };
    for (const LastHitCase& c : cases) {
        SCOPED_TRACE(c.what);
        loadWith(kRows, {c.ice});
        DifferentSizeBubble::Ptr ice = onlyBig();
        ASSERT_TRUE(ice);
        const int cells = static_cast<int>(ice->samllBubbles.size());
        const int bigScore = ice->size == BUBBLESIZE_BIG ? 100 : 50;

        hitOnce(c.first);
        EXPECT_EQ(ice->hitCount, 1);
        EXPECT_FALSE(ice->removed);
        removeFlagged();
        ASSERT_EQ(coveredCellsOnBoard(), cells);

        host.score = 0;
        hitOnce(c.second);
        EXPECT_EQ(ice->hitCount, 2);
        EXPECT_TRUE(ice->removed);
        EXPECT_EQ(flaggedCells(*ice), 1);
        // The landing's shake ends and the picture is brought up to date.
        runFor(0.45);
        EXPECT_EQ(flaggedCells(*ice), 1);
        EXPECT_EQ(static_cast<int>(board->getNeedRemovedBubble().size()), flaggedSingles() + 1);
        const int singles = flaggedSingles();
        board->playBubbleRemoveAnimation(false);
        runFor(1.5);
        EXPECT_EQ(host.score, singles * 10 + bigScore);
        EXPECT_TRUE(ice->canUse);
        EXPECT_EQ(ice->hitCount, 0);
        EXPECT_TRUE(board->bigBubbleInGame.empty());
        EXPECT_EQ(coveredCellsOnBoard(), 0);
        expectCellsAccountedFor();
    }
}

TEST_F(IceTest, CellsAroundTheLanderOfOneIceBubbleAreOneHit) {
    struct Case {
        LevelBubble ice;
        CellIndex target, touched;
    };
    // (2, 1) touches (3, 1) and (3, 2) of the big one; (4, 3) touches (3, 3)
    // and (4, 2) of the middle one.
    const Case cases[] = {{kBigIce, {2, 1}, {3, 2}}, {kMiddleIce, {4, 3}, {3, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ice.color);
        loadWith(kRows, {c.ice});
        DifferentSizeBubble::Ptr ice = onlyBig();
        board->combo = 0;
        EXPECT_EQ(shoot("5", c.target, c.touched), GameConst::NEED_REMOVE_BUBBLE);
        EXPECT_EQ(ice->hitCount, 1);
        EXPECT_FALSE(ice->removed);
        // The lander is used up; a hit that does not break counts no combo.
        Bubble* lander = placedAt(c.target);
        ASSERT_NE(lander, nullptr);
        EXPECT_TRUE(lander->removed);
        EXPECT_EQ(board->combo, 0);
    }
}

TEST_F(IceTest, TheBrokenPictureShowsWhenTheShakeEnds) {
    loadWith(kRows, {kBigIce});
    DifferentSizeBubble::Ptr ice = onlyBig();
    hitOnce(Hit::Landing);
    runFor(0.2);
    EXPECT_EQ(ice->shownPicture, "ice_size7.png");
    runFor(0.25);
    EXPECT_EQ(ice->shownPicture, "ice_size7broken.png");
    EXPECT_EQ(ice->color, "ice_size7.png");
    EXPECT_DOUBLE_EQ(ice->getContentSize().width * ice->getScaleX(), 3 * kW);
}

TEST_F(IceTest, BlastsHitOncePerBlast) {
    // A bomb bubble at (2, 1) whose blast covers five cells of the big ice
    // bubble; the lander at (1, 1) does not touch the ice. A second bomb at
    // (2, 2) makes a second blast over it.
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int hits;
    };
    const Case cases[] = {
        {"one bomb", {". 3 2 . . . . 3", ". 3 . . . . . 3", ". . zhadan", ""}, 1},
        {"two bombs", {". 3 2 . . . . 3", ". 3 zhadan . . . . 3", ". . zhadan", ""}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadWith(c.rows, {kBigIce});
        DifferentSizeBubble::Ptr ice = onlyBig();
        EXPECT_EQ(shoot("1", {1, 1}, {1, 2}), GameConst::NEED_REMOVE_BUBBLE);
        EXPECT_EQ(ice->hitCount, c.hits);
        EXPECT_EQ(ice->removed, c.hits >= 2);
        EXPECT_EQ(flaggedCells(*ice), c.hits >= 2 ? 1 : 0);
    }
}

TEST_F(IceTest, ARemovalWithTwoFlaggedCellsPopsAndScoresOnce) {
    // However a second cell came to be flagged, the bubble leaves once.
    loadWith(kRows, {LevelBubble{{4, 2}, "common1_size7.png", BUBBLESIZE_BIG}});
    DifferentSizeBubble::Ptr big = onlyBig();
    big->setBubbleRemoveState(true);
    big->samllBubbles[0]->removed = true;
    big->samllBubbles[4]->removed = true;
    board->setDirty();
    host.score = 0;
    board->playBubbleRemoveAnimation(false);
    runFor(1.5);
    EXPECT_EQ(host.score, 100);
    EXPECT_TRUE(big->canUse);
    EXPECT_EQ(coveredCellsOnBoard(), 0);
    expectCellsAccountedFor();
}

}  // namespace
}  // namespace boardtest
