// Shot completion (goals, shot marks, new colours) and the two scroll rules
// that keep seven rows in view below the head line.

#include <cmath>
#include <cstdio>

#include "board/BubbleMatrix.h"
#include "board/BulletColors.h"

using platform::Vec2;

namespace {

void logLine(const std::string& text) {
    std::printf("BubbleMatrix: %s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace

bool BubbleMatrix::shootComplete() {
    // The bottom must be current before the scroll distance is worked out from it further down.
    recalculateBottom();
    host_->shootComplete();
    int honey = 0, tasks = 0, poison = 0, cure = 0;
    for (Bubble* b : getNeedRemovedBubble()) {
        if (b->kind() == BubbleKind::Honey) {
            ++honey;
        } else if (b->kind() == BubbleKind::Empty && Bubble::isDiffSize_TaskBubble(b->bigColor)) {
            ++tasks;
        } else if (b->kind() == BubbleKind::Infect) {
            specials_->removeClock(*b);
        } else if (b->kind() == BubbleKind::Poison && b->samecolor) {
            moveToScoreBar(getPosionAnimation(), *b, poisonPool_);
            ++poison;
        } else if (b->kind() == BubbleKind::Cure && b->samecolor) {
            moveToScoreBar(getCureAnimation(), *b, curePool_);
            ++cure;
        }
    }
    CurrentHoneyCount -= honey;
    CurrentBigHoneyCount -= tasks;
    // Both counts must be at or below zero. A won level returns here, without new bullets, colours
    // or a scroll.
    if (CurrentHoneyCount <= 0 && CurrentBigHoneyCount <= 0) {
        return true;
    }
    specials_->resetBulletCount(poison, cure, *host_);
    host_->checkBulletCount();
    BulletColors::setAllColor(getRemainColors());
    host_->prepareBullet();
    if (auto distance = scrollDownDistance()) {
        fastMoveDownMatrix(*distance);
    }
    return false;
}

std::optional<double> BubbleMatrix::scrollDownDistance() const {
    const double y = host_->headLineY();
    const double h = geometry_.cellHeight();
    const double b = getMatrixBottom();
    // With no bubble left the lowest bubble is at infinity: nothing to show.
    if (!std::isfinite(b)) {
        return std::nullopt;
    }
    if (!(getPositionY() + top() > y && b > y - BoardGeometry::OUTLINE * h)) {
        return std::nullopt;
    }
    // Example with cells 50 high, an OUTLINE of 7, the head line at 600 and the lowest bubble at
    // 450: 3 rows are shown and 4 more are wanted, but a board of 5 rows has only 2 left, so the
    // distance is 100.
    double shown = std::ceil((y - b) / h);
    double total = (top() - bottom_) / h + 1;
    double rows = std::min(BoardGeometry::OUTLINE - shown, total - shown);
    if (!(rows > 0)) {
        return std::nullopt;
    }
    return rows * h;
}

bool BubbleMatrix::shouldMoveUp() const {
    double b = getMatrixBottom();
    return std::isfinite(b) && b < host_->bottomLineY();
}

void BubbleMatrix::moveUp() {
    if (!shouldMoveUp()) {
        return;
    }
    const double h = geometry_.cellHeight();
    // Rounds up to whole rows: 30 below the line with cells 50 high gives one row. The negative
    // distance raises the board.
    double rows = std::ceil((host_->bottomLineY() - getMatrixBottom()) / h);
    fastMoveDownMatrix(-rows * h);
}

bool BubbleMatrix::fastMoveDownMatrix(double distance) {
    // There is one kept scroll action, so a second request is turned down instead of retiming it
    // in mid-move.
    if (isMoveDowning) {
        logLine("a scroll is running; the new one is refused");
        return false;
    }
    if (!std::isfinite(distance)) {
        logLine("scroll distance is not a number; refused");
        return false;
    }
    isMoveDowning = true;
    stopAllActions();
    // Each row takes 0.2 seconds in either direction, so a distance of 100 with cells 50 high
    // takes 0.4.
    const double duration = std::abs(distance) / geometry_.cellHeight() * 0.2;
    scroll_->retime(duration, getPosition() - Vec2(0, distance));
    runAction(scroll_);
    return true;
}

void BubbleMatrix::createMoveDownMatrix() {
    // fastMoveDownMatrix uses this action without a check, so it must be made before the first
    // scroll.
    scroll_ = makeBoardMove(&BubbleMatrix::moveDownComplete);
}
