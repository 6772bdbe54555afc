// The arrows' targets on the board: the lowest bubble of a kind.

#include <functional>

#include "board/BubbleMatrix.h"
#include "board/DifferentSizeBubble.h"
#include "board/TypeIdentify.h"
#include "level/tutorial/TutorialMask.h"

namespace {

// Bubbles lower than this are taken; the board parks nothing that high.
constexpr double kNoneAbove = 99999;

// The lowest bubble on the board (hidden ones included, removed ones not)
// that `wanted` accepts.
Bubble* lowest(const std::function<bool(const Bubble&)>& wanted) {
    BubbleMatrix* board = BubbleMatrix::getInstance();
    if (board == nullptr) {
        return nullptr;
    }
    const BubbleMatrix::SetPtr set = board->getBubblesFromMatrix(true);
    Bubble* best = nullptr;
    double bestY = kNoneAbove;
    for (const auto& slot : *set) {
        Bubble* b = slot.value;
        if (b->removed || !wanted(*b)) {
            continue;
        }
        if (b->getPositionY() < bestY) {
            bestY = b->getPositionY();
            best = b;
        }
    }
    return best;
}

// The multi-cell bubble over the lowest cell that one of `kind` covers.
platform::Node* lowestBig(bool (DifferentSizeBubble::*kind)() const) {
    Bubble* cell =
        lowest([kind](const Bubble& b) { return b.bigBubble && ((*b.bigBubble).*kind)(); });
    return cell ? cell->bigBubble.get() : nullptr;
}

}  // namespace

Bubble* TutorialMask::getShootBubble(const std::string& color) {
    return lowest([&](const Bubble& b) { return b.color == color; });
}

Bubble* TutorialMask::getPoisonBubble() {
    return lowest([](const Bubble& b) { return TypeIdentify::isPoisonColor(b.color); });
}

Bubble* TutorialMask::getCureBubble() {
    return lowest([](const Bubble& b) { return TypeIdentify::isCureColor(b.color); });
}

platform::Node* TutorialMask::getBigTaskBubble() {
    return lowestBig(&DifferentSizeBubble::isTask);
}

platform::Node* TutorialMask::getChangColorBubble() {
    return lowestBig(&DifferentSizeBubble::isChangeColor);
}

platform::Node* TutorialMask::getIceBubble() {
    return lowestBig(&DifferentSizeBubble::isIce);
}
