#pragma once

#include "Color.h"

#include <cairo.h>

namespace picgen {

// Paints the current path as a filled shape with an outline `width` wide in
// `edge`; the path is used up.

// The fill is the source already set.
inline void fillAndOutline(cairo_t* cr, double width, const Rgb& edge, double edgeAlpha = 1.0) {
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, width);
    setSource(cr, edge, edgeAlpha);
    cairo_stroke(cr);
}

// A flat fill.
inline void fillAndOutline(cairo_t* cr, const Rgb& fill, double fillAlpha, double width,
                           const Rgb& edge, double edgeAlpha = 1.0) {
    setSource(cr, fill, fillAlpha);
    fillAndOutline(cr, width, edge, edgeAlpha);
}

// A pattern fill.
inline void fillAndOutline(cairo_t* cr, cairo_pattern_t* fill, double width, const Rgb& edge,
                           double edgeAlpha = 1.0) {
    cairo_set_source(cr, fill);
    fillAndOutline(cr, width, edge, edgeAlpha);
}

}  // namespace picgen
