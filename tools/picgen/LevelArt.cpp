/*
 * Paints the furniture of the level screen: the top bar, score bar, star slots, goal panel, shots
 * badge and shooter stand. Layers go from back to front, with sizes mostly derived from the height
 * or size passed in. The path helpers only trace and verticalGradient only sets the source, so the
 * caller must fill or stroke afterwards. Clips and transforms are kept inside the scope of a
 * SavedState, while dash, line width and source carry over from step to step.
 */
#include "LevelArt.h"

#include "CairoHandles.h"
#include "Effects.h"
#include "IconArt.h"
#include "Shapes.h"
#include "UiArt.h"

#include <cmath>

namespace picgen::art {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kNavy = Rgb::hex(0x1d4f8c);
constexpr Rgb kStone = Rgb::hex(0xb7a48a);

void verticalGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
    PatternPtr p(cairo_pattern_create_linear(0, y0, 0, y1));
    addStop(p.get(), 0.0, top);
    addStop(p.get(), 1.0, bottom);
    // The context takes its own reference to the pattern, so the gradient stays usable after p is
    // released on return.
    cairo_set_source(cr, p.get());
}

// A rectangle with square upper corners and rounded lower ones.
void lowerRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    // cairo_arc first draws a line from the current point to the start of the arc, which supplies
    // the right side here and the bottom edge at the next call. With y growing downwards, 0 to pi
    // / 2 is the lower right corner.
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_close_path(cr);
}

// Traces a unit circle under a scaled transform. The path outlives the restore, so a stroke made
// by the caller afterwards has an even width instead of a stretched one. Neither rx nor ry may be
// zero, since cairo rejects a scale that cannot be inverted.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
}

// A gold ring of the given radius and width, lit from the upper left.
void goldRing(cairo_t* cr, double cx, double cy, double r, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The dark ring is 4 units wider than the gold one laid over it, so 2 units show on each side.
    // This edge is a fixed amount and does not grow with the picture.
    cairo_set_line_width(cr, width + 4);
    setSource(cr, darken(palette::kGoldDark, 0.45));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    PatternPtr p(cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r));
    addStop(p.get(), 0.0, Rgb::hex(0xfff0a0));
    addStop(p.get(), 0.45, palette::kGold);
    addStop(p.get(), 1.0, palette::kGoldDark);
    cairo_set_source(cr, p.get());
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
}  // namespace

// For h = 100 the shadow margin is 10 and the bar 90 high. The rim is then 8.1 wide at the sides
// and 12.96 at the bottom, while the face starts at y = 0 and leaves no wood along the top.
void drawTopBar(cairo_t* cr, double w, double h) {
    const double m = h * 0.1;  // shadow below
    const double bh = h - m, r = bh * 0.28;
    effects::softShadow(
        cr, [&](cairo_t* c) { lowerRoundedRect(c, 0, 0, w, bh, r); }, 0, m * 0.35, m * 0.8,
        palette::kShadow, 0.55);
    // Wooden rim.
    lowerRoundedRect(cr, 0, 0, w, bh, r);
    verticalGradient(cr, 0, bh, lighten(palette::kPanelBorder, 0.1),
                     darken(palette::kPanelBorder, 0.3));
    cairo_fill(cr);
    // Cream face, open to the top.
    const double rim = bh * 0.09;
    const double fx = rim, fw = w - 2 * rim, fh = bh - rim * 1.6;
    lowerRoundedRect(cr, fx, 0, fw, fh, r - rim * 0.8);
    verticalGradient(cr, 0, fh, palette::kPanelTop, palette::kPanelBottom);
    cairo_fill(cr);
    {
        // Paint covers the whole clip, so the clip is what keeps the white sheen and the lip
        // within the face. The sheen is fully transparent from 45% of the face's height downwards.
        SavedState state(cr);
        lowerRoundedRect(cr, fx, 0, fw, fh, r - rim * 0.8);
        cairo_clip(cr);
        PatternPtr g(cairo_pattern_create_linear(0, 0, 0, fh * 0.45));
        addStop(g.get(), 0.0, palette::kWhite, 0.5);
        addStop(g.get(), 1.0, palette::kWhite, 0.0);
        cairo_set_source(cr, g.get());
        cairo_paint(cr);
        // Darker lip along the face's lower edge.
        lowerRoundedRect(cr, fx, fh - rim * 1.2, fw, rim * 1.2, r - rim * 0.8);
        setSource(cr, darken(palette::kPanelBottom, 0.25), 0.45);
        cairo_fill(cr);
    }
    // Stitching along the lower edge.
    const double dash[] = {bh * 0.07, bh * 0.05};
    cairo_set_dash(cr, dash, 2, 0);
    // The lower limit of 2 keeps the stitches visible on a small bar.
    cairo_set_line_width(cr, std::fmax(2, bh * 0.018));
    cairo_move_to(cr, fx + r, fh - rim * 2);
    cairo_line_to(cr, fx + fw - r, fh - rim * 2);
    setSource(cr, palette::kPanelBorder, 0.45);
    cairo_stroke(cr);
    // Dashes stay set on the context, so they are switched off here; otherwise the highlight below
    // would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Highlight on the rim's lower edge.
    cairo_move_to(cr, r, bh - rim * 0.35);
    cairo_line_to(cr, w - r, bh - rim * 0.35);
    cairo_set_line_width(cr, rim * 0.25);
    setSource(cr, palette::kWhite, 0.18);
    cairo_stroke(cr);
}

// The frame sits above the middle of its margins, with 0.7 m over it and 1.3 m under it, leaving
// room for the shadow that falls downwards. A corner radius of half the height turns the ends into
// half circles.
void drawScoreBarFrame(cairo_t* cr, double w, double h) {
    const double m = h * 0.12;
    const double x = m, y = m * 0.7, bw = w - 2 * m, bh = h - 2 * m;
    effects::softShadow(
        cr, [&](cairo_t* c) { shapes::roundedRect(c, x, y, bw, bh, bh / 2); }, 0, m * 0.4, m,
        palette::kShadow, 0.45);
    // Gold rim, then the dark groove inside it.
    shapes::roundedRect(cr, x, y, bw, bh, bh / 2);
    PatternPtr rim(cairo_pattern_create_linear(0, y, 0, y + bh));
    addStop(rim.get(), 0.0, Rgb::hex(0xfff0a0));
    addStop(rim.get(), 0.5, palette::kGold);
    addStop(rim.get(), 1.0, palette::kGoldDark);
    cairo_set_source(cr, rim.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::fmax(2, h * 0.045));
    setSource(cr, darken(palette::kGoldDark, 0.45));
    cairo_stroke(cr);
    // The groove is inset equally on all sides. For h = 100 the frame is 76 high, g is 15.2 and
    // the groove 45.6 high. Its gradient is darker at the top, which makes it look sunken.
    const double g = bh * 0.2;
    shapes::roundedRect(cr, x + g, y + g, bw - 2 * g, bh - 2 * g, (bh - 2 * g) / 2);
    verticalGradient(cr, y + g, y + bh - g, darken(palette::kBrown, 0.35), palette::kBrown);
    cairo_fill(cr);
    // Inner shadow under the groove's upper edge.
    shapes::roundedRect(cr, x + g * 1.5, y + g * 1.2, bw - 3 * g, bh * 0.22, bh * 0.11);
    setSource(cr, Rgb{0, 0, 0}, 0.22);
    cairo_fill(cr);
}

void drawScoreBarFill(cairo_t* cr, double w, double h) {
    const Rgb color = Rgb::hex(0xffa726);
    drawProgressFill(cr, w, h, color);
    // Slanted light stripes, clipped to the fill.
    SavedState state(cr);
    // The stripes are drawn as plain slanted bands, and this clip gives them rounded ends. It
    // lasts until state goes out of scope at the end of the function.
    shapes::roundedRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
    cairo_clip(cr);
    // Each stripe is 0.6 h wide and leans 0.7 h to the right on its way up. For h = 20 they are 12
    // wide and repeat every 32. Starting at -h lets a stripe lean into the left end. The step
    // comes from h, so h must be above zero for the loop to advance.
    for (double x = -h; x < w + h; x += h * 1.6) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h * 0.6, h);
        cairo_line_to(cr, x + h * 1.3, 0);
        cairo_line_to(cr, x + h * 0.7, 0);
        cairo_close_path(cr);
    }
    setSource(cr, palette::kWhite, 0.16);
    cairo_fill(cr);
}

void drawStarSlot(cairo_t* cr, double size, bool filled) {
    const double c = size / 2, r = size * 0.4;
    effects::softShadow(
        cr, [&](cairo_t* x) { cairo_arc(x, c, c, r, 0, 2 * kPi); }, 0, size * 0.03, size * 0.06,
        palette::kShadow, 0.45);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    PatternPtr face(cairo_pattern_create_radial(c, c - r * 0.3, r * 0.1, c, c, r));
    addStop(face.get(), 0.0, darken(palette::kBrown, 0.1));
    addStop(face.get(), 1.0, darken(palette::kBrown, 0.45));
    cairo_set_source(cr, face.get());
    cairo_fill(cr);
    // The ring is centred on the rim of the face, so it hides the edge of the fill.
    goldRing(cr, c, c, r, size * 0.07);
    if (filled) {
        SavedState state(cr);
        // Reuses drawStar on a shrunken canvas centred in the slot. For size 100, s is 78: the
        // origin moves to 11 and the scale is 0.78, so the star's canvas spans 11 to 89.
        const double s = size * 0.78;
        cairo_translate(cr, c - s / 2, c - s / 2);
        cairo_scale(cr, s / size, s / size);
        drawStar(cr, size, true);
    } else {
        shapes::star(cr, c, c + size * 0.02, r * 0.68, r * 0.3);
        setSource(cr, Rgb{0, 0, 0}, 0.35);
        cairo_fill(cr);
        shapes::star(cr, c, c, r * 0.68, r * 0.3);
        cairo_set_line_width(cr, size * 0.025);
        setSource(cr, palette::kGold, 0.45);
        cairo_stroke(cr);
    }
}

// The glow fades to nothing at size / 2, just where the canvas ends, so no cut edge shows. The
// star stops at 0.36 size to leave a band of glow around it.
void drawLineStar(cairo_t* cr, double size) {
    const double c = size / 2;
    effects::glow(cr, c, c, size / 2, palette::kGold, 0.45);
    shapes::star(cr, c, c, size * 0.36, size * 0.16);
    PatternPtr p(
        cairo_pattern_create_radial(c - size * 0.06, c - size * 0.08, 0, c, c, size * 0.36));
    addStop(p.get(), 0.0, Rgb::hex(0xfffbe0));
    addStop(p.get(), 1.0, palette::kGold);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.04);
    setSource(cr, palette::kGoldDark);
    cairo_stroke(cr);
}

void drawGoalPanel(cairo_t* cr, double w, double h) {
    const double m = h * 0.07;
    const double x = m, y = m * 0.6, pw = w - 2 * m, ph = h - 2 * m;
    const double r = ph * 0.28;
    effects::softShadow(
        cr, [&](cairo_t* c) { shapes::roundedRect(c, x, y, pw, ph, r); }, 0, m * 0.5, m,
        palette::kShadow, 0.5);
    shapes::roundedRect(cr, x, y, pw, ph, r);
    verticalGradient(cr, y, y + ph, darken(palette::kBrown, 0.05), darken(palette::kBrown, 0.4));
    // The path is kept so that the cream border follows the same outline as the fill.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::fmax(3, ph * 0.05));
    setSource(cr, palette::kCream, 0.9);
    cairo_stroke(cr);
    // Gloss on the upper half.
    {
        SavedState state(cr);
        shapes::roundedRect(cr, x, y, pw, ph, r);
        cairo_clip(cr);
        // The gradient runs out halfway down and stays transparent below, so painting the whole
        // clip brightens just the upper half.
        PatternPtr g(cairo_pattern_create_linear(0, y, 0, y + ph * 0.5));
        addStop(g.get(), 0.0, palette::kWhite, 0.22);
        addStop(g.get(), 1.0, palette::kWhite, 0.0);
        cairo_set_source(cr, g.get());
        cairo_paint(cr);
    }
    // The goal icon's socket and a divider before the counters.
    const double sr = ph * 0.36, sx = x + ph * 0.5, sy = y + ph / 2;
    // The socket and the divider are placed by the panel's height alone, so a wider panel only
    // gains room for the counters. For ph = 86 the socket is centred 43 from the panel's left edge
    // with a radius of about 31, and the divider stands at about 88.
    cairo_arc(cr, sx, sy, sr, 0, 2 * kPi);
    PatternPtr socket(cairo_pattern_create_radial(sx, sy - sr * 0.3, sr * 0.1, sx, sy, sr));
    addStop(socket.get(), 0.0, lighten(kNavy, 0.3));
    addStop(socket.get(), 1.0, darken(kNavy, 0.35));
    cairo_set_source(cr, socket.get());
    cairo_fill(cr);
    goldRing(cr, sx, sy, sr, ph * 0.05);
    cairo_move_to(cr, x + ph * 1.02, y + ph * 0.22);
    cairo_line_to(cr, x + ph * 1.02, y + ph * 0.78);
    cairo_set_line_width(cr, std::fmax(2, ph * 0.025));
    setSource(cr, palette::kCream, 0.35);
    cairo_stroke(cr);
}

// The shadow's disc is 0.04 size larger than the face because the gold ring reaches about that far
// beyond it; a shadow of radius r would be largely hidden under the ring.
void drawShotsBadge(cairo_t* cr, double size) {
    const double c = size / 2, r = size * 0.4;
    effects::softShadow(
        cr, [&](cairo_t* x) { cairo_arc(x, c, c, r + size * 0.04, 0, 2 * kPi); }, 0, size * 0.03,
        size * 0.06, palette::kShadow, 0.5);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    PatternPtr face(cairo_pattern_create_radial(c - r * 0.3, c - r * 0.4, r * 0.1, c, c, r));
    addStop(face.get(), 0.0, lighten(kNavy, 0.45));
    addStop(face.get(), 0.65, kNavy);
    addStop(face.get(), 1.0, darken(kNavy, 0.4));
    cairo_set_source(cr, face.get());
    cairo_fill(cr);
    goldRing(cr, c, c, r, size * 0.075);
    // Rivets on the ring, then the gloss over the face.
    for (int i = 0; i < 8; ++i) {
        // Eight rivets 45 degrees apart, turned by half a step so that none sits exactly at the
        // top, bottom or sides.
        const double a = i * kPi / 4 + kPi / 8;
        cairo_arc(cr, c + std::cos(a) * r, c + std::sin(a) * r, size * 0.014, 0, 2 * kPi);
        setSource(cr, Rgb::hex(0xfff6c8), 0.9);
        cairo_fill(cr);
    }
    effects::gloss(cr, c, c - r * 0.45, r * 0.62, r * 0.34, 0, 0.45);
}

// For h = 100 the top face is centred at y = 34 and reaches 20 up and down, and the side drops 30
// more, so the stand ends at y = 84 and the shadow has room below it.
void drawShooterBase(cairo_t* cr, double w, double h) {
    const double cx = w / 2, rx = w * 0.44;
    const double topY = h * 0.34, ry = h * 0.2, sideH = h * 0.3;
    effects::softShadow(
        cr, [&](cairo_t* c) { ellipse(c, cx, topY + sideH + ry * 0.4, rx * 1.02, ry * 0.9); }, 0,
        h * 0.03, h * 0.06, palette::kShadow, 0.5);
    // The stand's side: a band between the lower halves of two ellipses.
    auto sidePath = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, cx - rx, topY);
        cairo_line_to(c, cx - rx, topY + sideH);
        {
            SavedState state(c);
            cairo_translate(c, cx, topY + sideH);
            cairo_scale(c, rx, ry);
            // Going backwards from pi to 0 passes through pi / 2, the lowest point, so this traces
            // the front half of the base from left to right. It begins where the last line ended,
            // and the inner block restores the transform before the right side is drawn in plain
            // coordinates.
            cairo_arc_negative(c, 0, 0, 1, kPi, 0);
        }
        cairo_line_to(c, cx + rx, topY);
        cairo_close_path(c);
    };
    // The path closes with a straight line across topY, which the top face painted later covers.
    sidePath(cr);
    PatternPtr side(cairo_pattern_create_linear(cx - rx, 0, cx + rx, 0));
    addStop(side.get(), 0.0, darken(kStone, 0.35));
    addStop(side.get(), 0.35, lighten(kStone, 0.1));
    addStop(side.get(), 1.0, darken(kStone, 0.45));
    cairo_set_source(cr, side.get());
    cairo_fill(cr);
    // A gold band round the side, kept inside it.
    {
        SavedState state(cr);
        sidePath(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        {
            SavedState inner(cr);
            cairo_translate(cr, cx, topY + sideH * 0.5);
            cairo_scale(cr, rx, ry);
            // The same half ellipse as the base, halfway up the side, so the band follows the
            // stand's curve. The scale is undone before stroking, which keeps the band evenly
            // thick.
            cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
        }
        cairo_set_line_width(cr, h * 0.06);
        setSource(cr, palette::kGoldDark);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, h * 0.025);
        setSource(cr, palette::kGold);
        cairo_stroke(cr);
    }
    // Traced again once the clip is gone, since the clip would cut off the outer half of this
    // outline. Coming after the band, it also covers the band's ends.
    sidePath(cr);
    cairo_set_line_width(cr, h * 0.02);
    setSource(cr, darken(kStone, 0.6));
    cairo_stroke(cr);
    // The top face with its socket.
    ellipse(cr, cx, topY, rx, ry);
    PatternPtr top(cairo_pattern_create_linear(0, topY - ry, 0, topY + ry));
    addStop(top.get(), 0.0, lighten(kStone, 0.45));
    addStop(top.get(), 1.0, kStone);
    cairo_set_source(cr, top.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, h * 0.02);
    setSource(cr, darken(kStone, 0.55));
    cairo_stroke(cr);
    // The socket is the top face scaled to 0.55 about the same centre, so both share one
    // perspective. Its gradient is dark at the top and lighter below, the reverse of the face,
    // which makes it look hollow.
    ellipse(cr, cx, topY, rx * 0.55, ry * 0.55);
    PatternPtr socket(cairo_pattern_create_linear(0, topY - ry * 0.55, 0, topY + ry * 0.55));
    addStop(socket.get(), 0.0, darken(palette::kBrown, 0.5));
    addStop(socket.get(), 1.0, darken(palette::kBrown, 0.1));
    cairo_set_source(cr, socket.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, h * 0.03);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    effects::gloss(cr, cx - rx * 0.35, topY - ry * 0.45, rx * 0.3, ry * 0.22, -0.1, 0.45);
}

}  // namespace picgen::art
