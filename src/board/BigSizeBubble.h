#pragma once
// A big multi-cell bubble: one picture seven cells wide, drawn on its anchor
// cell and covering it and all six neighbours.

#include "board/DifferentSizeBubble.h"

class BigSizeBubble : public DifferentSizeBubble {
public:
    // A sprite on the bubble atlas, with an empty cell list.
    static Ptr create();
    std::vector<platform::Vec2> cellOffsets(double w, double h) const override;
};
