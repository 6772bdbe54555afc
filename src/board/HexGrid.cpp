#include "board/HexGrid.h"

#include "board/BubbleSizeMap.h"

namespace HexGrid {
namespace {

// A half-cell step to the left lands in the same column when the row is odd
// and in the column before when it is even; to the right the other way round.
CellIndex halfLeft(CellIndex c, int rowStep) {
    return {c.column - (shouldOffset(c.row) ? 1 : 0), c.row + rowStep};
}
CellIndex halfRight(CellIndex c, int rowStep) {
    return {c.column + (shouldOffset(c.row) ? 0 : 1), c.row + rowStep};
}

}  // namespace

std::array<CellIndex, 6> neighbourCells(CellIndex c) {
    return {CellIndex{c.column - 1, c.row},
            CellIndex{c.column + 1, c.row},
            halfLeft(c, -1),
            halfLeft(c, +1),
            halfRight(c, -1),
            halfRight(c, +1)};
}

std::vector<CellIndex> coveredCells(CellIndex a, int sizeClass) {
    if (sizeClass == BUBBLESIZE_MIDDLE) {
        return {halfLeft(a, -1), halfRight(a, -1), a};
    }
    if (sizeClass == BUBBLESIZE_BIG) {
        return {halfLeft(a, -1), halfRight(a, -1), {a.column + 1, a.row}, {a.column - 1, a.row}, a,
                halfLeft(a, +1), halfRight(a, +1)};
    }
    return {a};
}

}  // namespace HexGrid
