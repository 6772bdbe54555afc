#include "board/BigSizeBubble.h"

#include "board/BubbleSizeMap.h"

DifferentSizeBubble::Ptr BigSizeBubble::create() {
    return make<BigSizeBubble>(BUBBLESIZE_BIG);
}

std::vector<platform::Vec2> BigSizeBubble::cellOffsets(double w, double h) const {
    return {{-w / 2, -h}, {w / 2, -h}, {w, 0}, {-w, 0}, {0, 0}, {-w / 2, h}, {w / 2, h}};
}
