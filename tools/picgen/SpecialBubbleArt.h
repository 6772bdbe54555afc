#pragma once

#include <cairo.h>

namespace picgen::art {

// The colourless special bubbles, each drawn into a square of side `size`
// with the margin of the plain bubbles.

void drawSameColorBubble(cairo_t* cr, double size);    // pearl with a rainbow ring
void drawNullBubble(cairo_t* cr, double size);         // a dark swirling hole
void drawTransparentBubble(cairo_t* cr, double size);  // nearly clear glass
void drawPoisonTransparent(cairo_t* cr, double size);  // purple glass, skull badge
void drawLightningBubble(cairo_t* cr, double size);    // bolt and a row of sparks
void drawBombBubble(cairo_t* cr, double size);         // fuse bomb in glass
void drawGiftBubble(cairo_t* cr, double size);         // wrapped present in glass
void drawSupportBubble(cairo_t* cr, double size);      // riveted steel with an anchor
void drawStoneBubble(cairo_t* cr, double size);        // a rough boulder
void drawSpikeBubble(cairo_t* cr, double size);        // a spiked ball

}  // namespace picgen::art
