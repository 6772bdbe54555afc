#pragma once
// The board's grid in points, worked out from the window size: one cell's
// width and height, the number of columns and rows, the y of the top row's
// centre, cell centres, the six neighbour offsets and the bounds of a cell
// that may take a bubble. Board coordinates have row 0 half a cell below the
// board's origin; even rows are shifted half a cell to the left.

#include <array>

#include "board/CellKey.h"
#include "board/HexGrid.h"
#include "platform/Geometry.h"

class BoardGeometry {
public:
    // Rows the board keeps in view below the head line.
    static constexpr int OUTLINE = 7;
    // Cells across the window.
    static constexpr int kCellsAcross = 11;

    // Cell width = width / 11 rounded down; cell height = the hexagonal pitch
    // (cos 30 degrees of the width, rounded up) adjusted so that a whole number
    // of rows fills the window height; rows = the window's rows until a level
    // sets its own.
    static BoardGeometry fromWindow(double windowWidth, double windowHeight);

    double windowWidth() const { return windowWidth_; }
    double windowHeight() const { return windowHeight_; }
    platform::Size BubbleSize() const { return {w_, h_}; }
    double cellWidth() const { return w_; }
    double cellHeight() const { return h_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The y of the centre of the top row.
    double top() const { return top_; }
    // The upper edge of the top row.
    double getTop() const { return top_ + h_ / 2; }
    double getMatrixConstantHeight() const { return h_ * rows_; }

    // A level sets its own row count; the top row moves with it.
    void setRows(int rows);

    static bool shouldOffset(int row) { return HexGrid::shouldOffset(row); }
    platform::Vec2 getPositionByIndex(int column, int row, bool shifted) const;
    platform::Vec2 cellCentre(CellIndex cell) const;
    // The cell whose centre is nearest to a position (not bounded by the grid).
    CellIndex cellAt(platform::Vec2 position) const;
    bool isInGrid(CellIndex cell) const;
    // The x of the first and the last column's centre on the row at `y`.
    struct RowSpan {
        double first, last;
    };
    RowSpan rowSpan(double y) const;

    // The neighbour offsets (`hitspaces`): left, right, lower left, upper left,
    // lower right, upper right.
    const std::array<platform::Vec2, 6>& hitspaces() const { return hitspaces_; }

    // The side bounds of a cell that may take a bubble.
    bool isInScreen(platform::Vec2 position) const;
    // Side bounds, and not above the top row.
    bool mayHoldBubble(platform::Vec2 position) const;

    // The board's x in its parent, which centres the odd rows in the window.
    double boardX() const;
    // The rise after loading that leaves seven rows from the lowest bubble
    // (`bottom`, positive infinity for an empty board) below the head line.
    double getMoveInDistance(double bottom) const;
    // Seconds for that rise at `speed` design points per second; 0 (no slide)
    // when the speed or the scale is not positive.
    static double moveInDuration(double distance, double speed, double minScale);
    // Cell bubbles the board makes at creation: window cells across and up,
    // each rounded up, times two.
    int bubblePoolSize() const;

private:
    double windowWidth_ = 0;
    double windowHeight_ = 0;
    double w_ = 1;
    double h_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    int windowRows_ = 0;
    double top_ = 0;
    std::array<platform::Vec2, 6> hitspaces_{};
};
