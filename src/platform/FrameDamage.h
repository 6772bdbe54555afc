#pragma once
// Which pixels a frame changes, from the drawing of the last drawn frame and
// of this one, so the renderer redraws and presents only those.
//
// The operations of both frames are matched in order (a common subsequence:
// an operation the same in both, at the same place in the drawing order).
// Wherever no unmatched operation of either frame reaches, every pixel is
// covered by the same operations in the same order as last time, so it comes
// out the same. The unmatched operations' pixels are the damage, gathered on
// a grid of tiles into a few disjoint rectangles. An operation that clipping
// would change (a scaled, mirrored or turned picture) is never cut by a
// rectangle's edge: the rectangle grows to hold it whole.

#include <SDL.h>

#include <vector>

#include "platform/DrawList.h"

namespace platform {

struct FrameDamage {
    // Redraw everything: most of the window changed, or nothing is known
    // about what it shows.
    bool whole = false;
    // Otherwise the rectangles to redraw (window pixels, disjoint); none when
    // the frame draws exactly what the last one did.
    std::vector<SDL_Rect> regions;
};

// The damage between `before` (the last drawn frame) and `now`, on a target
// of w x h pixels.
FrameDamage damageBetween(const DrawList& before, const DrawList& now, int w, int h);

}  // namespace platform
