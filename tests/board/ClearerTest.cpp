#include <gtest/gtest.h>

#include <cmath>

#include "MultiCellFixture.h"
#include "board/BombBubble.h"
#include "board/BubbleSizeMap.h"
#include "board/LightningBubble.h"
#include "board/SkillBublle.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/GameConst.h"

namespace boardtest {
namespace {

using Cells = std::vector<CellIndex>;

class ClearerTest : public MultiCellFixture {
protected:
    // Steps between two cells of the hexagonal grid.
    int steps(CellIndex a, CellIndex b) const {
        platform::Vec2 pa = centre(a.column, a.row), pb = centre(b.column, b.row);
        // Breadth-first over neighbour offsets; the boards here are small.
        std::vector<platform::Vec2> frontier = {pa};
        for (int d = 0; d < 12; ++d) {
            std::vector<platform::Vec2> next;
            for (const auto& p : frontier) {
                if (std::abs(p.x - pb.x) < 1 && std::abs(p.y - pb.y) < 1) {
                    return d;
                }
                for (const auto& o : board->geometry().hitspaces()) {
                    next.push_back(p + o);
                }
            }
            std::sort(next.begin(), next.end(),
                      [](auto& l, auto& r) { return l.x < r.x || (l.x == r.x && l.y < r.y); });
            next.erase(std::unique(next.begin(), next.end(),
                                   [](auto& l, auto& r) {
                                       return std::abs(l.x - r.x) < 1 && std::abs(l.y - r.y) < 1;
                                   }),
                       next.end());
            frontier = std::move(next);
        }
        return 99;
    }
};

// Seven full rows of colour 3 with one free cell at (4, 3).
std::vector<std::string> fullBoardWithHole() {
    std::vector<std::string> rows(7, "3 3 3 3 3 3 3 3 3 3 3");
    // The even rows' column 0 hangs outside the window: leave it empty.
    for (int r = 0; r < 7; ++r) {
        if (r % 2 == 0) {
            rows[static_cast<std::size_t>(6 - r)] = ". 3 3 3 3 3 3 3 3 3 3";
        }
    }
    rows[3] = ". 3 3 3 . 3 3 3 3 3 3";
    return rows;
}

TEST_F(ClearerTest, ABombBulletClearsEveryCellWithinTwoSteps) {
    loadWith(fullBoardWithHole(), {});
    EXPECT_EQ(shoot("zhadan", {4, 3}, {5, 3}), GameConst::NEED_REMOVE_BUBBLE);
    Cells removed = flagged();
    EXPECT_EQ(removed.size(), 19u);
    for (const CellIndex& c : removed) {
        EXPECT_LE(steps(c, {4, 3}), 2) << c.column << "," << c.row;
    }
    EXPECT_TRUE(flagged(true).empty());
    host.score = 0;
    removeFlagged();
    EXPECT_EQ(host.score, 190);
}

TEST_F(ClearerTest, ABombReachedByABlastDoesNotExplode) {
    // The bomb at (2, 3) explodes next to the lander at (1, 3); the bomb at
    // (4, 3), two steps away, is taken without a blast of its own, so the
    // bubble at (6, 3), two steps beyond it, stays.
    loadWith({"3 3 3 3 3 3 3 3 3", ". 3 3 zhadan 3 zhadan 3 3 3", "", ""}, {});
    // Row 3 is the top row (odd): bombs at (3, 2) and (5, 2).
    EXPECT_EQ(shoot("1", {2, 1}, {3, 2}), GameConst::NEED_REMOVE_BUBBLE);
    Bubble* far = at(7, 2);
    ASSERT_NE(far, nullptr);
    EXPECT_FALSE(far->removed);
    Bubble* second = placedAt({5, 2});
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->removed);
    for (const CellIndex& c : flagged()) {
        EXPECT_LE(steps(c, {3, 2}), 2) << c.column << "," << c.row;
    }
}

TEST_F(ClearerTest, ALightningRowReachesBothEndsOfTheGrid) {
    // Row 2 is even (shifted): its column 0 sits half outside the left edge.
    loadWith({"3 3 3 3 3 3 3 3 3 3 3", "4 4 . 4 4 4 4 4 4 4 4", "", ""}, {});
    EXPECT_EQ(shoot("shandian", {2, 2}, {2, 3}), GameConst::NEED_REMOVE_BUBBLE);
    Cells expected;
    for (int c = 0; c < 11; ++c) {
        expected.push_back({c, 2});
    }
    EXPECT_EQ(flagged(), expected);
    // Removed, not fallen: each scores 10.
    EXPECT_TRUE(flagged(true).empty());
}

// A window exactly eleven cells wide (1078 = 11 x 98): the last column of
// an odd row touches the right edge, outside the bounds a bubble may land in,
// but it is still a column of the grid.
class ElevenCellWindowTest : public ClearerTest {
protected:
    void beforeBoard() override { DeviceScreen::setSize(1078, 1920); }
};

TEST_F(ElevenCellWindowTest, RowClearersReachTheLastColumnOfEveryRow) {
    ASSERT_EQ(board->geometry().cellWidth(), 98);
    ASSERT_FALSE(board->geometry().isInScreen(centre(10, 1)));
    struct Case {
        const char* bullet;
        std::vector<int> rows;
    };
    for (const Case& c : {Case{"shandian", {1}}, Case{"500000000.png", {0, 1, 2}}}) {
        SCOPED_TRACE(c.bullet);
        loadWith({"3 3 3 3 3 3 3 3 3 3 3", "4 4 4 4 4 4 4 4 4 4 4", "5 5 . 5 5 5 5 5 5 5 5",
                  "1 2 1 2 1 2 1 2 1 2 1"},
                 {});
        EXPECT_EQ(shoot(c.bullet, {2, 1}, {2, 2}), GameConst::NEED_REMOVE_BUBBLE);
        for (int row : c.rows) {
            Bubble* last = placedAt({10, row});
            ASSERT_NE(last, nullptr) << row;
            EXPECT_TRUE(last->removed) << row;
        }
    }
}

TEST_F(ClearerTest, ALightningBulletNextToALightningBubbleClearsBothRows) {
    loadWith({"3 3 3 3 shandian 3 3 3 3", ". 4 4 4 . 4 4 4 4", "", ""}, {});
    // The lander at (4, 2) touches the lightning bubble at (4, 3) above it.
    EXPECT_EQ(shoot("shandian", {4, 2}, {4, 3}), GameConst::NEED_REMOVE_BUBBLE);
    Cells removed = flagged();
    EXPECT_EQ(removed.size(), 9u + 7u + 1u);
    for (const CellIndex& c : removed) {
        EXPECT_TRUE(c.row == 2 || c.row == 3);
    }
}

TEST_F(ClearerTest, WhatARowReachesIsMarkedByKind) {
    // Honey and an infecting bubble fall (honey counts for the goal), a stone,
    // a spike and a bomb are simply removed, a task bubble stays.
    const std::string stone = *BubbleConfig::getInstance().getStoneBubble();
    loadWith({"3 3 3 3 3 3 3 3 3 3 3",
              ". H wuran " + stone.substr(0, stone.size() - 4) + " . S zhadan . . . .", "", ""},
             {LevelBubble{{8, 3}, "task_size3.png", BUBBLESIZE_MIDDLE}}, 1, 1);
    board->CurrentHoneyCount = 1;
    board->CurrentBigHoneyCount = 1;
    EXPECT_EQ(shoot("shandian", {4, 2}, {4, 3}), GameConst::NEED_REMOVE_BUBBLE);
    struct Expect {
        CellIndex cell;
        bool hang;
    };
    for (const Expect& e : {Expect{{1, 2}, true}, Expect{{2, 2}, true}, Expect{{3, 2}, false},
                            Expect{{5, 2}, false}, Expect{{6, 2}, false}}) {
        Bubble* b = placedAt(e.cell);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->removed) << e.cell.column;
        EXPECT_EQ(b->hang, e.hang) << e.cell.column;
    }
    DifferentSizeBubble::Ptr task = onlyBig();
    EXPECT_FALSE(task->removed);
    EXPECT_EQ(flaggedCells(*task), 0);
    // The shot's goals: one honey, no task.
    board->shootComplete();
    EXPECT_EQ(board->CurrentHoneyCount, 0);
    EXPECT_EQ(board->CurrentBigHoneyCount, 1);
}

TEST_F(ClearerTest, ASkillBulletClearsThreeRows) {
    struct Case {
        const char* what;
        CellIndex target, touched;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"in the middle", {4, 2}, {4, 3}, {1, 2, 3}},
        // The top row has no row above it.
        {"on the top row", {9, 4}, {8, 4}, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadWith({"1 2 1 2 1 2 1 2 1", ". 4 5 4 5 4 5 4 5 4 5", ". 1 2 1 . 1 2 1 2 1 2",
                  "3 4 3 4 3 4 3 4 3 4 3", ". 5 1 5 1 5 1 5 1 5 1"},
                 {});
        EXPECT_EQ(shoot("500000000.png", c.target, c.touched), GameConst::NEED_REMOVE_BUBBLE);
        std::set<int> rowsHit;
        for (Bubble* b : board->getNeedRemovedBubble()) {
            if (!b->hang) {
                rowsHit.insert(board->geometry().cellAt({b->oriX, b->oriY}).row);
            }
        }
        EXPECT_EQ(std::vector<int>(rowsHit.begin(), rowsHit.end()), c.rows);
        for (int row : c.rows) {
            for (int col = 1; col < 9; ++col) {
                Bubble* b = placedAt({col, row});
                if (b) {
                    EXPECT_TRUE(b->removed) << col << "," << row;
                }
            }
        }
    }
}

TEST_F(ClearerTest, ARowThroughTwoIceBubblesHitsEachOnce) {
    loadWith({"3 . . . . . . . . . 3", ". . . . . . . . . . 3", "", ""},
             {LevelBubble{{3, 3}, "ice_size3.png", BUBBLESIZE_MIDDLE},
              LevelBubble{{7, 3}, "ice_size3.png", BUBBLESIZE_MIDDLE}});
    ASSERT_EQ(board->bigBubbleInGame.size(), 2u);
    // The lander at (1, 2) touches (0, 3) only.
    EXPECT_EQ(shoot("shandian", {1, 2}, {0, 3}), GameConst::NEED_REMOVE_BUBBLE);
    for (const auto& ice : board->bigBubbleInGame) {
        EXPECT_EQ(ice->hitCount, 1);
        EXPECT_FALSE(ice->removed);
    }
}

TEST_F(ClearerTest, TheRingHoldsPlaceholdersForEmptyCells) {
    loadWith({"3 . 3", ". . .", "", ""}, {});
    Bubble* b = at(1, 3);
    ASSERT_EQ(b, nullptr);
    Bubble* left = at(0, 3);
    ASSERT_NE(left, nullptr);
    BombBubble::Ring ring = BombBubble::getRoundBubble(*left, *board);
    ASSERT_EQ(ring.size(), 6u);
    int real = 0;
    for (const auto& e : ring) {
        real += e.bubble ? 1 : 0;
    }
    EXPECT_EQ(real, 0);
    EXPECT_NEAR(ring[1].position.x, centre(1, 3).x, 0.5);
}

}  // namespace
}  // namespace boardtest
