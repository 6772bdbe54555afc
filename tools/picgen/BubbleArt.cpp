/*
 * Paints bubbles as shaded balls on a cairo context. A Ball fixes the centre and radius, and the
 * painters work in fractions of that radius: shadow or glow first, then the body, then goo and
 * symbol, then ballFinish, with a twin's badge last. The covered cell is the exception, just a
 * faint disc with a dashed edge. BallClip and SavedState undo clips and settings when their scope
 * ends, so the extent of a block decides what is clipped.
 */
#include "BubbleArt.h"

#include "CairoHandles.h"
#include "Effects.h"
#include "Outline.h"
#include "Shapes.h"

#include <cmath>

namespace picgen::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Adds the symbol's outline to the path and leaves the painting to drawSymbol, which calls it
// twice at different heights. Shapes scale s by their own factors, so s is a nominal size and not
// an exact width.
void symbolPath(cairo_t* cr, Symbol symbol, double cx, double cy, double s) {
    switch (symbol) {
        case Symbol::Drop:
            shapes::drop(cr, cx, cy, s);
            break;
        case Symbol::Star:
            shapes::star(cr, cx, cy + s * 0.04, s * 0.55, s * 0.24);
            break;
        case Symbol::Leaf:
            shapes::leaf(cr, cx, cy, s * 1.05);
            break;
        case Symbol::Heart:
            shapes::heart(cr, cx, cy, s * 0.95);
            break;
        case Symbol::Diamond:
            shapes::diamond(cr, cx, cy, s * 0.78, s);
            break;
        case Symbol::Sparkle:
            shapes::star(cr, cx, cy, s * 0.55, s * 0.13, 4);
            break;
        case Symbol::Bolt:
            shapes::bolt(cr, cx, cy, s);
            break;
        // Adds no path; drawSymbol returns before it gets here with None.
        case Symbol::None:
            break;
    }
}

}  // namespace

// Starts a new subpath so that cairo_arc does not draw a line from the current point to the
// circle. That lets one path hold several circles, as the skull's eyes do.
void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

void ballShadow(cairo_t* cr, const Ball& b) {
    // The shape that casts the shadow is 2% smaller than the ball and sits lower, so the blurred
    // edge shows mainly below. At size 128 the radius is 58.88, the shift about 4.1 and the blur
    // about 7.1.
    effects::softShadow(
        cr, [&](cairo_t* c) { circle(c, b.c, b.c, b.r * 0.98); }, 0, b.r * 0.07, b.r * 0.12,
        palette::kShadow, 0.45);
}

// Body shading shared by every ball: a radial gradient lit from the upper
// left, a bright rim at the bottom and a thin dark outline.
void ballBody(cairo_t* cr, const Ball& b, const Rgb& base) {
    const double c = b.c, r = b.r;
    PatternPtr body(cairo_pattern_create_radial(c - r * 0.32, c - r * 0.38, r * 0.05, c, c, r));
    addStop(body.get(), 0.0, lighten(base, 0.6));
    addStop(body.get(), 0.35, lighten(base, 0.12));
    addStop(body.get(), 0.8, base);
    addStop(body.get(), 1.0, darken(base, 0.38));
    circle(cr, c, c, r);
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    // Comes after the fill because it lights the finished body. With drop 1.25 and reach 0.95 the
    // glow ends 0.3 radii below the centre, so the upper half stays as filled.
    bounceLight(cr, b, lighten(base, 0.55), 0.75, 1.25, 0.95);
}

// The skill bubble calls ballBody directly instead, as it has a glow in place of the shadow.
void solidBall(cairo_t* cr, const Ball& b, const Rgb& base) {
    ballShadow(cr, b);
    ballBody(cr, b, base);
}

void bounceLight(cairo_t* cr, const Ball& b, const Rgb& light, double alpha, double drop,
                 double reach) {
    const double c = b.c, r = b.r;
    // cairo_paint below floods the whole clip region, so without this clip the glow would spill
    // past the ball.
    const BallClip clip(cr, b);
    PatternPtr rim(
        cairo_pattern_create_radial(c, c + r * drop, r * 0.3, c, c + r * drop, r * reach));
    addStop(rim.get(), 0.0, light, alpha);
    addStop(rim.get(), 1.0, light, 0.0);
    cairo_set_source(cr, rim.get());
    cairo_paint(cr);
}

// Call it after the marks, so that the gloss lies over them and the outline covers the edge of the
// body.
void ballFinish(cairo_t* cr, const Ball& b, const Rgb& base) {
    const double c = b.c, r = b.r;
    effects::gloss(cr, c - r * 0.3, c - r * 0.5, r * 0.46, r * 0.26, -0.45, 0.9);
    circle(cr, c + r * 0.5, c + r * 0.45, r * 0.07);
    setSource(cr, palette::kWhite, 0.45);
    cairo_fill(cr);
    // Drawn one pixel inside the edge to make room for half the line width. At radius 58.88 the
    // line is about 2.06 wide and ends at about 58.91, almost exactly on the ball's edge.
    circle(cr, c, c, r - 1);
    cairo_set_line_width(cr, std::fmax(1.5, r * 0.035));
    setSource(cr, darken(base, 0.55), 0.7);
    cairo_stroke(cr);
}

void gooCap(cairo_t* cr, const Ball& b, const GooLook& look) {
    const double c = b.c, r = b.r;
    // The cap is drawn out to 1.1 radii, wider than the ball, so this clip cuts off its straight
    // sides and top together with their outline.
    const BallClip clip(cr, b);
    cairo_new_path(cr);
    cairo_move_to(cr, c - r * 1.1, c - r * 0.55);
    // Wavy lower edge with three drips.
    const double drips[][3] = {{-0.55, 0.05, 0.1}, {0.05, 0.28, 0.12}, {0.6, -0.02, 0.09}};
    // A row holds a drip's middle, the height where its round end starts and its half width, in
    // radii from the centre. x is the right edge of the drip before, so rows must run from left to
    // right. The first row gives sides at -0.65 and -0.45 and a lowest point 0.05 + 0.1 = 0.15
    // below the centre.
    double x = -1.1;
    for (const auto& d : drips) {
        cairo_curve_to(cr, c + r * (x + 0.15), c - r * 0.5, c + r * (d[0] - 0.2), c - r * 0.45,
                       c + r * (d[0] - d[2]), c - r * 0.35);
        cairo_line_to(cr, c + r * (d[0] - d[2]), c + r * d[1]);
        // Going from pi down to 0 passes pi/2, which points down on screen, so the end of the drip
        // bulges downwards.
        cairo_arc_negative(cr, c + r * d[0], c + r * d[1], r * d[2], kPi, 0);
        cairo_line_to(cr, c + r * (d[0] + d[2]), c - r * 0.35);
        x = d[0] + d[2];
    }
    cairo_curve_to(cr, c + r * (x + 0.2), c - r * 0.45, c + r * 0.95, c - r * 0.55, c + r * 1.1,
                   c - r * 0.5);
    cairo_line_to(cr, c + r * 1.1, c - r * 1.1);
    cairo_line_to(cr, c - r * 1.1, c - r * 1.1);
    cairo_close_path(cr);
    PatternPtr goo(cairo_pattern_create_linear(0, c - r, 0, c + r * 0.3));
    addStop(goo.get(), 0.0, look.top, look.alpha);
    addStop(goo.get(), 1.0, look.bottom, look.alpha * 0.95);
    fillAndOutline(cr, goo.get(), r * 0.03, look.edge, 0.6);
}

// Paints over a finished ball, so drawBubble calls it after ballFinish. Any value other than
// Poisonous gets the cross, so the caller has to leave out Plain itself.
void twinBadge(cairo_t* cr, const Ball& b, Twin twin) {
    // At size 128 the badge is centred at 93.44 with radius 18.25, so its disc ends near 111.7,
    // inside the frame.
    const double r = b.r * 0.31;
    const double cx = b.c + b.r * 0.5, cy = b.c + b.r * 0.5;
    effects::softShadow(
        cr, [&](cairo_t* c) { circle(c, cx, cy, r); }, 0, r * 0.12, r * 0.3, palette::kShadow, 0.5);
    const bool poison = twin == Twin::Poisonous;
    const Rgb disc = poison ? Rgb::hex(0x3a1448) : palette::kWhite;
    const Rgb edge = poison ? Rgb::hex(0xc58ee0) : Rgb::hex(0x2e9e3a);
    circle(cr, cx, cy, r);
    fillAndOutline(cr, disc, 1.0, r * 0.16, edge);
    if (poison) {
        // Skull: cranium, jaw and two eye holes cut with the even-odd rule.
        const Rgb bone = Rgb::hex(0xf2e8ff);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        circle(cr, cx, cy - r * 0.12, r * 0.5);
        shapes::roundedRect(cr, cx - r * 0.3, cy + r * 0.15, r * 0.6, r * 0.38, r * 0.1);
        setSource(cr, bone);
        cairo_fill(cr);
        setSource(cr, disc);
        circle(cr, cx - r * 0.2, cy - r * 0.1, r * 0.14);
        circle(cr, cx + r * 0.2, cy - r * 0.1, r * 0.14);
        cairo_fill(cr);
        cairo_set_line_width(cr, r * 0.08);
        for (double t : {-0.1, 0.1}) {
            cairo_move_to(cr, cx + r * t, cy + r * 0.3);
            cairo_line_to(cr, cx + r * t, cy + r * 0.53);
        }
        cairo_stroke(cr);
        // Puts back cairo's default rule, since no SavedState guards this function and later fills
        // on the context would keep the even-odd rule.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    } else {
        shapes::plus(cr, cx, cy, r * 1.15, r * 0.42);
        fillAndOutline(cr, Rgb::hex(0x3cc850), 1.0, r * 0.08, Rgb::hex(0x1f7a2c));
    }
}

void drawSymbol(cairo_t* cr, Symbol symbol, double cx, double cy, double s, const Rgb& fill,
                const Rgb& edge) {
    if (symbol == Symbol::None)
        return;
    // Undoes the join, cap, width and source set below, so callers keep their own settings.
    SavedState state(cr);
    // Pressed-in look: a dark copy below, then the light symbol and its edge.
    symbolPath(cr, symbol, cx, cy + s * 0.05, s);
    setSource(cr, edge, 0.55);
    cairo_fill(cr);
    symbolPath(cr, symbol, cx, cy, s);
    PatternPtr p(cairo_pattern_create_linear(0, cy - s / 2, 0, cy + s / 2));
    addStop(p.get(), 0.0, lighten(fill, 0.5));
    addStop(p.get(), 1.0, fill);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, p.get(), std::fmax(1.0, s * 0.045), edge, 0.85);
    if (symbol == Symbol::Leaf) {
        // The leaf's midrib, from stalk to tip.
        const double h = s * 1.05 * 0.5;
        cairo_move_to(cr, cx - h * 0.55, cy + h * 0.55);
        cairo_curve_to(cr, cx - h * 0.1, cy, cx + h * 0.1, cy - h * 0.2, cx + h * 0.55,
                       cy - h * 0.55);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, std::fmax(1.0, s * 0.05));
        setSource(cr, edge, 0.6);
        cairo_stroke(cr);
    }
}

void drawBubble(cairo_t* cr, double size, const BubbleStyle& style) {
    const Ball b(size);
    // Only this copy is tinted for a twin. The symbol colours come from style.base, so a twin
    // keeps those of its plain bubble.
    Rgb base = style.base;
    if (style.twin == Twin::Poisonous)
        base = mix(base, Rgb::hex(0x2b1238), 0.42);
    if (style.twin == Twin::Curing)
        base = lighten(base, 0.3);

    solidBall(cr, b, base);
    if (style.twin == Twin::Poisonous)
        gooCap(cr, b, GooLook{});

    // A twin's symbol is smaller and sits a little left and down, which leaves room for the badge
    // and the goo. At size 128 it shrinks from about 60.1 to 50.6 and moves 4.7 left and 2.9 down.
    const double s = b.r * (style.twin == Twin::Plain ? 1.02 : 0.86);
    const double cy = b.c + (style.twin == Twin::Plain ? 0.0 : b.r * 0.05);
    const double cx = b.c - (style.twin == Twin::Plain ? 0.0 : b.r * 0.08);
    const Rgb symbolFill = lighten(style.base, 0.8);
    drawSymbol(cr, style.symbol, cx, cy, s, symbolFill, darken(style.base, 0.45));

    // Goes over the symbol but under the gloss.
    if (style.twin == Twin::Curing) {
        effects::sparkle(cr, b.c - b.r * 0.55, b.c + b.r * 0.3, b.r * 0.28, 0.9);
        effects::sparkle(cr, b.c + b.r * 0.5, b.c - b.r * 0.45, b.r * 0.34, 0.95);
    }
    ballFinish(cr, b, base);
    if (style.twin != Twin::Plain)
        twinBadge(cr, b, style.twin);
}

// Splits the circle into 36 sectors of 10 degrees. Neighbours share the colour at their common rim
// point, so the hue runs on without a jump.
void hueWheel(cairo_t* cr, double cx, double cy, double r, double centreLight) {
    // One mesh patch per sector; the centre corner is lightened.
    PatternPtr wheel(cairo_pattern_create_mesh());
    const int sectors = 36;
    for (int i = 0; i < sectors; ++i) {
        // The quarter turn back puts hue 0 at the top, and hues run clockwise from there. The last
        // sector ends at hue(1.0), which wraps to the red of hue(0), so the circle closes.
        const double a0 = 2 * kPi * i / sectors - kPi / 2;
        const double a1 = 2 * kPi * (i + 1) / sectors - kPi / 2;
        const Rgb h0 = hue(static_cast<double>(i) / sectors);
        const Rgb h1 = hue(static_cast<double>(i + 1) / sectors);
        const Rgb mid = lighten(mix(h0, h1, 0.5), centreLight);
        // Only two sides are given; cairo closes the patch back to the centre, so corners 0 and 3
        // are the same point and both take the lightened colour.
        cairo_mesh_pattern_begin_patch(wheel.get());
        cairo_mesh_pattern_move_to(wheel.get(), cx, cy);
        cairo_mesh_pattern_line_to(wheel.get(), cx + r * std::cos(a0), cy + r * std::sin(a0));
        cairo_mesh_pattern_line_to(wheel.get(), cx + r * std::cos(a1), cy + r * std::sin(a1));
        cairo_mesh_pattern_set_corner_color_rgb(wheel.get(), 0, mid.r, mid.g, mid.b);
        cairo_mesh_pattern_set_corner_color_rgb(wheel.get(), 1, h0.r, h0.g, h0.b);
        cairo_mesh_pattern_set_corner_color_rgb(wheel.get(), 2, h1.r, h1.g, h1.b);
        cairo_mesh_pattern_set_corner_color_rgb(wheel.get(), 3, mid.r, mid.g, mid.b);
        cairo_mesh_pattern_end_patch(wheel.get());
    }
    cairo_set_source(cr, wheel.get());
    cairo_paint(cr);
}

void drawRainbowBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    ballShadow(cr, b);
    {
        const BallClip clip(cr, b);
        // Wider than the ball because the wheel's rim is made of straight chords that fall a
        // little inside their circle. At 1.1 radii they still clear the ball, and the clip trims
        // the rest.
        hueWheel(cr, c, c, r * 1.1, 0.7);
        PatternPtr soft(cairo_pattern_create_radial(c, c, 0, c, c, r));
        // White softens the middle and is gone by 0.8 of the radius; from there black builds up
        // and darkens the rim.
        addStop(soft.get(), 0.0, palette::kWhite, 0.6);
        addStop(soft.get(), 0.45, palette::kWhite, 0.15);
        addStop(soft.get(), 0.8, palette::kWhite, 0.0);
        addStop(soft.get(), 1.0, Rgb{0, 0, 0}, 0.28);
        cairo_set_source(cr, soft.get());
        cairo_paint(cr);
    }
    drawSymbol(cr, Symbol::Sparkle, c, c, r * 1.05, palette::kWhite, Rgb::hex(0x8a5ad0));
    ballFinish(cr, b, Rgb::hex(0x7a5ab0));
}

void drawCoveredCell(cairo_t* cr, double size) {
    const Ball b(size);
    circle(cr, b.c, b.c, b.r);
    setSource(cr, palette::kWhite, 0.1);
    cairo_fill_preserve(cr);
    // Dash and gap follow the radius, about 11.8 on and 7.1 off at size 128, so the pattern looks
    // alike at other sizes.
    const double dash[] = {b.r * 0.2, b.r * 0.12};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, std::fmax(1.5, b.r * 0.05));
    setSource(cr, palette::kWhite, 0.22);
    cairo_stroke(cr);
    // A dash count of 0 turns dashing off; without it later strokes on this context would be
    // dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void drawSkillBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    // The glow reaches half the frame side and the ball 0.46 of it, so only a thin halo shows
    // around the ball.
    effects::glow(cr, c, c, size * 0.5, palette::kGold, 0.6);
    ballBody(cr, b, Rgb::hex(0xff9c1a));
    {
        // A ring of light just inside the rim.
        SavedState state(cr);
        circle(cr, c, c, r * 0.82);
        cairo_set_line_width(cr, r * 0.06);
        setSource(cr, Rgb::hex(0xfff2b0), 0.7);
        cairo_stroke(cr);
    }
    drawSymbol(cr, Symbol::Bolt, c, c, r * 1.1, Rgb::hex(0xfff6c8), Rgb::hex(0xa04a00));
    ballFinish(cr, b, Rgb::hex(0xe07a00));
}

}  // namespace picgen::art
