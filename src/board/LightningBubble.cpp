/*
 * Clears a board row by stepping through its cell centres and handing the bubbles found to the
 * shared clearer marking. removeRow starts from the lightning bubbles among the neighbours,
 * lightBulletRemoveRow from the landing point; both go through getRowContainer and
 * removeRowDownBubbles and finish by using up the lander.
 */
#include "board/LightningBubble.h"

#include "board/BubbleMatrix.h"
#include "board/ClearerMarking.h"

namespace LightningBubble {

bool removeRow(Bubble& centerBubble, const std::vector<Bubble*>& roundBubbles, BubbleMatrix& matrix,
               platform::Vec2, Bubble&) {
    bool any = false;
    for (Bubble* b : roundBubbles) {
        if (b->kind() != BubbleKind::Lightning) {
            continue;
        }
        any = true;
        matrix.setDirty();
        removeRowDownBubbles(getRowContainer(*b, matrix), matrix);
        matrix.playLightAnimation(*b);
    }
    // This runs once after all rows are marked, however many lightning bubbles were hit.
    if (any) {
        ClearerMarking::useUpLander(centerBubble, matrix);
    }
    return any;
}

void lightBulletRemoveRow(Bubble& centerBubble, BubbleMatrix& matrix, platform::Vec2 point) {
    removeRowDownBubbles(getRowContainer(point, matrix), matrix);
    ClearerMarking::useUpLander(centerBubble, matrix);
}

std::vector<Bubble*> getRowContainer(const Bubble& curBubble, BubbleMatrix& matrix) {
    return getRowContainer(platform::Vec2(curBubble.oriX, curBubble.oriY), matrix);
}

std::vector<Bubble*> getRowContainer(platform::Vec2 cell, BubbleMatrix& matrix) {
    const double w = matrix.geometry().cellWidth();
    BubbleMatrix::SetPtr set = matrix.getBubblesFromMatrix();
    std::vector<Bubble*> out;
    // Every column of the row, whatever the window's width: the half-shifted
    // cell at the left edge of an even row and the last column of an odd one
    // are part of it.
    const BoardGeometry::RowSpan span = matrix.geometry().rowSpan(cell.y);
    // A quarter cell allows for rounding that builds up over repeated steps, yet is too small to
    // reach another column: with w = 40 it is 10.
    const double slack = w / 4;
    // Starts one cell to the left, because the second loop takes the starting cell itself;
    // otherwise it would be listed twice.
    for (platform::Vec2 p(cell.x - w, cell.y); p.x >= span.first - slack; p.x -= w) {
        if (Bubble* b = BubbleMatrix::getBubbleByPosition(*set, p)) {
            out.push_back(b);
        }
    }
    for (platform::Vec2 p = cell; p.x <= span.last + slack; p.x += w) {
        if (Bubble* b = BubbleMatrix::getBubbleByPosition(*set, p)) {
            out.push_back(b);
        }
    }
    return out;
}

void removeRowDownBubbles(const std::vector<Bubble*>& removeContainer, BubbleMatrix& matrix) {
    ClearerMarking::markReached(removeContainer, matrix);
}

bool isHasBubble(const std::vector<Bubble*>& removeContainer, const Bubble* tempB) {
    return ClearerMarking::contains(removeContainer, tempB);
}

void init() {}

}  // namespace LightningBubble
