/*
 * Adds closed outlines to the caller's current cairo path and leaves the painting to the caller.
 * Each shape begins with cairo_new_sub_path, so no line runs in from an earlier one and several
 * shapes can share a path. Coordinates are fractions of the given size with y growing downwards,
 * so angles grow clockwise on the screen. The builders that change the matrix restore it before
 * they return.
 */
#include "Shapes.h"

#include <cmath>

namespace picgen::shapes {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is cut to half the shorter side, or the corner arcs would overlap: 100 by 40 with
    // r 30 uses 20, and the short ends become half circles. cairo_arc itself adds the straight
    // sides, from the end of one corner to the start of the next.
    r = std::fmin(r, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and steps by half a point's angle, with the outer radius on even
        // steps and the inner on odd ones: 5 points give 10 corners 36 degrees apart. The first
        // cairo_line_to only sets the start, because the new sub-path has no current point.
        const double a = -kPi / 2 + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
    // The notch between the lobes. For s = 100 around the origin it lies at y -28 and the tip at
    // 50. The right half repeats the left with x mirrored, so a change to one side needs the same
    // on the other.
    const double top = cy - s * 0.28;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.5);
    cairo_curve_to(cr, cx - s * 0.62, cy + s * 0.02, cx - s * 0.58, top - s * 0.36, cx - s * 0.26,
                   top - s * 0.2);
    cairo_curve_to(cr, cx - s * 0.1, top - s * 0.14, cx - s * 0.02, top - s * 0.06, cx, top);
    cairo_curve_to(cr, cx + s * 0.02, top - s * 0.06, cx + s * 0.1, top - s * 0.14, cx + s * 0.26,
                   top - s * 0.2);
    cairo_curve_to(cr, cx + s * 0.58, top - s * 0.36, cx + s * 0.62, cy + s * 0.02, cx,
                   cy + s * 0.5);
    cairo_close_path(cr);
}

void drop(cairo_t* cr, double cx, double cy, double s) {
    const double r = s * 0.3;
    // Centre of the round bottom, placed so that the lowest point is cy + s / 2: s = 100 around
    // the origin gives r 30, by 20 and a bottom at 50. The side curves meet the circle vertically,
    // which avoids a kink.
    const double by = cy + s * 0.5 - r;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.5);
    cairo_curve_to(cr, cx + r * 0.5, by - r * 1.1, cx + r, by - r * 0.6, cx + r, by);
    cairo_arc(cr, cx, by, r, 0, kPi);
    cairo_curve_to(cr, cx - r, by - r * 0.6, cx - r * 0.5, by - r * 1.1, cx, cy - s * 0.5);
    cairo_close_path(cr);
}

void diamond(cairo_t* cr, double cx, double cy, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy);
    cairo_line_to(cr, cx, cy + h / 2);
    cairo_line_to(cr, cx - w / 2, cy);
    cairo_close_path(cr);
}

void leaf(cairo_t* cr, double cx, double cy, double s) {
    // A leaf tilted 45 degrees: two arcs meeting at sharp tips.
    const double h = s * 0.5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - h * 0.75, cy + h * 0.75);
    cairo_curve_to(cr, cx - h * 0.95, cy - h * 0.2, cx - h * 0.2, cy - h * 0.95, cx + h * 0.75,
                   cy - h * 0.75);
    cairo_curve_to(cr, cx + h * 0.95, cy + h * 0.2, cx + h * 0.2, cy + h * 0.95, cx - h * 0.75,
                   cy + h * 0.75);
    cairo_close_path(cr);
}

void moon(cairo_t* cr, double cx, double cy, double s) {
    const double r = s * 0.5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, kPi * 0.2, kPi * 1.8);
    // Goes back counter-clockwise along a smaller circle shifted to the right, so the closed
    // outline holds only the crescent, open to the right.
    cairo_arc_negative(cr, cx + r * 0.55, cy - r * 0.05, r * 0.78, kPi * 1.62, kPi * 0.38);
    cairo_close_path(cr);
}

void plus(cairo_t* cr, double cx, double cy, double s, double t) {
    const double h = s / 2, k = t / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - k, cy - h);
    cairo_line_to(cr, cx + k, cy - h);
    cairo_line_to(cr, cx + k, cy - k);
    cairo_line_to(cr, cx + h, cy - k);
    cairo_line_to(cr, cx + h, cy + k);
    cairo_line_to(cr, cx + k, cy + k);
    cairo_line_to(cr, cx + k, cy + h);
    cairo_line_to(cr, cx - k, cy + h);
    cairo_line_to(cr, cx - k, cy + k);
    cairo_line_to(cr, cx - h, cy + k);
    cairo_line_to(cr, cx - h, cy - k);
    cairo_line_to(cr, cx - k, cy - k);
    cairo_close_path(cr);
}

void bolt(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 10;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + 1.2 * u, cy - 5 * u);
    cairo_line_to(cr, cx - 3.2 * u, cy + 0.8 * u);
    cairo_line_to(cr, cx - 0.2 * u, cy + 0.8 * u);
    cairo_line_to(cr, cx - 1.4 * u, cy + 5 * u);
    cairo_line_to(cr, cx + 3.4 * u, cy - 1.2 * u);
    cairo_line_to(cr, cx + 0.4 * u, cy - 1.2 * u);
    cairo_close_path(cr);
}

void arrowRight(cairo_t* cr, double cx, double cy, double s) {
    const double h = s / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx + h, cy);
    cairo_line_to(cr, cx + h * 0.05, cy - h * 0.85);
    cairo_line_to(cr, cx + h * 0.05, cy - h * 0.36);
    cairo_line_to(cr, cx - h * 0.85, cy - h * 0.36);
    cairo_line_to(cr, cx - h * 0.85, cy + h * 0.36);
    cairo_line_to(cr, cx + h * 0.05, cy + h * 0.36);
    cairo_line_to(cr, cx + h * 0.05, cy + h * 0.85);
    cairo_close_path(cr);
}

// Here s is the length of each bar, not the height on the screen: s = 100 with t = 20 gives a
// cross about 85 wide and high.
void cross(cairo_t* cr, double cx, double cy, double s, double t) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, kPi / 4);
    // The path is kept in user space of the rotated frame; cairo stores it in
    // device space, so restoring the matrix keeps the rotated shape.
    plus(cr, 0, 0, s, t);
    cairo_restore(cr);
}

void musicNote(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 10;
    // Two heads joined by a beam.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - 2.6 * u, cy + 3.2 * u);
    // Stretches the circle into an oval head. The matrix is restored straight after, as the stem
    // coordinates below are unscaled.
    cairo_scale(cr, 1.3, 1.0);
    cairo_arc(cr, 0, 0, 1.5 * u, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + 3.0 * u, cy + 2.2 * u);
    cairo_scale(cr, 1.3, 1.0);
    cairo_arc(cr, 0, 0, 1.5 * u, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    // Stems and beam are one outline that overlaps both heads. It runs clockwise like the arcs, so
    // the default winding rule fills the overlaps solid, while even-odd would cut holes there.
    cairo_move_to(cr, cx - 1.5 * u, cy + 3.0 * u);
    cairo_line_to(cr, cx - 1.5 * u, cy - 3.2 * u);
    cairo_line_to(cr, cx + 5.0 * u, cy - 4.6 * u);
    cairo_line_to(cr, cx + 5.0 * u, cy + 2.0 * u);
    cairo_line_to(cr, cx + 4.0 * u, cy + 2.0 * u);
    cairo_line_to(cr, cx + 4.0 * u, cy - 2.4 * u);
    cairo_line_to(cr, cx - 0.5 * u, cy - 1.4 * u);
    cairo_line_to(cr, cx - 0.5 * u, cy + 3.0 * u);
    cairo_close_path(cr);
}

void speaker(cairo_t* cr, double cx, double cy, double s) {
    const double u = s / 10;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - 4.5 * u, cy - 1.8 * u);
    cairo_line_to(cr, cx - 2.0 * u, cy - 1.8 * u);
    cairo_line_to(cr, cx + 1.5 * u, cy - 4.5 * u);
    cairo_line_to(cr, cx + 1.5 * u, cy + 4.5 * u);
    cairo_line_to(cr, cx - 2.0 * u, cy + 1.8 * u);
    cairo_line_to(cr, cx - 4.5 * u, cy + 1.8 * u);
    cairo_close_path(cr);
}

}  // namespace picgen::shapes
