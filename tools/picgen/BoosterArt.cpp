/*
 * Paints the booster button pictures with cairo and lists them as frames. boosterFrames pairs a
 * file name and a pixel size with a drawing function, and square wraps that function in a
 * callback. The five booster icons lay down a tile and put balls, lines or shapes on it, while the
 * badge and the tick start from ringedDisc. Positions are fractions of the frame side, so a
 * picture scales with its size. Later shapes cover earlier ones, so the order of calls matters.
 */
#include "BoosterArt.h"

#include "Color.h"
#include "IconArt.h"

#include <cmath>
#include <functional>

namespace picgen {

namespace {

// One full turn in radians.
constexpr double kTau = 6.283185307179586;

// A round tile with a soft vertical gradient and a dark rim; marks go on top.
void tile(cairo_t* cr, double size, const Rgb& color) {
    // At size 120 the disc has radius 55.2, and the 4.8 wide rim centred on its edge reaches 57.6,
    // inside the half side of 60.
    const double c = size / 2, r = size * 0.46;
    cairo_arc(cr, c, c + size * 0.02, r, 0, kTau);
    setSource(cr, Rgb::hex(0x000000), 0.25);
    cairo_fill(cr);
    cairo_arc(cr, c, c, r, 0, kTau);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, c - r, 0, c + r);
    addStop(p, 0.0, lighten(color, 0.45));
    addStop(p, 1.0, darken(color, 0.15));
    cairo_set_source(cr, p);
    // Keeps the circle path so that the rim stroke below follows the same edge.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so dropping ours does not take the
    // source away.
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, size * 0.04);
    setSource(cr, darken(color, 0.45));
    cairo_stroke(cr);
}

// Shifts the inner circle of the gradient up and left, so the light seems to come from there.
// cairo_arc joins an open path with a straight line, so the path must be empty on entry; the fills
// and strokes before each call have cleared it.
void ball(cairo_t* cr, double x, double y, double r, const Rgb& color) {
    cairo_arc(cr, x, y, r, 0, kTau);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r);
    addStop(p, 0.0, lighten(color, 0.7));
    addStop(p, 1.0, darken(color, 0.1));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, r * 0.12);
    setSource(cr, darken(color, 0.4));
    cairo_stroke(cr);
}

void drawChangeColor(cairo_t* cr, double size) {
    tile(cr, size, Rgb::hex(0x7a5cf0));
    const double c = size / 2, r = size * 0.26;
    for (int i = 0; i < 6; ++i) {
        // Starting at the centre gives the arc one straight edge and closing adds the other, which
        // makes a pie slice. With i = 1 the slice runs from 60 to 120 degrees, clockwise on screen
        // because y points down, and its hue of 1/6 is yellow.
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, r, i * kTau / 6, (i + 1) * kTau / 6);
        cairo_close_path(cr);
        setSource(cr, hue(i / 6.0));
        cairo_fill(cr);
    }
    // Stroked after the slices so that the white ring covers their outer ends.
    cairo_arc(cr, c, c, r, 0, kTau);
    cairo_set_line_width(cr, size * 0.03);
    setSource(cr, Rgb{1, 1, 1});
    cairo_stroke(cr);
    cairo_arc(cr, c - r * 0.35, c - r * 0.35, r * 0.25, 0, kTau);
    setSource(cr, Rgb{1, 1, 1}, 0.6);
    cairo_fill(cr);
}

void drawAuxiliaryLine(cairo_t* cr, double size) {
    tile(cr, size, palette::kBlue);
    setSource(cr, Rgb{1, 1, 1});
    // Dots rising to the upper right, the last one bounced off the wall.
    const double pts[][2] = {{0.28, 0.78}, {0.38, 0.64}, {0.48, 0.5},
                             {0.58, 0.36}, {0.68, 0.22}, {0.56, 0.16}};
    // Filling clears the path, so no line joins one dot to the next.
    for (const auto& p : pts) {
        cairo_arc(cr, p[0] * size, p[1] * size, size * 0.045, 0, kTau);
        cairo_fill(cr);
    }
    // Drawn last because it hides the first dot: the ball spans 0.2 to 0.4 of the width, the dot
    // 0.235 to 0.325.
    ball(cr, size * 0.3, size * 0.78, size * 0.1, palette::kGold);
}

void drawMoreBubble(cairo_t* cr, double size) {
    tile(cr, size, palette::kGreen);
    ball(cr, size * 0.3, size * 0.6, size * 0.13, palette::kRed);
    ball(cr, size * 0.52, size * 0.6, size * 0.13, palette::kBlue);
    ball(cr, size * 0.72, size * 0.42, size * 0.12, palette::kGold);
    // A plus: one more bubble.
    setSource(cr, Rgb{1, 1, 1});
    cairo_set_line_width(cr, size * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Both bars are subpaths of one stroke, each 0.16 of the size long, and the round caps add
    // 0.03 at either end.
    cairo_move_to(cr, size * 0.72, size * 0.64);
    cairo_line_to(cr, size * 0.72, size * 0.8);
    cairo_move_to(cr, size * 0.64, size * 0.72);
    cairo_line_to(cr, size * 0.8, size * 0.72);
    cairo_stroke(cr);
}

void drawLightBubble(cairo_t* cr, double size) {
    tile(cr, size, Rgb::hex(0x2a8ad8));
    cairo_move_to(cr, size * 0.56, size * 0.16);
    cairo_line_to(cr, size * 0.3, size * 0.54);
    cairo_line_to(cr, size * 0.48, size * 0.54);
    cairo_line_to(cr, size * 0.4, size * 0.86);
    cairo_line_to(cr, size * 0.72, size * 0.44);
    cairo_line_to(cr, size * 0.54, size * 0.44);
    cairo_close_path(cr);
    setSource(cr, palette::kGold);
    // The same path serves the fill and then the outline.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.03);
    setSource(cr, palette::kGoldDark);
    cairo_stroke(cr);
}

void drawBombBubble(cairo_t* cr, double size) {
    tile(cr, size, palette::kOrange);
    ball(cr, size * 0.47, size * 0.56, size * 0.24, Rgb::hex(0x3a3a48));
    cairo_set_line_width(cr, size * 0.04);
    setSource(cr, palette::kBrown);
    // The fuse starts on the bomb's upper right edge and ends inside the spark, which is drawn
    // afterwards and covers its tip.
    cairo_move_to(cr, size * 0.6, size * 0.36);
    cairo_curve_to(cr, size * 0.66, size * 0.24, size * 0.74, size * 0.26, size * 0.76, size * 0.2);
    cairo_stroke(cr);
    cairo_arc(cr, size * 0.77, size * 0.18, size * 0.05, 0, kTau);
    setSource(cr, palette::kGold);
    cairo_fill(cr);
}

// A coloured disc in a white ring: the base of the badge and the mark.
void ringedDisc(cairo_t* cr, double size, const Rgb& color) {
    // The ring is what the smaller disc leaves uncovered: at size 56 the radii are 24.64 and
    // 20.16, so it is 4.48 pixels wide.
    const double c = size / 2;
    cairo_arc(cr, c, c, size * 0.44, 0, kTau);
    setSource(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, c, c, size * 0.36, 0, kTau);
    setSource(cr, color);
    cairo_fill(cr);
}

void drawCountBadge(cairo_t* cr, double size) {
    ringedDisc(cr, size, palette::kRed);
}

void drawSelected(cairo_t* cr, double size) {
    ringedDisc(cr, size, palette::kGreen);
    cairo_set_line_width(cr, size * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, Rgb{1, 1, 1});
    // One connected path, so the round join applies at the corner of the tick and the caps only at
    // its ends.
    cairo_move_to(cr, size * 0.3, size * 0.52);
    cairo_line_to(cr, size * 0.45, size * 0.66);
    cairo_line_to(cr, size * 0.7, size * 0.36);
    cairo_stroke(cr);
}

// The callback copies the function pointer, so it does not depend on this call's locals. It passes
// on just the width, since the height is the same.
FrameDef square(const char* name, int size, void (*draw)(cairo_t*, double)) {
    return {name, size, size, [draw](cairo_t* cr, int w, int) { draw(cr, w); }};
}

}  // namespace

// The size in a row sets both the frame and the scale handed to its drawing function, so a picture
// can be made larger here alone.
std::vector<FrameDef> boosterFrames() {
    return {
        square("booster_changecolor.png", 120, drawChangeColor),
        square("booster_auxiliaryline.png", 120, drawAuxiliaryLine),
        square("booster_morebubble.png", 120, drawMoreBubble),
        square("booster_lightbubble.png", 120, drawLightBubble),
        square("booster_bombbubble.png", 120, drawBombBubble),
        square("booster_lock.png", 88, art::drawLock),
        square("booster_count_badge.png", 56, drawCountBadge),
        square("booster_selected.png", 56, drawSelected),
    };
}

}  // namespace picgen
