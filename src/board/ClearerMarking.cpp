/*
 * Applies a clearing to the bubbles it reached by setting flags and telling the board that it
 * changed. Only useUpLander goes on to drop what has lost its hold.
 */
#include "board/ClearerMarking.h"

#include <algorithm>

#include "board/BubbleMatrix.h"

namespace ClearerMarking {

void markReached(const std::vector<Bubble*>& reached, BubbleMatrix& board) {
    std::vector<const DifferentSizeBubble*> hit;
    for (Bubble* b : reached) {
        if (b->kind() == BubbleKind::Empty && b->bigBubble) {
            // Kept alive: a break hands the bubble back only at its removal.
            DifferentSizeBubble::Ptr big = b->bigBubble;
            // Three reached cells of one ice bubble count as one hit, not three; the list serves
            // only to compare identities.
            if (std::find(hit.begin(), hit.end(), big.get()) != hit.end()) {
                continue;
            }
            hit.push_back(big.get());
            big->hitBySpecialBullet(*b, board);
            continue;
        }
        b->removed = true;
        if (b->kind() == BubbleKind::Honey || b->kind() == BubbleKind::Infect) {
            b->hang = true;
        }
    }
    board.setDirty();
}

void useUpLander(Bubble& lander, BubbleMatrix& board) {
    // Flagged before the hanging check below, which then runs with the lander already marked as
    // gone.
    lander.removed = true;
    lander.hang = false;
    board.setDirty();
    board.removeHangAirBubbles();
}

bool contains(const std::vector<Bubble*>& list, const Bubble* bubble) {
    return std::find(list.begin(), list.end(), bubble) != list.end();
}

}  // namespace ClearerMarking
