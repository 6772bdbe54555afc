#pragma once

#include "CairoHandles.h"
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

// Ball geometry inside a square frame of side `size`: centre (c, c) and
// radius r, leaving a margin for the soft shadow.
struct Ball {
    double c, r;
    explicit Ball(double size) : c(size / 2), r(size * 0.46) {}
    Ball(double centre, double radius) : c(centre), r(radius) {}
};

// The shared ball look, in drawing order: shadow, shaded body, then the
// picture's own marks, then the gloss and outline.
void circle(cairo_t* cr, double cx, double cy, double r);
void ballShadow(cairo_t* cr, const Ball& b);
void ballBody(cairo_t* cr, const Ball& b, const Rgb& base);
void ballFinish(cairo_t* cr, const Ball& b, const Rgb& base);
// A solid ball's shadow and shaded body.
void solidBall(cairo_t* cr, const Ball& b, const Rgb& base);

// Saves the drawing state and clips to the ball's disc for one scope.
class BallClip {
public:
    BallClip(cairo_t* cr, const Ball& b) : state_(cr) {
        circle(cr, b.c, b.c, b.r);
        cairo_clip(cr);
    }

private:
    SavedState state_;
};

// Light bounced up from below, inside the ball: a radial glow centred `drop`
// radii below the centre, fading from `alpha` at 0.3 radii out to nothing at
// `reach` radii.
void bounceLight(cairo_t* cr, const Ball& b, const Rgb& light, double alpha, double drop,
                 double reach);

// Goo running down from the top of a ball, clipped to it (poison by default).
struct GooLook {
    Rgb top = Rgb::hex(0x2a0f38);
    Rgb bottom = Rgb::hex(0x4a1d5e);
    Rgb edge = Rgb::hex(0xb06fd0);
    double alpha = 0.95;
};
void gooCap(cairo_t* cr, const Ball& b, const GooLook& look);

// Paints a smooth hue circle of radius r (clip first); the centre is lightened
// towards white by `centreLight` (0 to 1).
void hueWheel(cairo_t* cr, double cx, double cy, double r, double centreLight);

// A small badge at the lower right: a skull for poison, a cross for cure.
void twinBadge(cairo_t* cr, const Ball& b, Twin twin);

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
