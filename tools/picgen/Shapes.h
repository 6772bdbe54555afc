#pragma once

#include <cairo.h>

namespace picgen::shapes {

// Path builders: each adds one closed shape to the current path, centred on
// (cx, cy) and sized by `s` (about the shape's full height). The caller fills
// or strokes.

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);
void heart(cairo_t* cr, double cx, double cy, double s);
void drop(cairo_t* cr, double cx, double cy, double s);
void diamond(cairo_t* cr, double cx, double cy, double w, double h);
void leaf(cairo_t* cr, double cx, double cy, double s);
void moon(cairo_t* cr, double cx, double cy, double s);
void plus(cairo_t* cr, double cx, double cy, double s, double thickness);
void bolt(cairo_t* cr, double cx, double cy, double s);
void arrowRight(cairo_t* cr, double cx, double cy, double s);
void cross(cairo_t* cr, double cx, double cy, double s, double thickness);
void musicNote(cairo_t* cr, double cx, double cy, double s);
void speaker(cairo_t* cr, double cx, double cy, double s);

}  // namespace picgen::shapes
