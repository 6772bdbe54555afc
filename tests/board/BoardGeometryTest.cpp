/*
 * Checks the arithmetic that turns a window size into a hexagonal bubble board, along with the
 * keys and neighbour rules built on it. The parameterised suite builds a geometry for each window
 * and goes from cell to centre, from point back to cell and from centre to key, so the ways of
 * naming a cell must agree. In these coordinates y grows with the row number, and even rows sit
 * half a cell left of odd ones. The later tests pin single rules with plain numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "board/BoardGeometry.h"
#include "board/BubbleSizeMap.h"
#include "board/CellKey.h"
#include "board/HexGrid.h"

namespace {

using platform::Vec2;

struct WindowCase {
    double width;
    double height;
    double w;
    double h;
    int columns;
    int rows;
    // Centre height of the top row, (rows - 1) * h - h / 2: 22 * 83 - 41.5 = 1784.5 for the first
    // window and 22 * 55 - 27.5 = 1182.5 for the second.
    double top;
    double boardX;
    int poolSize;
    const char* originKey;  // key of column 0, row 0
};

class BoardGeometryWindowTest : public ::testing::TestWithParam<WindowCase> {
protected:
    BoardGeometry g = BoardGeometry::fromWindow(GetParam().width, GetParam().height);
};

TEST_P(BoardGeometryWindowTest, CellSizeAndGrid) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(g.cellWidth(), c.w);
    EXPECT_EQ(g.cellHeight(), c.h);
    EXPECT_EQ(g.columns(), c.columns);
    EXPECT_EQ(g.rows(), c.rows);
    EXPECT_EQ(g.top(), c.top);
    // top() is the centre of the top row and getTop() its upper edge, half a cell higher: 1784.5 +
    // 41.5 = 1826.
    EXPECT_EQ(g.getTop(), c.top + c.h / 2);
    EXPECT_EQ(g.boardX(), c.boardX);
    EXPECT_EQ(g.bubblePoolSize(), c.poolSize);
    EXPECT_EQ(makeKeyByPosition(g.cellCentre({0, 0})), c.originKey);
}

// Row r is centred at r * h - h / 2, so row 0 lies below y = 0 and row 1 is the first above it.
TEST_P(BoardGeometryWindowTest, CellCentresAlternateTheirShift) {
    const double w = g.cellWidth();
    const double h = g.cellHeight();
    EXPECT_EQ(g.getPositionByIndex(0, 0, true), Vec2(-w / 2, -h / 2));
    EXPECT_EQ(g.getPositionByIndex(0, 1, false), Vec2(0, h / 2));
    EXPECT_EQ(g.cellCentre({10, 1}), Vec2(10 * w, h / 2));
    EXPECT_EQ(g.cellCentre({3, g.rows() - 1}).y, g.top());
    EXPECT_TRUE(BoardGeometry::shouldOffset(0));
    EXPECT_FALSE(BoardGeometry::shouldOffset(1));
}

TEST_P(BoardGeometryWindowTest, PositionToCellAndBack) {
    const double w = g.cellWidth();
    const double h = g.cellHeight();
    for (int row = 0; row < g.rows(); ++row) {
        for (int column = 0; column < g.columns(); ++column) {
            CellIndex cell{column, row};
            Vec2 centre = g.cellCentre(cell);
            EXPECT_EQ(g.cellAt(centre), cell);
            // Points well inside the cell's hexagon map back to it as well.
            for (Vec2 d : {Vec2(w * 0.4, 0), Vec2(-w * 0.4, 0), Vec2(0, h * 0.45),
                           Vec2(0, -h * 0.45), Vec2(w * 0.2, h * 0.3)}) {
                EXPECT_EQ(g.cellAt(centre + d), cell) << column << "," << row;
            }
            // A key read back gives the same cell.
            auto key = CellKey::parse(makeKeyByPosition(centre));
            ASSERT_TRUE(key.has_value());
            // The key holds rounded coordinates, -49X-41 for a centre at (-49, -41.5), so the
            // position read back can be half a unit off and must still find the same cell.
            EXPECT_EQ(g.cellAt(key->position()), cell);
        }
    }
}

// Each neighbour offset from a cell centre lands on the key of the cell the
// index rule names, at both row parities and at the grid's edges.
TEST_P(BoardGeometryWindowTest, NeighbourOffsetsMatchNeighbourCells) {
    const int last = g.columns() - 1;
    const int top = g.rows() - 1;
    for (CellIndex cell :
         {CellIndex{0, 0}, CellIndex{0, 1}, CellIndex{last, 0}, CellIndex{last, 1}, CellIndex{5, 2},
          CellIndex{5, 3}, CellIndex{0, top}, CellIndex{last, top - 1}}) {
        auto cells = HexGrid::neighbourCells(cell);
        Vec2 centre = g.cellCentre(cell);
        for (std::size_t k = 0; k < 6; ++k) {
            // Slot k of hitspaces() must mean the same direction as slot k of neighbourCells();
            // reordering one list without the other fails here.
            EXPECT_EQ(makeKeyByPosition(centre + g.hitspaces()[k]),
                      makeKeyByPosition(g.cellCentre(cells[k])))
                << "cell " << cell.column << "," << cell.row << " offset " << k;
        }
    }
}

TEST_P(BoardGeometryWindowTest, SideBoundsAndTop) {
    const double w = g.cellWidth();
    // Column 0 of an even row hangs half outside the window and still counts.
    EXPECT_TRUE(g.isInScreen(g.cellCentre({0, 0})));
    EXPECT_FALSE(g.isInScreen(g.cellCentre({-1, 1})));
    EXPECT_TRUE(g.isInScreen(g.cellCentre({10, 1})));  // the window is wider than 11 cells
    EXPECT_FALSE(g.isInScreen(g.cellCentre({11, 1})));
    EXPECT_TRUE(g.mayHoldBubble(g.cellCentre({3, g.rows() - 1})));
    EXPECT_FALSE(g.mayHoldBubble(g.cellCentre({3, g.rows()})));
    EXPECT_TRUE(g.mayHoldBubble(g.cellCentre({3, -40})));  // no lower bound
    EXPECT_FALSE(g.isInScreen(Vec2(-w, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BoardGeometryWindowTest,
    ::testing::Values(WindowCase{1080, 1920, 98, 83, 11, 23, 1784.5, 50, 576, "-49X-41"},
                      WindowCase{720, 1280, 65, 55, 11, 23, 1182.5, 35, 576, "-32X-27"}));

// The right edge decides whether odd rows get an eleventh bubble. At 1078 units the cell width is
// still 98, so {10, 1} is centred at 980 and {10, 0} at 931, and only the shifted row fits.
TEST(BoardGeometryTest, WindowOfExactlyElevenCellsRefusesTheLastOddColumn) {
    BoardGeometry g = BoardGeometry::fromWindow(11 * 98, 1920);
    ASSERT_EQ(g.cellWidth(), 98);
    EXPECT_FALSE(g.isInScreen(g.cellCentre({10, 1})));
    EXPECT_TRUE(g.isInScreen(g.cellCentre({10, 0})));
}

TEST(BoardGeometryTest, LevelRowsMoveTheTop) {
    BoardGeometry g = BoardGeometry::fromWindow(1080, 1920);
    g.setRows(13);
    EXPECT_EQ(g.rows(), 13);
    EXPECT_EQ(g.top(), 12 * 83 - 41.5);
    EXPECT_EQ(g.getMatrixConstantHeight(), 13 * 83);
    EXPECT_EQ(g.cellCentre({0, 12}).y, g.top());
}

// The slide is the number of rows from the top row to the lowest bubble, less seven and never
// below zero. With 20 rows the top row is 19, so a lowest row of 12 spans 8 and slides 1.
TEST(BoardGeometryTest, MoveInDistance) {
    BoardGeometry g = BoardGeometry::fromWindow(1080, 1920);
    g.setRows(20);
    const double h = g.cellHeight();
    struct Case {
        int lowestRow;
        double rows;
    };
    // Seven rows or fewer spanned: no slide; 13 spanned: six rows.
    for (Case c : {Case{19, 0}, Case{13, 0}, Case{12, 1}, Case{7, 6}, Case{0, 13}}) {
        double bottom = g.cellCentre({1, c.lowestRow}).y;
        EXPECT_DOUBLE_EQ(g.getMoveInDistance(bottom), c.rows * h) << c.lowestRow;
    }
    // An infinite bottom is what a board without bubbles reports, and it gives no slide.
    EXPECT_EQ(g.getMoveInDistance(INFINITY), 0);
    EXPECT_DOUBLE_EQ(BoardGeometry::moveInDuration(6 * h, 1000, 0.5), 6 * h / 500);
    EXPECT_EQ(BoardGeometry::moveInDuration(6 * h, 0, 0.5), 0);
}

// Halves round towards positive infinity, as floor(v + 0.5) does: -41.5 gives -41 and 0.5 gives 1.
// Rounding away from zero, as std::round does, would give -42 and so a different key for the same
// cell.
TEST(CellKeyTest, RoundsHalfUpInBothSigns) {
    struct Case {
        Vec2 position;
        const char* key;
    };
    for (Case c : {Case{{-49, -41.5}, "-49X-41"}, Case{{0.5, -0.5}, "1X0"},
                   Case{{-0.5, -0.51}, "0X-1"}, Case{{2.4999, 1784.5}, "2X1785"},
                   Case{{-2.5, 0}, "-2X0"}, Case{{931, -124.5}, "931X-124"}}) {
        EXPECT_EQ(makeKeyByPosition(c.position), c.key);
        auto parsed = CellKey::parse(c.key);
        ASSERT_TRUE(parsed.has_value()) << c.key;
        EXPECT_EQ(*parsed, CellKey::fromPosition(c.position));
        EXPECT_EQ(parsed->str(), c.key);
    }
}

TEST(CellKeyTest, RefusesMalformedText) {
    // The last entry is too large for a 64-bit integer, so overflow has to be refused and not
    // wrapped into some other cell.
    for (const char* text :
         {"", "X", "12X", "X3", "1X2X3", "a1X2", "1x2", "1 X2", "+1X2", "99999999999999999999X1"}) {
        EXPECT_FALSE(CellKey::parse(text).has_value()) << text;
    }
}

TEST(HexGridTest, NeighbourColumnsDependOnRowParity) {
    using A = std::array<CellIndex, 6>;
    // Even row: the half steps reach the column before (left) and the same (right).
    EXPECT_EQ(HexGrid::neighbourCells({4, 2}),
              (A{CellIndex{3, 2}, {5, 2}, {3, 1}, {3, 3}, {4, 1}, {4, 3}}));
    // Odd row: the same column (left) and the column after (right).
    EXPECT_EQ(HexGrid::neighbourCells({4, 3}),
              (A{CellIndex{3, 3}, {5, 3}, {4, 2}, {4, 4}, {5, 2}, {5, 4}}));
}

// The offsets must hold at both row parities, hence anchors in rows 10 and 11. The seven-cell
// shape is a ring around the anchor, which stands fifth in the list; the three-cell shape lists
// the anchor last, above two cells in the row below.
TEST(HexGridTest, CoveredCellsFollowTheMultiCellOffsets) {
    BoardGeometry g = BoardGeometry::fromWindow(1080, 1920);
    const double w = g.cellWidth();
    const double h = g.cellHeight();
    const std::vector<Vec2> big = {{-w / 2, -h}, {w / 2, -h}, {w, 0},    {-w, 0},
                                   {0, 0},       {-w / 2, h}, {w / 2, h}};
    const std::vector<Vec2> middle = {{-w / 2, -h}, {w / 2, -h}, {0, 0}};
    for (CellIndex anchor : {CellIndex{5, 10}, CellIndex{5, 11}}) {
        for (auto [size, offsets] :
             {std::pair{BUBBLESIZE_BIG, big}, std::pair{BUBBLESIZE_MIDDLE, middle}}) {
            auto cells = HexGrid::coveredCells(anchor, size);
            ASSERT_EQ(cells.size(), offsets.size());
            for (std::size_t k = 0; k < cells.size(); ++k) {
                EXPECT_EQ(makeKeyByPosition(g.cellCentre(cells[k])),
                          makeKeyByPosition(g.cellCentre(anchor) + offsets[k]));
            }
        }
    }
    EXPECT_EQ(HexGrid::coveredCells({5, 10}, 0), (std::vector<CellIndex>{{5, 10}}));
}

}  // namespace
