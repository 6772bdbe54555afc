/*
 * Handles a landing beside a same-colour remover by marking everything it takes and then letting
 * the board drop what is loose. The drop comes last because it has to see all the marks.
 */
#include "board/RemoveSameColorBubble.h"

#include "board/Bubble.h"
#include "board/BubbleMatrix.h"
#include "board/DifferentSizeBubble.h"
#include "board/TypeIdentify.h"

namespace RemoveSameColorBubble {

std::vector<Bubble*> getSameColorBubble(const std::string& color, const BubbleSet& remainBubbles) {
    std::vector<Bubble*> out;
    const std::uint64_t number = TypeIdentify::colorNumber(color);
    // Zero means the picture has no colour; without this stop every colourless bubble would match.
    if (number == 0) {
        return out;
    }
    for (const auto& [key, b] : remainBubbles) {
        if (b->colorNumber() == number) {
            out.push_back(b);
        }
    }
    return out;
}

bool removeAllSameColor(Bubble& centerBubble, const std::vector<Bubble*>& roundBubbles,
                        const BubbleSet& remainBubbles, BubbleMatrix& board) {
    const bool hasColor = TypeIdentify::colorNumber(centerBubble.color) != 0;
    // A rainbow lander without a colour number may go on: it takes the removers and itself, but
    // skips the colour sweep.
    if (!hasColor && centerBubble.kind() != BubbleKind::Rainbow) {
        return false;
    }
    bool any = false;
    for (Bubble* b : roundBubbles) {
        if (b->kind() == BubbleKind::SameColor) {
            b->removed = true;
            any = true;
        }
    }
    if (!any) {
        return false;
    }
    board.setDirty();
    if (hasColor) {
        for (Bubble* b : getSameColorBubble(centerBubble.color, remainBubbles)) {
            b->removed = true;
            if (b->kind() == BubbleKind::Poison || b->kind() == BubbleKind::Cure) {
                // Tells twins taken by colour from twins that merely fall, which leave the shot
                // count alone.
                b->samecolor = true;
            }
        }
    }
    centerBubble.removed = true;
    DifferentSizeBubble::removeSameColorBigBubble(centerBubble.color, board);
    board.removeHangAirBubbles();
    return true;
}

}  // namespace RemoveSameColorBubble
