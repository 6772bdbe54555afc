#pragma once

#include "BubbleArt.h"

#include <cairo.h>

namespace picgen::art {

// Multi-cell bubbles: one large ball over the cells it covers, drawn into a
// square of side `size` (the covered width).

// A plain colour that steps to the next colour after every shot: its symbol
// inside a ring of two turning arrows.
void drawCyclingBubble(cairo_t* cr, double size, const BubbleStyle& style);
// Frozen ice, whole or after its first hit (cracked and chipped).
void drawIceBubble(cairo_t* cr, double size);
void drawBrokenIceBubble(cairo_t* cr, double size);

}  // namespace picgen::art
