#pragma once
// A middle multi-cell bubble: one picture three cells wide over its anchor
// cell and the two cells below it, drawn half a cell below its anchor.

#include "board/DifferentSizeBubble.h"

class MiddleSizeBubble : public DifferentSizeBubble {
public:
    // A sprite on the bubble atlas, with an empty cell list.
    static Ptr create();
    std::vector<platform::Vec2> cellOffsets(double w, double h) const override;
};
