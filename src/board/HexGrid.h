#pragma once
// Cells of the hexagonally packed board by column and row. Rows count from 0
// at the bottom; even rows sit half a cell to the left of odd rows, so which
// columns touch a cell depends on the parity of its row.

#include <array>
#include <compare>
#include <vector>

struct CellIndex {
    int column = 0;
    int row = 0;
    constexpr auto operator<=>(const CellIndex&) const = default;
};

namespace HexGrid {

// True for an even row: its cells are shifted half a cell to the left.
constexpr bool shouldOffset(int row) {
    return row % 2 == 0;
}

// The six touching cells in the board's neighbour order: left, right, lower
// left, upper left, lower right, upper right.
std::array<CellIndex, 6> neighbourCells(CellIndex cell);

// The cells a multi-cell bubble anchored at `anchor` covers, in the order the
// multi-cell bubble keeps them: middle (size class 2) the lower left, lower
// right and the anchor; big (3) lower left, lower right, right, left, anchor,
// upper left, upper right. Any other size class covers the anchor alone.
std::vector<CellIndex> coveredCells(CellIndex anchor, int sizeClass);

}  // namespace HexGrid
