/*
 * Removes null bubbles at once but leaves the dropping of loose bubbles to a later call.
 * removeNullBubble marks, animates and sets one flag; hasBubbleRemove reads that flag and triggers
 * the drop.
 */
#include "board/NullBubble.h"

#include "board/Bubble.h"
#include "board/BubbleMatrix.h"

void NullBubble::removeNullBubble(Bubble& bubble, BubbleMatrix& board) {
    if (bubble.removed) {
        return;
    }
    // Marked before the animation starts, so a second touch returns early and cannot start it
    // again.
    bubble.removed = true;
    playRemoveAnimation(bubble, board);
    board.getBubblesFromMatrix(true);
    board.setDirty();
    isHasRemoved_ = true;
}

void NullBubble::removeRoundNullBubbles(const std::vector<Bubble*>& roundBubbles,
                                        BubbleMatrix& board) {
    for (Bubble* b : roundBubbles) {
        if (b->kind() == BubbleKind::Null) {
            removeNullBubble(*b, board);
        }
    }
}

bool NullBubble::hasBubbleRemove(BubbleMatrix& board) {
    if (!isHasRemoved_) {
        return false;
    }
    // Clearing the flag here means several vanishings lead to a single drop.
    isHasRemoved_ = false;
    board.removeHangAirBubbles();
    return true;
}

void NullBubble::playRemoveAnimation(Bubble& bubble, BubbleMatrix& board) {
    // Not in any removal list: its "10" waits the bare 0.2 s.
    bubble.removeIndex = 0;
    board.shrinkThenScore(bubble, kShrink);
}

void NullBubble::playBubbleScoreAnimation(Bubble& bubble, BubbleMatrix& board) {
    // The end step of every popped bubble, with the removal index 0.
    board.playBubbleScoreAnimation(bubble, false);
}
