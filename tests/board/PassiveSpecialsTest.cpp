/*
 * Fires single shots at small boards and checks how bubbles with a passive effect respond: null
 * bubbles, the same-colour remover and the two transparent kinds. Landing results are checked
 * straight after the shot, while recolouring is checked over time because it comes with a delay.
 * One test calls the recolouring functions directly to cover their colour rules, and the last lets
 * a bubble leave the board before its recolouring is due.
 */
#include <gtest/gtest.h>

#include "SpecialsFixture.h"
#include "board/BubbleSizeMap.h"
#include "board/TransparentBubble.h"
#include "engine/core/GameConst.h"

namespace boardtest {
namespace {

class PassiveSpecialsTest : public SpecialsFixture {};

// Four rows, the top row 3 not shifted: the cell (c, 2) touches (c - 1, 3)
// and (c, 3).
TEST_F(PassiveSpecialsTest, LandingsNextToPassiveSpecials) {
    // Each case lists every flagged cell first, then those among them that fall. In the second
    // case the 5 at (4, 2) touches (3, 3) and (4, 3); the latter is empty, so it falls once the
    // null bubble at (3, 3) goes. In the third, the 3 at (3, 3) is the only bubble left unflagged.
    const LandingCase cases[] = {
        {"a null neighbour vanishes and the landing counts as a removal",
         {"N 2 . .", "", "", ""},
         "3",
         {1, 2},
         {1, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}},
         {}},
        {"what hung only from a vanished null bubble falls",
         {". 4 . N .", ". . . . 5", "", ""},
         "3",
         {2, 3},
         {1, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{3, 3}, {4, 2}},
         {{4, 2}}},
        {"a same-colour remover takes every bubble of the lander's colour, twins included",
         {"tongse 2 2du 3 2xin . 2 .", "", "", ""},
         "2",
         {0, 2},
         {0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 2}, {0, 3}, {1, 3}, {2, 3}, {4, 3}, {6, 3}},
         {}},
        {"what hung from the removed colour falls with it",
         {"tongse 4 . .", ". . 3 .", "", ""},
         "4",
         {0, 2},
         {0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 2}, {0, 3}, {1, 3}, {2, 2}},
         {{2, 2}}},
        {"a rainbow keeps its name next to the remover: remover and itself only",
         {"tongse 1 . .", "", "", ""},
         "R",
         {0, 2},
         {0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 2}, {0, 3}},
         {}},
        {"a transparent bubble next to a group is not removed with it",
         {"1 1 wuse .", "", "", ""},
         "1",
         {1, 2},
         {0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}, {1, 2}, {1, 3}},
         {}},
    };
    for (const LandingCase& c : cases) {
        load(c.rows);
        // The host's score carries over from case to case, so the check below uses the difference.
        const int score = host.score;
        expectLanding(c);
        runFor(0.1);
        // A vanished null bubble scores 10 at once and goes back to the pool.
        if (c.rows[0].find('N') != std::string::npos) {
            EXPECT_EQ(host.score - score, 10) << c.what;
            for (const auto& child : board->batch().getChildren()) {
                EXPECT_NE(static_cast<Bubble*>(child.get())->kind(), BubbleKind::Null) << c.what;
            }
        }
    }
}

TEST_F(PassiveSpecialsTest, TheRemoverTakesColourCyclingBubblesOfTheColourToo) {
    // A middle bubble of colour 2 at (5, 3) covers (5, 3), (5, 2) and (6, 2);
    // one of colour 3 at (8, 3) stays.
    Level level = levelOf({"tongse 2 . . . . . . . .", "", "", ""});
    level.bubbles.push_back({{5, 3}, "common2_size3.png", BUBBLESIZE_MIDDLE});
    level.bubbles.push_back({{8, 3}, "common3_size3.png", BUBBLESIZE_MIDDLE});
    // Loaded directly because the multi-cell entries were added to the level by hand. The indexes
    // used below rely on the board listing them in the order they were added.
    board->loadLevelData(level);
    runFor(3);
    ASSERT_EQ(board->bigBubbleInGame.size(), 2u);
    // The lander touches only the remover at (0, 3), so the bubble at (5, 3) is reached by its
    // colour and not by contact.
    EXPECT_EQ(shoot("2", {0, 2}, {0, 3}), GameConst::NEED_REMOVE_BUBBLE);
    EXPECT_TRUE(board->bigBubbleInGame[0]->removed);
    EXPECT_FALSE(board->bigBubbleInGame[1]->removed);
    std::size_t flaggedCells = 0;
    for (const auto& cell : board->bigBubbleInGame[0]->samllBubbles) {
        flaggedCells += cell->removed ? 1 : 0;
    }
    // A removed multi-cell bubble leaves with exactly one flagged cell.
    EXPECT_EQ(flaggedCells, 1u);
}

TEST_F(PassiveSpecialsTest, TransparentBubblesTakeTheGroupsColourAfterTheMatch) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::string transparentAfter, poisonTransparentAfter;
    };
    const std::string t = picture("transparent");
    const std::string pt = picture("poisonTransparent");
    // In the first case the group is (0, 3), (1, 3) and the lander. The transparent bubble at (2,
    // 3) touches it and turns 2, but the poison one at (3, 3) touches only the transparent one and
    // keeps its picture. In the second case both touch the group, and the poison one takes the
    // twin picture, 21000000.png.
    const Case cases[] = {
        {"next to a group of three", {"2 2 wuse wusedu", "", "", ""}, "20000000.png", pt},
        {"both kinds next to the group",
         {"wusedu 2 2 wuse", "", "", ""},
         "20000000.png",
         "21000000.png"},
        {"next to a group of two nothing changes", {"5 2 wuse wusedu", "", "", ""}, t, pt},
    };
    for (const Case& c : cases) {
        load(c.rows);
        // A 2 lands at (1, 2), under (0, 3) and (1, 3).
        shoot("2", {1, 2}, {0, 3});
        Bubble* trans = nullptr;
        Bubble* poisonTrans = nullptr;
        for (int col = 0; col < 4; ++col) {
            // The search goes by kind because the columns differ between cases. It has to run
            // before the recolouring, while both bubbles still show their own pictures.
            Bubble* b = at(col, 3);
            if (b && b->kind() == BubbleKind::Transparent)
                trans = b;
            if (b && b->kind() == BubbleKind::PoisonTransparent)
                poisonTrans = b;
        }
        ASSERT_NE(trans, nullptr) << c.what;
        ASSERT_NE(poisonTrans, nullptr) << c.what;
        // The two waits bracket the delay: nothing has changed 0.3 s after the shot, and the new
        // colours are there by 0.5 s.
        runFor(0.3);
        EXPECT_EQ(trans->color, t) << c.what << ": not before 0.4 s";
        runFor(0.2);
        EXPECT_EQ(trans->color, c.transparentAfter) << c.what;
        EXPECT_EQ(poisonTrans->color, c.poisonTransparentAfter) << c.what;
        EXPECT_FALSE(trans->removed) << c.what;
    }
}

TEST_F(PassiveSpecialsTest, TheColourATransparentBubbleTakes) {
    struct Case {
        std::string color, transparent, poisonTransparent;
    };
    const std::string t = picture("transparent");
    const std::string pt = picture("poisonTransparent");
    // A transparent bubble takes the plain form of a colour and a poison transparent one its
    // poison twin, whichever form is passed in. Passing either transparent picture leaves both as
    // they were.
    const Case cases[] = {
        {"30000000.png", "30000000.png", "31000000.png"},
        {"31000000.png", "30000000.png", "31000000.png"},
        // A cure picture has no poison twin: both take it as it is.
        {"30100000.png", "30100000.png", "30100000.png"},
        {t, t, pt},
        {pt, t, pt},
    };
    load({"wuse wusedu . .", "", "", ""});
    Bubble* trans = at(0, 3);
    Bubble* poisonTrans = at(1, 3);
    for (const Case& c : cases) {
        // Both pictures are put back each time, so no case starts from the colours of the one
        // before.
        Bubble::setColor(*trans, t);
        Bubble::setColor(*poisonTrans, pt);
        TransparentBubble::changeTransparentBubble(*trans, c.color);
        TransparentBubble::changePoisonTransparent(*poisonTrans, c.color);
        EXPECT_EQ(trans->color, c.transparent) << c.color;
        EXPECT_EQ(poisonTrans->color, c.poisonTransparent) << c.color;
    }
}

TEST_F(PassiveSpecialsTest, ARecolouringSkipsABubbleThatLeftTheBoardMeanwhile) {
    // The transparent bubble hangs from the group only and falls with it.
    load({"2 2 . .", ". . wuse .", "", ""});
    // It touches (1, 3) and (2, 3). The latter is empty, so it loses its hold when the group takes
    // (1, 3).
    Bubble* trans = at(2, 2);
    shoot("2", {1, 2}, {0, 3});
    ASSERT_TRUE(trans->hang);
    // Starting the removal at once lets the fall and the recolouring delay overlap; the one-second
    // wait outlasts the 0.4 s delay.
    board->playBubbleRemoveAnimation(false);
    runFor(1);
    // Its sprite went back to the pool; a new landing may reuse it under
    // another picture, which the late recolouring must leave alone.
    EXPECT_TRUE(trans->pooled || trans->color != picture("transparent"));
    // Colour 2 is the group's colour, so finding it here would mean that the late recolouring had
    // still been applied.
    EXPECT_NE(trans->color, "20000000.png");
}

}  // namespace
}  // namespace boardtest
