/*
 * Plays landings on small boards to show when a support bubble keeps a group in the air, and when
 * it falls or is removed itself. The first test runs whole shots through expectLanding. The second
 * calls the support step directly on a set of falling bubbles that it builds by hand.
 */
#include <gtest/gtest.h>

#include "SpecialsFixture.h"
#include "board/SupportBubble.h"
#include "engine/core/GameConst.h"

namespace boardtest {
namespace {

class SupportHoldTest : public SpecialsFixture {};

// Four rows, the top row 3 not shifted: (c, 2) touches (c - 1, 3) and (c, 3);
// (c, 1) touches (c, 2) and (c + 1, 2). "U" stands for a support bubble.
TEST_F(SupportHoldTest, ASupportBubbleHoldsItsLooseGroup) {
    // Cells are {column, row}. In the first case the bullet at (1, 2) joins the two 1s and all
    // three go, so the 3 at (2, 2) loses its hold at (1, 3), yet the U under it keeps the column
    // up. The lists are compared as whole vectors, so their order counts: by column, then by row.
    const LandingCase cases[] = {
        {"a loose group holding a support bubble stays",
         {"1 1 . .", ". . 3 .", ". . U .", ". . 4 ."},
         "1",
         {1, 2},
         {0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}, {1, 2}, {1, 3}},
         {}},
        {"without the support bubble the same group falls",
         {"1 1 . .", ". . 3 .", ". . 2 .", ". . 4 ."},
         "1",
         {1, 2},
         {0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}},
         {{2, 0}, {2, 1}, {2, 2}}},
        {"a support bubble left alone falls",
         {"1 1 . .", ". . U .", "", ""},
         "1",
         {1, 2},
         {0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 3}, {1, 2}, {1, 3}, {2, 2}},
         {{2, 2}}},
        {"a landing next to a support bubble removes both",
         {"2 . . .", "U . . .", "", ""},
         "3",
         {1, 2},
         {0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 2}, {1, 2}},
         {}},
        {"what the removed support bubble held up falls",
         {"2 . . .", ". U . .", ". 5 . .", ""},
         "3",
         {0, 2},
         {0, 3},
         GameConst::NEED_REMOVE_BUBBLE,
         {{0, 2}, {1, 1}, {1, 2}},
         {{1, 1}}},
    };
    const std::string support = picture("support");
    for (const LandingCase& c : cases) {
        std::vector<std::string> rows = c.rows;
        for (std::string& r : rows) {
            // The search starts again from the front after each replacement, so the picture name
            // must hold no capital U, or the loop would not end.
            for (std::size_t at = r.find('U'); at != std::string::npos; at = r.find('U')) {
                r.replace(at, 1, support);
            }
        }
        load(rows);
        expectLanding(c);
    }
}

TEST_F(SupportHoldTest, EveryGroupWithASupportBubbleLeavesTheFall) {
    // Two loose groups, each with a support bubble, and a lone support bubble.
    const std::string u = picture("support");
    load({"1 . . . . . .", ". 2 . . 3 . .", ". " + u + " . . " + u + " . " + u, "", ""});
    auto all = board->getBubblesFromMatrix(true);
    BubbleSet falling;
    for (const auto& [key, b] : *all) {
        if (b->oriY != board->top()) {
            falling.emplace(key, b);
        }
    }
    // Below the top row lie the 2, the 3 and three support bubbles. The two pairs leave the set, 5
    // - 4 = 1, and the lone support bubble at (6, 2) stays in it.
    ASSERT_EQ(falling.size(), 5u);
    SupportBubble::removeNearSupportBubbles(falling, *all, *board);
    ASSERT_EQ(falling.size(), 1u);
    const Bubble* left = falling.begin()->value;
    EXPECT_EQ(board->geometry().cellAt({left->oriX, left->oriY}), (CellIndex{6, 2}));
}

}  // namespace
}  // namespace boardtest
