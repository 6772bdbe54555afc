/*
 * Handles support bubbles in two situations: a landing beside one flags it and the lander for
 * removal, and a set about to fall loses the groups that a support bubble holds. The second is a
 * breadth-first walk over neighbours in the whole-board set.
 */
#include "board/SupportBubble.h"

#include <unordered_set>

#include "board/Bubble.h"
#include "board/BubbleMatrix.h"

using platform::Vec2;

namespace SupportBubble {

bool hasRemoveSupport(Bubble& centerBubble, const std::vector<Bubble*>& roundBubbles,
                      BubbleMatrix& board) {
    bool any = false;
    for (Bubble* b : roundBubbles) {
        if (b->kind() == BubbleKind::Support) {
            b->removed = true;
            any = true;
        }
    }
    if (any) {
        board.setDirty();
        centerBubble.removed = true;
        board.removeHangAirBubbles();
    }
    return any;
}

bool isHasAroundBubble(const Bubble& centerBubble, const BubbleSet& bubbles2, BubbleMatrix& board) {
    return !board.getRoundBubble(bubbles2, Vec2(centerBubble.oriX, centerBubble.oriY)).empty();
}

void removeNearSupportBubbles(BubbleSet& bubbles, const BubbleSet& bubbles2, BubbleMatrix& board) {
    std::vector<Bubble*> list;
    for (const auto& [key, b] : bubbles) {
        if (b->kind() == BubbleKind::Support && isHasAroundBubble(*b, bubbles2, board)) {
            list.push_back(b);
        }
    }
    if (list.empty()) {
        return;
    }
    // Its own record of what is listed: the drop walk's marks are in use.
    std::unordered_set<const Bubble*> seen(list.begin(), list.end());
    // The list grows while it is walked, hence the index: push_back may invalidate iterators. If
    // support S touches A and A touches B, the list goes S, then S A, then S A B, and all three
    // leave the falling set.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Bubble* b = list[i];
        bubbles.erase(CellKey::fromPosition(Vec2(b->oriX, b->oriY)));
        for (Bubble* n : board.getRoundBubble(bubbles2, Vec2(b->oriX, b->oriY))) {
            if (seen.insert(n).second) {
                list.push_back(n);
            }
        }
    }
}

}  // namespace SupportBubble
