/*
 * Paints the parts of the user interface with cairo: panel, ribbon, buttons, progress bar, plain
 * shapes and text marks. Each function works from the canvas size it is given and layers from back
 * to front; the larger pieces go from a soft shadow over darker edges to a gradient face. Fill and
 * stroke use up cairo's current path, so where a shape is filled and then outlined, the fill has
 * to be the preserving kind.
 */
#include "UiArt.h"

#include "CairoHandles.h"
#include "Effects.h"
#include "Shapes.h"

#include <cmath>

namespace picgen::art {

namespace {
constexpr double kPi = 3.14159265358979323846;

void verticalGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
    PatternPtr p(cairo_pattern_create_linear(0, y0, 0, y1));
    addStop(p.get(), 0.0, top);
    addStop(p.get(), 1.0, bottom);
    // The context takes its own reference to the pattern, so the local handle may go at the end.
    cairo_set_source(cr, p.get());
}
}  // namespace

void drawPanel(cairo_t* cr, double w, double h) {
    const double m = std::fmin(w, h) * 0.05;  // shadow margin
    // The panel sits high in its margin to leave room for the shadow: on 600 x 400, m is 20, with
    // 12 free above and 28 below.
    const double x = m, y = m * 0.6, pw = w - 2 * m, ph = h - 2 * m;
    const double r = std::fmin(pw, ph) * 0.09;
    effects::softShadow(
        cr, [&](cairo_t* c) { shapes::roundedRect(c, x, y, pw, ph, r); }, 0, m * 0.5, m * 0.8,
        palette::kShadow, 0.5);

    const double border = std::fmax(4, std::fmin(pw, ph) * 0.028);
    shapes::roundedRect(cr, x, y, pw, ph, r);
    verticalGradient(cr, y, y + ph, lighten(palette::kPanelBorder, 0.15),
                     darken(palette::kPanelBorder, 0.2));
    cairo_fill(cr);

    const double ix = x + border, iy = y + border, iw = pw - 2 * border, ih = ph - 2 * border;
    shapes::roundedRect(cr, ix, iy, iw, ih, r - border * 0.7);
    verticalGradient(cr, iy, iy + ih, palette::kPanelTop, palette::kPanelBottom);
    cairo_fill(cr);

    // Gloss along the top edge.
    {
        SavedState state(cr);
        shapes::roundedRect(cr, ix, iy, iw, ih, r - border * 0.7);
        cairo_clip(cr);
        // The paint covers the whole clip, but below a quarter of the height the last stop, fully
        // clear, carries on, so only the top is lightened.
        PatternPtr g(cairo_pattern_create_linear(0, iy, 0, iy + ih * 0.25));
        addStop(g.get(), 0.0, palette::kWhite, 0.55);
        addStop(g.get(), 1.0, palette::kWhite, 0.0);
        cairo_set_source(cr, g.get());
        cairo_paint(cr);
    }

    // A lighter inset where the content goes, with a soft inner edge.
    const double pad = std::fmin(iw, ih) * 0.06;
    // The inset leaves 1.4 pad above and, through the 2.4 taken from the height, 1 pad below.
    const double ax = ix + pad, ay = iy + pad * 1.4, aw = iw - 2 * pad, ah = ih - pad * 2.4;
    const double ar = std::fmax(4, r * 0.6);
    shapes::roundedRect(cr, ax, ay, aw, ah, ar);
    setSource(cr, palette::kPanelInner, 0.85);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::fmax(2, border * 0.4));
    setSource(cr, darken(palette::kPanelBottom, 0.2), 0.6);
    cairo_stroke(cr);
    shapes::roundedRect(cr, ax + 1, ay + 2, aw - 2, ah - 3, ar);
    cairo_set_line_width(cr, std::fmax(1.5, border * 0.3));
    setSource(cr, palette::kPanelBorder, 0.15);
    cairo_stroke(cr);
}

void drawRibbon(cairo_t* cr, double w, double h, const Rgb& color) {
    const double m = h * 0.06;
    // On 700 x 160 the tail is 98 wide, so the banner spans x 98 to 602 and y 9.6 to 118.4, while
    // the ends hang from 41.6 to 140.8.
    const double tail = w * 0.14;
    const double bodyTop = m, bodyBottom = h * 0.74;
    auto body = [&](cairo_t* c) {
        shapes::roundedRect(c, tail, bodyTop, w - 2 * tail, bodyBottom - bodyTop, h * 0.16);
    };
    // The ends hang lower than the banner and end in a notch.
    const double tailTop = h * 0.26, tailBottom = h - 2 * m;
    // s mirrors the offsets for the right side. Each end reaches 1.6 tails inward from the margin,
    // beyond the banner's edge, so the banner painted later hides the join. cairo_new_sub_path
    // adds to the current path, which lets the shadow below be cast by banner and ends as one
    // shape.
    auto tails = [&](cairo_t* c) {
        for (int side = 0; side < 2; ++side) {
            const double s = side == 0 ? 1 : -1;
            const double edge = side == 0 ? m : w - m;
            cairo_new_sub_path(c);
            cairo_move_to(c, edge, tailTop);
            cairo_line_to(c, edge + s * tail * 1.6, tailTop);
            cairo_line_to(c, edge + s * tail * 1.6, tailBottom);
            cairo_line_to(c, edge, tailBottom);
            cairo_line_to(c, edge + s * tail * 0.4, (tailTop + tailBottom) / 2);
            cairo_close_path(c);
        }
    };
    // Folds where the banner turns back into its ends.
    auto folds = [&](cairo_t* c) {
        // The part above bodyBottom is covered by the banner; what shows is the dark triangle
        // between there and tailBottom, from y 118.4 to 140.8 at a height of 160.
        for (int side = 0; side < 2; ++side) {
            const double s = side == 0 ? 1 : -1;
            const double x = side == 0 ? tail : w - tail;
            cairo_new_sub_path(c);
            cairo_move_to(c, x, bodyBottom - h * 0.2);
            cairo_line_to(c, x + s * tail * 0.6, bodyBottom - h * 0.05);
            cairo_line_to(c, x + s * tail * 0.6, tailBottom);
            cairo_line_to(c, x, bodyBottom);
            cairo_close_path(c);
        }
    };
    effects::softShadow(
        cr,
        [&](cairo_t* c) {
            body(c);
            tails(c);
        },
        0, m, m * 1.4, palette::kShadow, 0.45);
    // Ends, folds, banner: each covers part of what came before, so this order makes the depth.
    tails(cr);
    verticalGradient(cr, tailTop, tailBottom, darken(color, 0.15), darken(color, 0.35));
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    setSource(cr, darken(color, 0.55));
    cairo_stroke(cr);
    folds(cr);
    setSource(cr, darken(color, 0.6));
    cairo_fill(cr);
    body(cr);
    verticalGradient(cr, bodyTop, bodyBottom, lighten(color, 0.25), darken(color, 0.1));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    setSource(cr, darken(color, 0.5));
    cairo_stroke(cr);
    // Stitching along the banner's edges.
    const double dash[] = {h * 0.08, h * 0.06};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2);
    for (double y : {bodyTop + h * 0.1, bodyBottom - h * 0.1}) {
        cairo_move_to(cr, tail + h * 0.16, y);
        cairo_line_to(cr, w - tail - h * 0.16, y);
    }
    setSource(cr, lighten(color, 0.5), 0.6);
    cairo_stroke(cr);
    // Dashes stay set on the context, and later strokes, such as the lettering drawn over the
    // title ribbon, would come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    effects::gloss(cr, w / 2, bodyTop + h * 0.2, w * 0.3, h * 0.12, 0, 0.4);
}

// A press moves the face down by drop and thins the side by the same amount: 0 + 0.08 h at rest,
// 0.05 h + 0.03 h pressed. The lower edge therefore stays at 0.9 h while the face sinks. Changing
// one of these numbers alone would make the whole button jump.
void drawPillButton(cairo_t* cr, double w, double h, const Rgb& color, bool pressed) {
    const double m = h * 0.06;
    const double depth = pressed ? h * 0.03 : h * 0.08;
    const double drop = pressed ? h * 0.05 : 0.0;
    const double bw = w - 2 * m, bh = h - 2 * m - h * 0.08 - h * 0.04;
    const double x = m, y = m + drop;
    const double r = bh / 2;
    const Rgb base = pressed ? darken(color, 0.12) : color;

    effects::softShadow(
        cr, [&](cairo_t* c) { shapes::roundedRect(c, x, y + depth, bw, bh, r); }, 0, h * 0.03,
        h * 0.08, palette::kShadow, 0.4);
    // The button's side, seen below its face.
    shapes::roundedRect(cr, x, y + depth, bw, bh, r);
    setSource(cr, darken(base, 0.42));
    cairo_fill(cr);
    shapes::roundedRect(cr, x, y, bw, bh, r);
    PatternPtr face(cairo_pattern_create_linear(0, y, 0, y + bh));
    addStop(face.get(), 0.0, lighten(base, 0.42));
    addStop(face.get(), 0.5, base);
    addStop(face.get(), 1.0, darken(base, 0.12));
    cairo_set_source(cr, face.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::fmax(2, h * 0.035));
    setSource(cr, darken(base, 0.45));
    cairo_stroke(cr);
    // Top gloss band.
    {
        SavedState state(cr);
        const double gi = bh * 0.12;
        shapes::roundedRect(cr, x + gi * 1.5, y + gi * 0.7, bw - gi * 3, bh * 0.42, bh * 0.21);
        PatternPtr g(cairo_pattern_create_linear(0, y, 0, y + bh * 0.5));
        addStop(g.get(), 0.0, palette::kWhite, pressed ? 0.35 : 0.6);
        addStop(g.get(), 1.0, palette::kWhite, 0.05);
        cairo_set_source(cr, g.get());
        cairo_fill(cr);
    }
    cairo_arc(cr, x + bw - r * 0.75, y + bh * 0.72, bh * 0.06, 0, 2 * kPi);
    setSource(cr, palette::kWhite, 0.35);
    cairo_fill(cr);
}

// As with the pill button, drop plus depth is the same in both states, here 0.06 of the size, so
// the lower edge of the side rests at 0.94 while the face moves.
void drawRoundButton(cairo_t* cr, double size, const Rgb& color, bool pressed) {
    const double m = size * 0.06;
    const double depth = pressed ? size * 0.025 : size * 0.06;
    const double drop = pressed ? size * 0.035 : 0.0;
    const double r = size / 2 - m - size * 0.03;
    const double cx = size / 2, cy = size / 2 - size * 0.03 + drop;
    const Rgb base = pressed ? darken(color, 0.12) : color;
    effects::softShadow(
        cr, [&](cairo_t* c) { cairo_arc(c, cx, cy + depth, r, 0, 2 * kPi); }, 0, size * 0.02,
        size * 0.06, palette::kShadow, 0.45);
    cairo_arc(cr, cx, cy + depth, r, 0, 2 * kPi);
    setSource(cr, darken(base, 0.42));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The bright spot is off-centre to the upper left, 0.5 r away with radius 0.1 r, and so lies
    // within the outer circle; the gradient then covers the entire face.
    PatternPtr face(cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r));
    addStop(face.get(), 0.0, lighten(base, 0.45));
    addStop(face.get(), 0.7, base);
    addStop(face.get(), 1.0, darken(base, 0.15));
    cairo_set_source(cr, face.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::fmax(2, size * 0.035));
    setSource(cr, darken(base, 0.45));
    cairo_stroke(cr);
    effects::gloss(cr, cx, cy - r * 0.45, r * 0.62, r * 0.36, 0, pressed ? 0.35 : 0.55);
}

void drawProgressFrame(cairo_t* cr, double w, double h) {
    const double m = h * 0.1;
    shapes::roundedRect(cr, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2);
    verticalGradient(cr, m, h - m, darken(palette::kBrown, 0.25), palette::kBrown);
    cairo_fill_preserve(cr);
    // The outline is centred on the shape's edge and spreads half its width outwards; at h = 50
    // that is 2, within a margin of 5.
    cairo_set_line_width(cr, std::fmax(2, h * 0.08));
    setSource(cr, palette::kCream, 0.9);
    cairo_stroke(cr);
    // Inner shadow at the top of the groove.
    shapes::roundedRect(cr, m * 2, m * 2, w - 4 * m, h * 0.3, h * 0.15);
    setSource(cr, Rgb{0, 0, 0}, 0.18);
    cairo_fill(cr);
}

void drawProgressFill(cairo_t* cr, double w, double h, const Rgb& color) {
    shapes::roundedRect(cr, 0.5, 0.5, w - 1, h - 1, (h - 1) / 2);
    PatternPtr p(cairo_pattern_create_linear(0, 0, 0, h));
    addStop(p.get(), 0.0, lighten(color, 0.45));
    addStop(p.get(), 0.55, color);
    addStop(p.get(), 1.0, darken(color, 0.2));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setSource(cr, darken(color, 0.35), 0.8);
    cairo_stroke(cr);
    // The streak is w - 0.6 h wide, so w has to exceed 0.6 h for it to have any width.
    shapes::roundedRect(cr, h * 0.3, h * 0.14, w - h * 0.6, h * 0.28, h * 0.14);
    setSource(cr, palette::kWhite, 0.45);
    cairo_fill(cr);
}

void drawWhite(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// hardness is the share of the radius that stays fully opaque, from 0 to 1. With size 100 and
// hardness 0.4 the dot is solid to radius 20, at 0.35 opacity by 35 and clear at 50: a quick drop,
// then a soft tail. At 1 the last three stops meet and the edge is hard.
void drawSoftDot(cairo_t* cr, double size, double hardness) {
    const double c = size / 2;
    PatternPtr p(cairo_pattern_create_radial(c, c, 0, c, c, c));
    cairo_pattern_add_color_stop_rgba(p.get(), 0.0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p.get(), hardness, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p.get(), (1 + hardness) / 2, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p.get(), 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, c, c, c, 0, 2 * kPi);
    cairo_fill(cr);
}

// The font size follows h alone, so w must be large enough for the text.
void drawTextMark(cairo_t* cr, double w, double h, const std::string& text, const Rgb& color) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h * 0.78);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    const double x = (w - ext.width) / 2 - ext.x_bearing;
    const double y = (h - ext.height) / 2 - ext.y_bearing - h * 0.03;
    auto path = [&](cairo_t* c) {
        cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(c, h * 0.78);
        cairo_move_to(c, x, y);
        cairo_text_path(c, text.c_str());
    };
    effects::softShadow(cr, path, 0, h * 0.05, h * 0.1, palette::kShadow, 0.6);
    path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The white stroke is 0.12 h wide; the coloured fill covers its inner half and leaves a halo
    // of 0.06 h, over which the thin dark outline is drawn last. The preserving calls keep one
    // path alive for all three.
    cairo_set_line_width(cr, h * 0.12);
    setSource(cr, palette::kWhite);
    cairo_stroke_preserve(cr);
    // The gradient runs from the top of the ink to the baseline; parts below the baseline keep the
    // darker end colour.
    PatternPtr p(cairo_pattern_create_linear(0, y + ext.y_bearing, 0, y));
    addStop(p.get(), 0.0, lighten(color, 0.35));
    addStop(p.get(), 1.0, darken(color, 0.1));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, h * 0.03);
    setSource(cr, darken(color, 0.45));
    cairo_stroke(cr);
}

}  // namespace picgen::art
