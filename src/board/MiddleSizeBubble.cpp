/*
 * Creates middle-size bubbles and gives their cells as offsets from the anchor, which comes last.
 */
#include "board/MiddleSizeBubble.h"

#include "board/BubbleSizeMap.h"

DifferentSizeBubble::Ptr MiddleSizeBubble::create() {
    return make<MiddleSizeBubble>(BUBBLESIZE_MIDDLE);
}

std::vector<platform::Vec2> MiddleSizeBubble::cellOffsets(double w, double h) const {
    return {{-w / 2, -h}, {w / 2, -h}, {0, 0}};
}
