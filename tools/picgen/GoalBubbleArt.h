#pragma once

#include <cairo.h>

namespace picgen::art {

// Honey, task and infection pictures, each drawn into a square of side `size`
// with the margin of the plain bubbles.

void drawHoneyBubble(cairo_t* cr, double size);          // the collection goal
void drawInfectedHoneyBubble(cairo_t* cr, double size);  // honey spoiled by the infection
// The multi-cell collection goal; `cells` (3 or 7) is its footprint, shown as
// that many honeycomb cells under a crown.
void drawTaskBubble(cairo_t* cr, double size, int cells);
// The infecting bubble: a dark badge in the middle carries the countdown label.
void drawInfectBubble(cairo_t* cr, double size);

}  // namespace picgen::art
