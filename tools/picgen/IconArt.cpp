/*
 * Draws the stand-alone icons and the marked round buttons, with measures taken as fractions of
 * size. The icons are built from back to front: a soft shadow, a gradient body, a darker outline,
 * then details and highlights. drawIconButton has drawRoundButton paint the face, traces a mark on
 * it and hands that path to markFill. No function here saves the context, so line width, cap, join
 * and source stay as the last step left them.
 */
#include "IconArt.h"

#include "CairoHandles.h"
#include "Effects.h"
#include "Shapes.h"
#include "UiArt.h"

#include <cmath>

namespace picgen::art {

namespace {
constexpr double kPi = 3.14159265358979323846;

// White mark with a dark outline, so it reads on any face.
void markFill(cairo_t* cr, const Rgb& edge, double width) {
    // Works on the path the caller has just traced and consumes it. The white fill comes second
    // and hides the inner half of the stroke, so the visible outline is width / 2 thick.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    setSource(cr, edge);
    cairo_stroke_preserve(cr);
    setSource(cr, palette::kWhite);
    cairo_fill(cr);
}

// Two arrows chasing each other round a circle: the swap of the loaded and
// the next bullet.
void swapArrows(cairo_t* cr, double cx, double cy, double s, const Rgb& edge, double line) {
    const double r = s * 0.55, arm = s * 0.2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int half = 0; half < 2; ++half) {
        // Each arc covers a little over two thirds of its half circle: the first runs from 0.35 to
        // about 2.59 radians, the second is the same turned by pi. The 0.9 radians left between
        // one arc's end and the other's start make room for the arrowhead.
        const double a0 = half * kPi + 0.35, a1 = half * kPi + kPi - 0.55;
        const double ex = cx + std::cos(a1) * r, ey = cy + std::sin(a1) * r;
        // Head at the arc's end, pointing along it.
        const double tx = -std::sin(a1), ty = std::cos(a1);  // direction of travel
        // Both vectors have length 1, so multiplying them by arm gives distances directly. The tip
        // lies 1.1 arm ahead of the arc's end and the two base corners 0.2 arm behind it, so the
        // head overlaps the shaft.
        const double nx = std::cos(a1), ny = std::sin(a1);   // outward
        auto head = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, ex + tx * arm * 1.1, ey + ty * arm * 1.1);
            cairo_line_to(cr, ex + nx * arm - tx * arm * 0.2, ey + ny * arm - ty * arm * 0.2);
            cairo_line_to(cr, ex - nx * arm - tx * arm * 0.2, ey - ny * arm - ty * arm * 0.2);
            cairo_close_path(cr);
        };
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        // The white pass below is 0.22 s wide, which leaves an edge of exactly line showing on
        // each side of the shaft.
        cairo_set_line_width(cr, s * 0.22 + line * 2);
        setSource(cr, edge);
        cairo_stroke(cr);
        head();
        markFill(cr, edge, line);
        // The white shaft is stroked only after the head has its outline, so it wipes out the dark
        // line across the head's base and the two parts read as one arrow.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_set_line_width(cr, s * 0.22);
        setSource(cr, palette::kWhite);
        cairo_stroke(cr);
        head();
        setSource(cr, palette::kWhite);
        cairo_fill(cr);
    }
}

// Crosses out a mark from upper left to lower right. The red stroke is narrower by width than the
// white one beneath it, which leaves a white border of width / 2 on each side. It does not clear
// the path first, so call it with an empty one, as markFill leaves it.
void slash(cairo_t* cr, double cx, double cy, double r, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - r * 0.62, cy - r * 0.62);
    cairo_line_to(cr, cx + r * 0.62, cy + r * 0.62);
    cairo_set_line_width(cr, width * 2.2);
    setSource(cr, palette::kWhite);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width * 1.2);
    setSource(cr, palette::kRed);
    cairo_stroke(cr);
}
}  // namespace

// Both variants trace the same outline, so a star keeps its place and size when it changes from
// empty to filled. Only the filled one casts a shadow; the empty one is translucent and lets the
// background show through.
void drawStar(cairo_t* cr, double size, bool filled) {
    const double c = size / 2, outer = size * 0.46, inner = size * 0.22;
    auto path = [&](cairo_t* x) { shapes::star(x, c, c + size * 0.02, outer, inner); };
    if (filled) {
        effects::softShadow(cr, path, 0, size * 0.03, size * 0.05, palette::kShadow, 0.45);
        path(cr);
        // The small inner circle sits up and left of the centre, so the star looks lit from that
        // side.
        PatternPtr p(
            cairo_pattern_create_radial(c - size * 0.1, c - size * 0.15, size * 0.04, c, c, outer));
        addStop(p.get(), 0.0, Rgb::hex(0xfff6b0));
        addStop(p.get(), 0.5, palette::kGold);
        addStop(p.get(), 1.0, Rgb::hex(0xf29a12));
        cairo_set_source(cr, p.get());
        cairo_fill_preserve(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, size * 0.04);
        setSource(cr, palette::kGoldDark);
        cairo_stroke(cr);
        // Facets: lighter upper-left halves of the points.
        shapes::star(cr, c - size * 0.02, c - size * 0.02, outer * 0.55, inner * 0.55);
        setSource(cr, palette::kWhite, 0.35);
        cairo_fill(cr);
    } else {
        path(cr);
        setSource(cr, darken(palette::kPanelBottom, 0.35), 0.55);
        cairo_fill_preserve(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, size * 0.04);
        setSource(cr, darken(palette::kPanelBorder, 0.1), 0.9);
        cairo_stroke(cr);
        shapes::star(cr, c, c + size * 0.05, outer * 0.6, inner * 0.6);
        setSource(cr, Rgb{0, 0, 0}, 0.12);
        cairo_fill(cr);
    }
}

// The thickness of the coin comes from two equal discs: the dark one lies 0.03 size lower, and the
// face covers all of it but a crescent at the bottom.
void drawCoin(cairo_t* cr, double size) {
    const double c = size / 2, r = size * 0.44;
    effects::softShadow(
        cr, [&](cairo_t* x) { cairo_arc(x, c, c + size * 0.02, r, 0, 2 * kPi); }, 0, size * 0.02,
        size * 0.05, palette::kShadow, 0.45);
    // Edge, then face.
    cairo_arc(cr, c, c + size * 0.03, r, 0, 2 * kPi);
    setSource(cr, palette::kGoldDark);
    cairo_fill(cr);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    PatternPtr p(cairo_pattern_create_radial(c - r * 0.35, c - r * 0.4, r * 0.1, c, c, r));
    addStop(p.get(), 0.0, Rgb::hex(0xfff3a8));
    addStop(p.get(), 0.6, palette::kGold);
    addStop(p.get(), 1.0, Rgb::hex(0xe8951a));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.03);
    setSource(cr, darken(palette::kGoldDark, 0.2));
    cairo_stroke(cr);
    cairo_arc(cr, c, c, r * 0.74, 0, 2 * kPi);
    cairo_set_line_width(cr, size * 0.035);
    setSource(cr, palette::kGoldDark, 0.7);
    cairo_stroke(cr);
    // The relief is made the same way as the rim: a dark star slightly lower, then a light one
    // over it.
    shapes::star(cr, c, c + r * 0.04, r * 0.46, r * 0.2);
    setSource(cr, palette::kGoldDark, 0.85);
    cairo_fill(cr);
    shapes::star(cr, c, c, r * 0.46, r * 0.2);
    setSource(cr, Rgb::hex(0xfff0a0));
    cairo_fill(cr);
    effects::gloss(cr, c - r * 0.2, c - r * 0.5, r * 0.5, r * 0.25, -0.3, 0.6);
}

void drawHeart(cairo_t* cr, double size) {
    const double c = size / 2, s = size * 0.86;
    auto path = [&](cairo_t* x) { shapes::heart(x, c, c + size * 0.03, s); };
    effects::softShadow(cr, path, 0, size * 0.03, size * 0.05, palette::kShadow, 0.45);
    path(cr);
    // Beyond the outer circle cairo continues with the last stop, so parts of the heart farther
    // than 0.6 s from the centre stay dark red.
    PatternPtr p(cairo_pattern_create_radial(c - s * 0.2, c - s * 0.2, s * 0.05, c, c, s * 0.6));
    addStop(p.get(), 0.0, Rgb::hex(0xffa0b0));
    addStop(p.get(), 0.55, Rgb::hex(0xf3405a));
    addStop(p.get(), 1.0, Rgb::hex(0xb81c38));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.035);
    setSource(cr, Rgb::hex(0x8a1028));
    cairo_stroke(cr);
    effects::gloss(cr, c - s * 0.2, c - s * 0.22, s * 0.16, s * 0.1, -0.6, 0.8);
}

// The shackle goes first and the body after it, so the body's outline covers the joint. The
// shackle is an upper half circle ending exactly at the body's top edge, and butt caps keep its
// ends from reaching further down.
void drawLock(cairo_t* cr, double size) {
    const double c = size / 2;
    const double bw = size * 0.7, bh = size * 0.5, bx = c - bw / 2, by = size * 0.42;
    // Shackle.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_arc(cr, c, by, bw * 0.3, kPi, 2 * kPi);
    cairo_set_line_width(cr, size * 0.13);
    setSource(cr, Rgb::hex(0x6d7480));
    // Preserving the path lets the lighter, narrower stroke run along the same arc, leaving 0.03
    // size of dark metal on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, size * 0.07);
    setSource(cr, Rgb::hex(0xc9d0d8));
    cairo_stroke(cr);
    auto body = [&](cairo_t* x) { shapes::roundedRect(x, bx, by, bw, bh, size * 0.08); };
    effects::softShadow(cr, body, 0, size * 0.03, size * 0.05, palette::kShadow, 0.45);
    body(cr);
    PatternPtr p(cairo_pattern_create_linear(0, by, 0, by + bh));
    addStop(p.get(), 0.0, Rgb::hex(0xffd75a));
    addStop(p.get(), 1.0, Rgb::hex(0xd98a14));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.035);
    // This colour also fills the keyhole below, which sets no source of its own.
    setSource(cr, Rgb::hex(0x8a5208));
    cairo_stroke(cr);
    // Keyhole.
    cairo_arc(cr, c, by + bh * 0.4, size * 0.065, 0, 2 * kPi);
    cairo_fill(cr);
    // The slot starts just under the centre of the round hole, so the two fills overlap and leave
    // no gap.
    cairo_move_to(cr, c - size * 0.035, by + bh * 0.42);
    cairo_line_to(cr, c + size * 0.035, by + bh * 0.42);
    cairo_line_to(cr, c + size * 0.05, by + bh * 0.75);
    cairo_line_to(cr, c - size * 0.05, by + bh * 0.75);
    cairo_close_path(cr);
    cairo_fill(cr);
    effects::gloss(cr, c, by + bh * 0.16, bw * 0.4, bh * 0.12, 0, 0.5);
}

// The whole arrow is derived from color: a lighter top, a slightly darker bottom and a much darker
// outline, so a caller has just one value to choose.
void drawArrow(cairo_t* cr, double size, const Rgb& color) {
    const double c = size / 2, s = size * 0.84;
    auto path = [&](cairo_t* x) { shapes::arrowRight(x, c, c, s); };
    effects::softShadow(cr, path, 0, size * 0.03, size * 0.05, palette::kShadow, 0.45);
    path(cr);
    PatternPtr p(cairo_pattern_create_linear(0, c - s / 2, 0, c + s / 2));
    addStop(p.get(), 0.0, lighten(color, 0.45));
    addStop(p.get(), 1.0, darken(color, 0.1));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.04);
    setSource(cr, darken(color, 0.5));
    cairo_stroke(cr);
}

void drawIconButton(cairo_t* cr, double size, const Rgb& color, ButtonMark mark, bool pressed) {
    drawRoundButton(cr, size, color, pressed);
    const double cx = size / 2;
    // The mark sits a little above the middle and drops when the button is pressed. For size 100
    // it is centred at 47, or at 50.5 when pressed.
    const double cy = size / 2 - size * 0.03 + (pressed ? size * 0.035 : 0.0);
    const double s = size * 0.42;
    const Rgb edge = darken(color, 0.5);
    const double line = size * 0.045;
    switch (mark) {
        case ButtonMark::Close:
            shapes::cross(cr, cx, cy, s * 1.05, s * 0.3);
            markFill(cr, edge, line);
            break;
        case ButtonMark::Pause:
            // The bars span -0.38 s to -0.12 s and 0.12 s to 0.38 s, symmetric about cx. Both are
            // in one path, so a single markFill handles them.
            shapes::roundedRect(cr, cx - s * 0.38, cy - s * 0.45, s * 0.26, s * 0.9, s * 0.08);
            shapes::roundedRect(cr, cx + s * 0.12, cy - s * 0.45, s * 0.26, s * 0.9, s * 0.08);
            markFill(cr, edge, line);
            break;
        case ButtonMark::MusicOn:
        case ButtonMark::MusicOff:
            shapes::musicNote(cr, cx - s * 0.05, cy, s * 1.05);
            markFill(cr, edge, line);
            // On and off share the same note, and only the slash tells them apart. It must follow
            // markFill, which would otherwise cover it.
            if (mark == ButtonMark::MusicOff)
                slash(cr, cx, cy, s, line);
            break;
        case ButtonMark::SoundOn:
        case ButtonMark::SoundOff:
            shapes::speaker(cr, cx - s * 0.18, cy, s * 0.95);
            markFill(cr, edge, line);
            if (mark == ButtonMark::SoundOn) {
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                // Two sound waves open to the right, each spanning 0.8 radians above and below the
                // horizontal. The wide dark stroke under the narrow white one gives them the same
                // outlined look as the speaker.
                for (double r : {0.32, 0.56}) {
                    cairo_new_path(cr);
                    cairo_arc(cr, cx - s * 0.05, cy, s * r, -0.8, 0.8);
                    cairo_set_line_width(cr, line * 2.6);
                    setSource(cr, edge);
                    cairo_stroke_preserve(cr);
                    cairo_set_line_width(cr, line * 1.2);
                    setSource(cr, palette::kWhite);
                    cairo_stroke(cr);
                }
            } else {
                slash(cr, cx, cy, s, line);
            }
            break;
        case ButtonMark::Swap:
            swapArrows(cr, cx, cy, s, edge, line);
            break;
        case ButtonMark::Bolt:
            shapes::bolt(cr, cx, cy, s * 1.15);
            markFill(cr, edge, line);
            break;
    }
}

}  // namespace picgen::art
