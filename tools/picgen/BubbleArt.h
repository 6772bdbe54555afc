#pragma once

#include "Color.h"

#include <cairo.h>

namespace picgen::art {

// The inner mark of a bubble: each colour has its own, so colours can be told
// apart without seeing hue.
enum class Symbol { None, Drop, Star, Leaf, Heart, Diamond, Sparkle, Bolt };

// A plain colour, its poisonous twin (darker, goo and skull) or its curing
// twin (lighter, cross badge and sparkles).
enum class Twin { Plain, Poisonous, Curing };

struct BubbleStyle {
    Rgb base;
    Symbol symbol = Symbol::None;
    Twin twin = Twin::Plain;
};

// All bubbles are drawn into a square of side `size` with a margin for the
// soft shadow.
void drawBubble(cairo_t* cr, double size, const BubbleStyle& style);
void drawRainbowBubble(cairo_t* cr, double size);
void drawCoveredCell(cairo_t* cr, double size);
void drawSkillBubble(cairo_t* cr, double size);

// Fills a symbol path centred on (cx, cy) with an embossed look.
void drawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double s, const Rgb& fill,
                const Rgb& edge);

}  // namespace picgen::art
