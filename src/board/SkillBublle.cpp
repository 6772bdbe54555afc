/*
 * Clears three rows around a landing cell or a neighbouring skill bubble. The bubbles are gathered
 * first by probing cell positions, then handed to the marking code, and the lander is used up
 * last. The matrix's set links the steps: setDirty makes a changed board be read anew, so it comes
 * before the lookups that must see the change.
 */
#include "board/SkillBublle.h"

#include <cstdio>

#include "board/BubbleMatrix.h"
#include "board/ClearerMarking.h"
#include "board/LightningBubble.h"

namespace SkillBublle {

void skillBulletRemoveRow(Bubble& centerBubble, BubbleMatrix& matrix, platform::Vec2 point) {
    std::vector<Bubble*> rows = getRowContainer(point, matrix);
    removeRowDownBubbles(rows, matrix, nullptr, point, centerBubble);
    ClearerMarking::useUpLander(centerBubble, matrix);
}

std::vector<Bubble*> getRowContainer(const Bubble& curBubble, BubbleMatrix& matrix) {
    return getRowContainer(platform::Vec2(curBubble.oriX, curBubble.oriY), matrix);
}

std::vector<Bubble*> getRowContainer(platform::Vec2 cell, BubbleMatrix& matrix) {
    std::vector<Bubble*> out = LightningBubble::getRowContainer(cell, matrix);
    const BoardGeometry& g = matrix.geometry();
    const double w = g.cellWidth();
    const double h = g.cellHeight();
    BubbleMatrix::SetPtr set = matrix.getBubblesFromMatrix();
    auto take = [&](double x) {
        for (double y : {cell.y + h, cell.y - h}) {
            if (Bubble* b = BubbleMatrix::getBubbleByPosition(*set, {x, y})) {
                out.push_back(b);
            }
        }
    };
    // The rows beside it are shifted the other way: their own columns.
    const BoardGeometry::RowSpan span = g.rowSpan(cell.y + h);
    // A quarter cell of tolerance keeps the outermost column in reach despite rounding. With w =
    // 40, cell.x = 100 and span.first = 0 the probes go 80, 40, 0 and stop at -40, which is below
    // -10. The one span bounds both the row above and the row below.
    const double slack = w / 4;
    for (double x = cell.x - w / 2; x >= span.first - slack; x -= w) {
        take(x);
    }
    for (double x = cell.x + w / 2; x <= span.last + slack; x += w) {
        take(x);
    }
    std::printf("SkillBublle: %zu bubbles in three rows\n", out.size());
    std::fflush(stdout);
    return out;
}

void removeRowDownBubbles(const std::vector<Bubble*>& removeContainer, BubbleMatrix& matrix,
                          Bubble*, platform::Vec2 point, const Bubble& bullet) {
    ClearerMarking::markReached(removeContainer, matrix);
    matrix.markSameColor(point, bullet.color);
    // The marks change what stands on the board, so the set is rebuilt before the hanging check;
    // its return value is not needed here.
    matrix.setDirty();
    matrix.getBubblesFromMatrix();
    matrix.removeHangAirBubbles();
}

bool removeRow(Bubble& centerBubble, const std::vector<Bubble*>& roundBubbles, BubbleMatrix& matrix,
               platform::Vec2, Bubble&) {
    std::vector<Bubble*> rows;
    bool any = false;
    for (Bubble* b : roundBubbles) {
        if (b->kind() != BubbleKind::Skill) {
            continue;
        }
        any = true;
        matrix.setDirty();
        rows = getRowContainer(*b, matrix);
        matrix.playLightAnimation(*b);
    }
    // Without a skill neighbour nothing was marked and the lander stays as it is.
    if (!any) {
        return false;
    }
    LightningBubble::removeRowDownBubbles(rows, matrix);
    ClearerMarking::useUpLander(centerBubble, matrix);
    return true;
}

bool isHasBubble(const std::vector<Bubble*>& removeContainer, const Bubble* tempB) {
    return ClearerMarking::contains(removeContainer, tempB);
}

void init() {}

}  // namespace SkillBublle
