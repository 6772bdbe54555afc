#pragma once

#include "BubbleArt.h"
#include "Color.h"

#include <cairo.h>

#include <cstdint>

namespace picgen::art {

// Drawing helpers shared by the special bubbles and the multi-cell bubbles.

inline constexpr double kPi = 3.14159265358979323846;

// A repeatable pseudo-random sequence, so every run draws the same pictures.
class Jitter {
public:
    explicit Jitter(std::uint32_t seed) : state_(seed) {}
    // A number in [lo, hi).
    double next(double lo, double hi) {
        state_ = state_ * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<double>(state_ >> 8) / 16777216.0;
    }

private:
    std::uint32_t state_;
};

// Nearly clear glass: a faint tinted fill, a bright rim where the glass is seen
// edge-on and light bounced up from below. `fill` is the fill's opacity.
void glassBody(cairo_t* cr, const Ball& b, const Rgb& tint, double fill);
// The gloss, a second small highlight and a light outline of a glass ball.
void glassFinish(cairo_t* cr, const Ball& b, const Rgb& edge);
// A soft shadow lighter than a solid ball's, for the see-through ones.
void glassShadow(cairo_t* cr, const Ball& b, double alpha);
// A glass ball's shadow (of opacity `shadow`) and body.
void glassBall(cairo_t* cr, const Ball& b, const Rgb& tint, double fill, double shadow);

// Clips to the ring between radii r0 and r1 around (c, c).
void clipRing(cairo_t* cr, double c, double r0, double r1);

// A closed smooth outline through `n` points around (cx, cy) at the given radii
// (a Catmull-Rom curve), starting at angle `start`.
void smoothLoop(cairo_t* cr, double cx, double cy, const double* radii, int n, double start);

// A regular hexagon with a corner at the top, of circumradius r.
void hexagon(cairo_t* cr, double cx, double cy, double r);

// An embossed honeycomb of `count` cells (1, 3 or 7) centred on (cx, cy).
void honeycombCluster(cairo_t* cr, double cx, double cy, double cell, int count, const Rgb& fill,
                      const Rgb& edge);

// Fine hexagon lines over the current clip, a honeycomb texture.
void honeycombTexture(cairo_t* cr, double x0, double y0, double w, double h, double cell,
                      const Rgb& color, double alpha);

// A small green virus: a round body with knobbed spikes.
void virusIcon(cairo_t* cr, double cx, double cy, double r, const Rgb& body, const Rgb& edge);

}  // namespace picgen::art
