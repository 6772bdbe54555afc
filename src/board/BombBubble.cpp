/*
 * Blasts are computed as the rings of a ring: the six positions around the centre are taken first,
 * then the six around each of those. Bomb bubbles beside a lander and the bomb bullet share this
 * one path. The bubbles reached are gathered without repeats, marked together by ClearerMarking,
 * and only then does the board drop what lost its hold.
 */
#include "board/BombBubble.h"

#include <algorithm>

#include "board/BubbleMatrix.h"
#include "board/ClearerMarking.h"

namespace BombBubble {
namespace {

// Positions without a bubble stay in the ring with a null pointer, so a blast also spreads across
// gaps.
Ring ringAt(platform::Vec2 p, const BubbleSet& set, BubbleMatrix& board) {
    Ring ring;
    ring.reserve(6);
    for (const platform::Vec2& o : board.geometry().hitspaces()) {
        ring.push_back({p + o, BubbleMatrix::getBubbleByPosition(set, p + o)});
    }
    return ring;
}

}  // namespace

Ring getRoundBubble(const Bubble& bubble, BubbleMatrix& board) {
    BubbleMatrix::SetPtr set = board.getBubblesFromMatrix();
    return ringAt({bubble.oriX, bubble.oriY}, *set, board);
}

bool removeRoundBubbles(Bubble&, const std::vector<Bubble*>& roundBubbles, BubbleMatrix& self) {
    bool any = false;
    for (Bubble* b : roundBubbles) {
        if (b->kind() != BubbleKind::Bomb) {
            continue;
        }
        any = true;
        self.playBombAnimation(*b);
        bombBubblesByRoundBubbles(getRoundBubble(*b, self), self);
    }
    return any;
}

void bombBulletRemoveRound(Bubble& centerBubble, BubbleMatrix& self) {
    bombBubblesByRoundBubbles(getRoundBubble(centerBubble, self), self);
    // Used up even when an earlier check already took it out of the set.
    centerBubble.removed = true;
    self.setDirty();
}

// The centre is covered as well, since it lies in the ring of each neighbour: 6 x 6 = 36 entries
// come down to 1 + 6 + 12 = 19 cells.
void bombBubblesByRoundBubbles(const Ring& bombRoundBubbles, BubbleMatrix& self) {
    BubbleMatrix::SetPtr set = self.getBubblesFromMatrix();
    std::vector<Bubble*> taken;
    std::vector<const DifferentSizeBubble*> bigTaken;
    for (const RingEntry& entry : bombRoundBubbles) {
        for (const RingEntry& e : ringAt(entry.position, *set, self)) {
            Bubble* b = e.bubble;
            if (!b || isHasBubble(b, taken)) {
                continue;
            }
            // Empty cells sharing one `bigBubble` belong to the same multi-cell bubble; just the
            // first one reached is kept, so one blast marks it once.
            if (b->kind() == BubbleKind::Empty && b->bigBubble) {
                const DifferentSizeBubble* big = b->bigBubble.get();
                if (std::find(bigTaken.begin(), bigTaken.end(), big) != bigTaken.end()) {
                    continue;
                }
                bigTaken.push_back(big);
            }
            taken.push_back(b);
        }
    }
    set.reset();
    if (taken.empty()) {
        return;
    }
    ClearerMarking::markReached(taken, self);
    self.removeHangAirBubbles();
}

bool isHasBubble(const Bubble* bubble, const std::vector<Bubble*>& container) {
    return ClearerMarking::contains(container, bubble);
}

}  // namespace BombBubble
