#pragma once

#include "Color.h"

#include <cairo.h>

#include <functional>

namespace picgen::effects {

// Builds a path on the given context (user space of the caller).
using PathFn = std::function<void(cairo_t*)>;

// Paints a blurred copy of the shape traced by `path`, moved by (dx, dy):
// the soft drop shadow under panels, buttons and bubbles.
void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur,
                const Rgb& color, double alpha);

// A radial glow fading from `alpha` at the centre to nothing at `radius`.
void glow(cairo_t* cr, double cx, double cy, double radius, const Rgb& color, double alpha);

// A glossy white highlight: an ellipse fading from top to bottom.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha);

// A four-pointed sparkle.
void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha);

}  // namespace picgen::effects
