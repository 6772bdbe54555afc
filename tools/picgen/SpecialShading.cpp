/*
 * Holds the shared painting of glass balls, ring clips, wavy outlines, honeycombs and a virus
 * icon. A glass ball is made in two steps: glassBall lays down shadow and body, the caller paints
 * the contents, and glassFinish puts highlights and edge on top. The functions for the smooth loop
 * and the hexagon only add to the current path and leave filling or stroking to the caller, while
 * the honeycomb and virus functions paint at once.
 */
#include "SpecialShading.h"

#include "CairoHandles.h"
#include "Effects.h"
#include "Outline.h"

#include <cmath>
#include <vector>

namespace picgen::art {

// The opacity rises from the centre to the rim, as in a hollow glass ball. A fill of 0.26 gives
// 0.104 in the middle, 0.26 at 0.7, 0.46 at 0.9 and 0.76 at the edge.
void glassBody(cairo_t* cr, const Ball& b, const Rgb& tint, double fill) {
    const double c = b.c, r = b.r;
    PatternPtr p(cairo_pattern_create_radial(c - r * 0.2, c - r * 0.25, 0, c, c, r));
    addStop(p.get(), 0.0, tint, fill * 0.4);
    addStop(p.get(), 0.7, tint, fill);
    addStop(p.get(), 0.9, lighten(tint, 0.4), fill + 0.2);
    // The cap at 1 takes effect for a fill above 0.5.
    addStop(p.get(), 1.0, lighten(tint, 0.7), std::fmin(1.0, fill + 0.5));
    circle(cr, c, c, r);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    bounceLight(cr, b, lighten(tint, 0.6), 0.45, 1.2, 0.9);
}

void glassBall(cairo_t* cr, const Ball& b, const Rgb& tint, double fill, double shadow) {
    // The shadow has to lie under the body, which is translucent and lets it show through.
    glassShadow(cr, b, shadow);
    glassBody(cr, b, tint, fill);
}

void glassFinish(cairo_t* cr, const Ball& b, const Rgb& edge) {
    const double c = b.c, r = b.r;
    effects::gloss(cr, c - r * 0.3, c - r * 0.5, r * 0.46, r * 0.26, -0.45, 0.95);
    effects::gloss(cr, c + r * 0.48, c + r * 0.5, r * 0.2, r * 0.07, -0.75, 0.55);
    // The circle is drawn 1 unit inside the rim to make room for the stroke. With r = 50 the line
    // is 1.75 wide and ends at 49.875.
    circle(cr, c, c, r - 1);
    cairo_set_line_width(cr, std::fmax(1.5, r * 0.035));
    setSource(cr, edge, 0.75);
    cairo_stroke(cr);
}

void glassShadow(cairo_t* cr, const Ball& b, double alpha) {
    effects::softShadow(
        cr, [&](cairo_t* cc) { circle(cc, b.c, b.c, b.r * 0.98); }, 0, b.r * 0.07, b.r * 0.12,
        palette::kShadow, alpha);
}

// The clip stays in force until the caller restores the state, so calls belong inside a save and
// restore pair.
void clipRing(cairo_t* cr, double c, double r0, double r1) {
    cairo_new_path(cr);
    circle(cr, c, c, r1);
    circle(cr, c, c, r0);
    // Under the even-odd rule the inner disc is enclosed twice and so counts as outside, whichever
    // way the circles run. The rule is set back at once, since later fills in the same state
    // expect winding.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Adds a closed curve through n points around the centre, evenly spaced by angle, to the path. The
// array must hold n radii, and n must be at least 1.
void smoothLoop(cairo_t* cr, double cx, double cy, const double* radii, int n, double start) {
    std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = start + 2 * kPi * i / n;
        x[static_cast<size_t>(i)] = cx + radii[i] * std::cos(a);
        y[static_cast<size_t>(i)] = cy + radii[i] * std::sin(a);
    }
    auto at = [&](int i) {
        // Wraps the index at both ends. The added n is needed because % keeps the sign in C++:
        // with n = 13, -1 becomes 12 and 14 becomes 1.
        const size_t k = static_cast<size_t>((i % n + n) % n);
        return std::pair<double, double>(x[k], y[k]);
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x[0], y[0]);
    for (int i = 0; i < n; ++i) {
        const auto [x0, y0] = at(i - 1);
        const auto [x1, y1] = at(i);
        const auto [x2, y2] = at(i + 1);
        const auto [x3, y3] = at(i + 2);
        // Each piece is a Catmull-Rom segment written as a Bezier curve. The tangent at a point
        // follows the line between its two neighbours, so adjoining pieces meet there without a
        // corner.
        cairo_curve_to(cr, x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6, x2 - (x3 - x1) / 6,
                       y2 - (y3 - y1) / 6, x2, y2);
    }
    cairo_close_path(cr);
}

void hexagon(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 6; ++i) {
        // The first corner is at the top, and r is the distance from centre to corner.
        const double a = -kPi / 2 + i * kPi / 3;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Draws three cells in a triangle for a count of 3, a ring of six around one for 7, and a single
// cell for any other count.
void honeycombCluster(cairo_t* cr, double cx, double cy, double cell, int count, const Rgb& fill,
                      const Rgb& edge) {
    // Centres of pointy-top cells that touch: neighbours sit sqrt(3) * r apart.
    const double d = cell * std::sqrt(3.0);
    std::vector<std::pair<double, double>> at;
    if (count == 3) {
        at = {{cx, cy - d * 0.58}, {cx - d / 2, cy + d * 0.29}, {cx + d / 2, cy + d * 0.29}};
    } else if (count == 7) {
        at.push_back({cx, cy});
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            at.push_back({cx + d * std::cos(a), cy + d * std::sin(a)});
        }
    } else {
        at = {{cx, cy}};
    }
    SavedState state(cr);
    // Cells are drawn at 90% of their size, which leaves a slit of about 0.17 cell between
    // neighbours.
    const double gap = cell * 0.9;
    for (const auto& [x, y] : at)
        hexagon(cr, x, y + cell * 0.1, gap);
    // The lowered copies are filled as one path, so their half-transparent shade does not double
    // where they might overlap.
    setSource(cr, edge, 0.5);
    cairo_fill(cr);
    for (const auto& [x, y] : at) {
        hexagon(cr, x, y, gap);
        PatternPtr p(cairo_pattern_create_linear(0, y - gap, 0, y + gap));
        addStop(p.get(), 0.0, lighten(fill, 0.55));
        addStop(p.get(), 1.0, fill);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillAndOutline(cr, p.get(), std::fmax(1.0, cell * 0.12), edge, 0.9);
        // A small shine in the upper part of each cell.
        effects::gloss(cr, x - gap * 0.2, y - gap * 0.45, gap * 0.38, gap * 0.16, -0.3, 0.6);
    }
}

// The cells run past the given rectangle on purpose, so that no edge stays bare; a caller who
// needs a sharp border must clip. The cell size must be above zero, or the loops never advance.
void honeycombTexture(cairo_t* cr, double x0, double y0, double w, double h, double cell,
                      const Rgb& color, double alpha) {
    const double dx = cell * std::sqrt(3.0), dy = cell * 1.5;
    int row = 0;
    for (double y = y0; y < y0 + h + cell; y += dy, ++row) {
        // Odd rows start half a cell further left, so their cells fit between those of the row
        // above.
        for (double x = x0 - ((row % 2) ? dx / 2 : 0); x < x0 + w + dx; x += dx)
            hexagon(cr, x, y, cell);
    }
    cairo_set_line_width(cr, std::fmax(1.0, cell * 0.1));
    setSource(cr, color, alpha);
    // One stroke for the whole grid keeps the opacity even on edges shared by two cells.
    cairo_stroke(cr);
}

void virusIcon(cairo_t* cr, double cx, double cy, double r, const Rgb& body, const Rgb& edge) {
    SavedState state(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        // Stalks and knobs must use the same angles, or the knobs would come off their stalks.
        const double a = i * kPi / 4 + 0.2;
        cairo_move_to(cr, cx + r * 0.6 * std::cos(a), cy + r * 0.6 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.95 * std::cos(a), cy + r * 0.95 * std::sin(a));
    }
    cairo_set_line_width(cr, r * 0.16);
    setSource(cr, edge);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + 0.2;
        // The knobs reach 0.98r + 0.16r = 1.14r, so the icon is larger than r and needs room
        // around it.
        circle(cr, cx + r * 0.98 * std::cos(a), cy + r * 0.98 * std::sin(a), r * 0.16);
    }
    fillAndOutline(cr, body, 1.0, r * 0.07, edge);
    // Painted after the stalks, whose inner ends at 0.6r vanish under this disc of 0.66r.
    circle(cr, cx, cy, r * 0.66);
    PatternPtr p(cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.25, 0, cx, cy, r * 0.66));
    addStop(p.get(), 0.0, lighten(body, 0.5));
    addStop(p.get(), 1.0, body);
    fillAndOutline(cr, p.get(), r * 0.09, edge);
    // Spots on the body.
    const double spots[][3] = {{-0.2, -0.15, 0.14}, {0.22, 0.05, 0.11}, {-0.05, 0.28, 0.09}};
    for (const auto& s : spots)
        circle(cr, cx + r * s[0], cy + r * s[1], r * s[2]);
    setSource(cr, edge, 0.55);
    cairo_fill(cr);
}

}  // namespace picgen::art
