// Contact of the flying bullet with the board's bubbles and with the ceiling,
// and the snap into the nearest free cell.

#include <cmath>

#include "board/BubbleMatrix.h"
#include "engine/core/GameConst.h"

using platform::Vec2;

namespace {

double squared(Vec2 a, Vec2 b) {
    double dx = a.x - b.x;
    double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

std::optional<int> BubbleMatrix::isCollision(Bubble& bullet) {
    Vec2 p = bullet.getPosition() - getPosition();
    // The scan walks its own snapshot: a null bubble vanishing during the scan
    // rebuilds the board's set, but not the map being walked.
    SetPtr snapshot = getBubblesFromMatrix();
    for (const auto& [key, bubble] : *snapshot) {
        Hit hit = isHitBubble(*bubble, p, bullet);
        if (!hit.contact || !hit.cell) {
            continue;
        }
        if (bubble->kind() == BubbleKind::Null) {
            specials_->removeNullBubble(*bubble, *this);
            continue;
        }
        // The landing changes the set; the scan ends here, so let go of the
        // snapshot first and the set can be updated in place.
        Bubble& touched = *bubble;
        snapshot.reset();
        return landNextTo(touched, *hit.cell, bullet);
    }
    snapshot.reset();
    if (auto code = isHitTopLine(p, bullet)) {
        if (specials_->hasBubbleRemove(*this)) {
            return GameConst::NEED_REMOVE_BUBBLE;
        }
        return code;
    }
    return std::nullopt;
}

BubbleMatrix::Hit BubbleMatrix::isHitBubble(const Bubble& bubble, Vec2 p, const Bubble& bullet) {
    const double d = std::ceil(geometry_.cellHeight());
    const Vec2 c(bubble.oriX, bubble.oriY);
    const Vec2 q = p + Vec2(bullet.cos, bullet.sin) * (bullet.speed / 60);
    const auto& offsets = geometry_.hitspaces();
    if (squared(c, p) <= d * d) {
        return {true, getFreePositionOfBubble(c, p, offsets)};
    }
    if (squared(c, q) <= d * d) {
        return {true, getFreePositionOfBubble(c, q, offsets)};
    }
    return {false, std::nullopt};
}

std::optional<Vec2> BubbleMatrix::getFreePositionOfBubble(Vec2 centre, Vec2 reference,
                                                          std::span<const Vec2> offsets) {
    SetPtr set = getBubblesFromMatrix();
    std::optional<Vec2> best;
    double bestDistance = 0;
    for (const Vec2& o : offsets) {
        Vec2 candidate = centre + o;
        if (getBubbleByPosition(*set, candidate) || !geometry_.mayHoldBubble(candidate)) {
            continue;
        }
        double distance = squared(candidate, reference);
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<int> BubbleMatrix::isHitTopLine(Vec2 p, Bubble& bullet) {
    const double w = geometry_.cellWidth();
    const double h = geometry_.cellHeight();
    const double d = std::ceil(h);
    const int rows = geometry_.rows();
    const bool topShifted = BoardGeometry::shouldOffset(rows - 1);
    const int lastColumn = topShifted ? geometry_.columns() : geometry_.columns() - 1;
    const std::array<Vec2, 2> under = {Vec2(-w / 2, -h), Vec2(w / 2, -h)};
    for (int i = 0; i <= lastColumn; ++i) {
        Vec2 anchor = geometry_.getPositionByIndex(i, rows, BoardGeometry::shouldOffset(rows));
        if (squared(anchor, p) >= d * d) {
            continue;
        }
        if (auto cell = getFreePositionOfBubble(anchor, p, under)) {
            return landUnderCeiling(*cell, bullet);
        }
    }
    return std::nullopt;
}
