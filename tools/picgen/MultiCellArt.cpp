/*
 * Paints three special bubbles: one with circling arrows, a frozen one and a cracked frozen one.
 * Each starts with a shaded ball, adds its marks and then calls ballFinish, so the finish lies
 * over the marks. The cracked bubble goes on after that, since its cracks and chips must cut
 * through the finished surface. Measures are fractions of the ball's radius, so the pictures scale
 * with size.
 */
#include "MultiCellArt.h"

#include "CairoHandles.h"
#include "Effects.h"
#include "SpecialShading.h"

#include <cmath>

namespace picgen::art {

namespace {

constexpr Rgb kIce = Rgb::hex(0x9edcf6);
constexpr Rgb kIceDeep = Rgb::hex(0x2a6f9c);

// Two arrows chasing each other round a circle of radius rr.
void turningArrows(cairo_t* cr, double c, double rr, double width, const Rgb& edge) {
    // Adds arc k and returns its end angle, which head needs to attach the tip. The second arc
    // starts half a turn after the first, and each spans about 2.29 radians, leaving room for the
    // heads.
    auto arc = [&](cairo_t* cc, int k) {
        const double a0 = k * kPi + 0.3, a1 = a0 + kPi - 0.85;
        cairo_new_sub_path(cc);
        cairo_arc(cc, c, c, rr, a0, a1);
        return a1;
    };
    // The head: a triangle just past the arc's end, pointing along the circle.
    auto head = [&](cairo_t* cc, double a1) {
        const double ox = std::cos(a1), oy = std::sin(a1);
        // Dividing a length by the radius turns it into an angle. With the cycling bubble's
        // values, 0.06 * r wide at 0.76 * r, the tip lies about 0.19 radians past the arc's end.
        const double tip = a1 + width * 2.4 / rr;
        cairo_new_sub_path(cc);
        cairo_move_to(cc, c + rr * std::cos(tip), c + rr * std::sin(tip));
        cairo_line_to(cc, c + (rr + width * 1.3) * ox, c + (rr + width * 1.3) * oy);
        cairo_line_to(cc, c + (rr - width * 1.3) * ox, c + (rr - width * 1.3) * oy);
        cairo_close_path(cc);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The first pass lays a wider, half transparent edge under both arrows and the second paints
    // them white. With the passes as the outer loop, no edge can fall on a white arrow.
    for (int pass = 0; pass < 2; ++pass) {
        const double grow = pass == 0 ? width * 0.5 : 0.0;
        const Rgb& colour = pass == 0 ? edge : palette::kWhite;
        const double alpha = pass == 0 ? 0.5 : 0.92;
        for (int k = 0; k < 2; ++k) {
            const double a1 = arc(cr, k);
            cairo_set_line_width(cr, width + grow * 2);
            setSource(cr, colour, alpha);
            cairo_stroke(cr);
            head(cr, a1);
            setSource(cr, colour, alpha);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, grow * 2 + 0.5);
            cairo_stroke(cr);
        }
    }
}

// A six-armed snowflake with two branches on each arm.
void snowflake(cairo_t* cr, double cx, double cy, double s) {
    auto arms = [&](cairo_t* cc) {
        for (int i = 0; i < 6; ++i) {
            // Starts at -kPi / 2 so that the first arm points straight up, as y points down.
            const double a = -kPi / 2 + i * kPi / 3;
            const double ux = std::cos(a), uy = std::sin(a);
            cairo_move_to(cc, cx, cy);
            cairo_line_to(cc, cx + s * ux, cy + s * uy);
            for (double t : {0.45, 0.72}) {
                const double bx = cx + s * t * ux, by = cy + s * t * uy;
                // The inner branches are longer than the outer ones, 0.3 against 0.2 of s. Even
                // the outer ones end at about 0.86 of the arm's length, so the arm's tip stays
                // free.
                const double l = s * (t < 0.5 ? 0.3 : 0.2);
                for (double side : {-1.0, 1.0}) {
                    const double ba = a + side * kPi / 4;
                    cairo_move_to(cc, bx, by);
                    cairo_line_to(cc, bx + l * std::cos(ba), by + l * std::sin(ba));
                }
            }
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The arms are added twice because a stroke clears the path. The wide dark stroke shows 0.04 *
    // s on each side of the white one and keeps it readable on pale ice.
    arms(cr);
    cairo_set_line_width(cr, s * 0.17);
    setSource(cr, kIceDeep, 0.35);
    cairo_stroke(cr);
    arms(cr);
    cairo_set_line_width(cr, s * 0.09);
    setSource(cr, palette::kWhite, 0.95);
    cairo_stroke(cr);
    hexagon(cr, cx, cy, s * 0.16);
    setSource(cr, palette::kWhite);
    cairo_fill(cr);
}

// Frozen ball: pale blue body, inner facets, frost at the rim and a snowflake.
void iceBody(cairo_t* cr, const Ball& b, const Rgb& base) {
    const double c = b.c, r = b.r;
    solidBall(cr, b, base);
    // The object must be named so that it lives to the end of the function: the facets, the frost
    // and the crystals all rely on it.
    const BallClip clip(cr, b);
    // Faceted crystal: straight lines between points near the rim.
    Jitter j(5);
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
        // Each facet is a chord spanning 1.6 to 3.2 radians, so it passes between the centre and
        // about 0.7 * r from it.
        const double a0 = j.next(0, 2 * kPi), a1 = a0 + j.next(1.6, 3.2);
        cairo_move_to(cr, c + r * std::cos(a0), c + r * std::sin(a0));
        cairo_line_to(cr, c + r * std::cos(a1), c + r * std::sin(a1));
    }
    cairo_set_line_width(cr, std::fmax(1.0, r * 0.012));
    setSource(cr, palette::kWhite, 0.3);
    cairo_stroke(cr);
    // Frost thickening towards the rim.
    PatternPtr frost(cairo_pattern_create_radial(c, c, r * 0.55, c, c, r));
    addStop(frost.get(), 0.0, palette::kWhite, 0.0);
    addStop(frost.get(), 0.8, palette::kWhite, 0.18);
    addStop(frost.get(), 1.0, palette::kWhite, 0.6);
    cairo_set_source(cr, frost.get());
    // Paints everything the clip leaves open. A cairo gradient continues its last stop beyond the
    // outer circle, so without the clip the corners of the canvas would turn white too.
    cairo_paint(cr);
    // Frost crystals on the lower rim.
    for (int i = 0; i < 14; ++i) {
        // These angles run from 27 to 153 degrees, which is the lower side because y points down.
        const double a = j.next(0.15 * kPi, 0.85 * kPi), d = r * j.next(0.82, 0.96);
        hexagon(cr, c + d * std::cos(a), c + d * std::sin(a), r * j.next(0.02, 0.045));
        setSource(cr, palette::kWhite, j.next(0.5, 0.9));
        cairo_fill(cr);
    }
}

}  // namespace

void drawCyclingBubble(cairo_t* cr, double size, const BubbleStyle& style) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    solidBall(cr, b, style.base);
    turningArrows(cr, c, r * 0.76, r * 0.06, darken(style.base, 0.45));
    drawSymbol(cr, style.symbol, c, c, r * 0.78, lighten(style.base, 0.8),
               darken(style.base, 0.45));
    ballFinish(cr, b, style.base);
}

void drawIceBubble(cairo_t* cr, double size) {
    const Ball b(size);
    iceBody(cr, b, kIce);
    snowflake(cr, b.c, b.c + b.r * 0.04, b.r * 0.55);
    ballFinish(cr, b, Rgb::hex(0x5ab0dc));
}

void drawBrokenIceBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    const Rgb base = Rgb::hex(0x7cc2e8);
    iceBody(cr, b, base);
    snowflake(cr, c, c + r * 0.04, r * 0.55);
    ballFinish(cr, b, Rgb::hex(0x4a98c8));

    // Cracks running from the point of impact to the rim, with branches.
    const double ix = c + r * 0.22, iy = c - r * 0.18;
    Jitter j(17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    {
        const BallClip clip(cr, Ball(c, r * 0.97));
        cairo_new_path(cr);
        for (int k = 0; k < 7; ++k) {
            // Seven directions about 0.9 radians apart, each turned by up to 0.3, so neighbouring
            // cracks start out apart. The angle then wanders with each step, and the clip at 0.97
            // * r ends the cracks that run too far.
            double a = k * 2 * kPi / 7 + j.next(-0.3, 0.3);
            double x = ix, y = iy;
            cairo_move_to(cr, x, y);
            for (int s = 0; s < 6; ++s) {
                a += j.next(-0.35, 0.35);
                const double step = r * j.next(0.2, 0.32);
                x += step * std::cos(a);
                y += step * std::sin(a);
                cairo_line_to(cr, x, y);
                if (s == 2) {
                    const double ba = a + (k % 2 ? 0.8 : -0.8);
                    // Draws the side branch and then moves back, so the main crack continues from
                    // its own point. Odd and even cracks branch to opposite sides.
                    cairo_line_to(cr, x + r * 0.25 * std::cos(ba), y + r * 0.25 * std::sin(ba));
                    cairo_move_to(cr, x, y);
                }
            }
        }
        cairo_set_line_width(cr, r * 0.05);
        setSource(cr, palette::kWhite, 0.55);
        // Keeps the path so that the thinner dark line runs exactly along the middle of the white
        // one.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, r * 0.022);
        setSource(cr, kIceDeep, 0.9);
        cairo_stroke(cr);
        effects::glow(cr, ix, iy, r * 0.3, palette::kWhite, 0.6);
    }
    // Chips knocked out of the rim: cut away, then edged.
    const double chips[][3] = {{-0.6, 0.32, 0.16}, {2.3, 0.24, 0.13}, {1.1, 0.2, 0.1}};
    for (const auto& ch : chips) {
        const double a = ch[0], w = ch[1], d = ch[2];
        auto chip = [&](cairo_t* cc) {
            cairo_new_path(cc);
            cairo_move_to(cc, c + r * 1.1 * std::cos(a - w), c + r * 1.1 * std::sin(a - w));
            cairo_line_to(cc, c + r * (1 - d * 0.6) * std::cos(a - w * 0.6),
                          c + r * (1 - d * 0.6) * std::sin(a - w * 0.6));
            cairo_line_to(cc, c + r * (1 - d) * std::cos(a + w * 0.1),
                          c + r * (1 - d) * std::sin(a + w * 0.1));
            cairo_line_to(cc, c + r * (1 - d * 0.4) * std::cos(a + w * 0.7),
                          c + r * (1 - d * 0.4) * std::sin(a + w * 0.7));
            cairo_line_to(cc, c + r * 1.1 * std::cos(a + w), c + r * 1.1 * std::sin(a + w));
            cairo_close_path(cc);
        };
        {
            SavedState state(cr);
            chip(cr);
            // Clearing makes the notch transparent through all layers painted so far. The operator
            // has to be restored by SavedState, or the edge drawn next would erase as well.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
        }
        // The chip's outer side runs beyond the rim, at least 1.04 * r from the centre. The clip
        // hides it, so only the broken edge inside the ball gets a line.
        const BallClip clip(cr, b);
        chip(cr);
        cairo_set_line_width(cr, r * 0.03);
        setSource(cr, kIceDeep, 0.8);
        cairo_stroke(cr);
    }
}

}  // namespace picgen::art
