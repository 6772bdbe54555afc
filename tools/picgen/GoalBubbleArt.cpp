/*
 * Paints the honey, infected honey, task and infecting bubbles by stacking layers on the caller's
 * context, so the order of calls decides what covers what. The first three start from honeyBall
 * and add a comb cluster, while the infecting bubble starts from solidBall and carries a dial
 * instead. Each gives ballFinish the same base colour as its body. Positions and sizes are
 * multiples of b.r measured from b.c, so the proportions hold when size changes.
 */
#include "GoalBubbleArt.h"

#include "BubbleArt.h"
#include "CairoHandles.h"
#include "Effects.h"
#include "Outline.h"
#include "Shapes.h"
#include "SpecialShading.h"

#include <cmath>

namespace picgen::art {

namespace {

constexpr Rgb kAmber = Rgb::hex(0xffb52a);
constexpr Rgb kComb = Rgb::hex(0xffd048);
constexpr Rgb kCombEdge = Rgb::hex(0x9a5200);
constexpr Rgb kSick = Rgb::hex(0x86c232);

const GooLook kHoneyGoo{Rgb::hex(0xc86a00), Rgb::hex(0xe88a08), Rgb::hex(0xffd878), 0.88};
const GooLook kSickGoo{Rgb::hex(0x3f7a0c), Rgb::hex(0x64a81a), Rgb::hex(0xc4f27a), 0.92};

// Amber ball with a faint honeycomb over it and honey running from the top.
void honeyBall(cairo_t* cr, const Ball& b, const Rgb& base, const GooLook& goo) {
    const double c = b.c, r = b.r;
    solidBall(cr, b, base);
    {
        // The block ends the life of clip before gooCap runs, so only the honeycomb is drawn while
        // it exists.
        const BallClip clip(cr, b);
        cairo_new_path(cr);
        honeycombTexture(cr, c - r, c - r, 2 * r, 2 * r, r * 0.2, darken(base, 0.4), 0.2);
    }
    gooCap(cr, b, goo);
}

// A five-pointed crown sitting on (cx, bottom), `w` wide.
void crown(cairo_t* cr, double cx, double bottom, double w) {
    // Tips stand at both edges and in the middle, with valleys a quarter of w to either side of
    // cx. For w = 100, h is 62: the side tips rise 62 above bottom, the middle one 65.1 and the
    // valleys 34.1.
    const double h = w * 0.62;
    auto path = [&](cairo_t* cc) {
        cairo_new_sub_path(cc);
        cairo_move_to(cc, cx - w / 2, bottom);
        cairo_line_to(cc, cx - w / 2, bottom - h * 0.55);
        cairo_line_to(cc, cx - w * 0.5, bottom - h);
        cairo_line_to(cc, cx - w * 0.25, bottom - h * 0.55);
        cairo_line_to(cc, cx, bottom - h * 1.05);
        cairo_line_to(cc, cx + w * 0.25, bottom - h * 0.55);
        cairo_line_to(cc, cx + w * 0.5, bottom - h);
        cairo_line_to(cc, cx + w / 2, bottom - h * 0.55);
        cairo_line_to(cc, cx + w / 2, bottom);
        cairo_close_path(cc);
    };
    effects::softShadow(cr, path, 0, w * 0.04, w * 0.08, palette::kShadow, 0.5);
    path(cr);
    PatternPtr p(cairo_pattern_create_linear(0, bottom - h, 0, bottom));
    addStop(p.get(), 0.0, Rgb::hex(0xfff1a0));
    addStop(p.get(), 1.0, palette::kGoldDark);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, p.get(), w * 0.04, Rgb::hex(0x7a4208));
    // One jewel per tip. The 1.05 must match the middle tip of the path, and comparing t with 0.0
    // exactly works because t only takes these three literals.
    for (double t : {-0.5, 0.0, 0.5}) {
        const double y = bottom - h * (t == 0.0 ? 1.05 : 1.0);
        circle(cr, cx + w * t, y, w * 0.07);
        fillAndOutline(cr, t == 0.0 ? Rgb::hex(0xff4f6a) : Rgb::hex(0x4fc3ff), 1.0, w * 0.025,
                       Rgb::hex(0x7a4208));
    }
    cairo_rectangle(cr, cx - w / 2, bottom - h * 0.2, w, h * 0.2);
    setSource(cr, Rgb::hex(0x7a4208), 0.35);
    cairo_fill(cr);
}

}  // namespace

void drawHoneyBubble(cairo_t* cr, double size) {
    const Ball b(size);
    honeyBall(cr, b, kAmber, kHoneyGoo);
    honeycombCluster(cr, b.c, b.c + b.r * 0.14, b.r * 0.26, 3, kComb, kCombEdge);
    effects::sparkle(cr, b.c + b.r * 0.55, b.c + b.r * 0.35, b.r * 0.28, 0.9);
    ballFinish(cr, b, kAmber);
}

void drawInfectedHoneyBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const Rgb base = mix(kAmber, kSick, 0.45);
    honeyBall(cr, b, base, kSickGoo);
    honeycombCluster(cr, b.c - b.r * 0.08, b.c + b.r * 0.14, b.r * 0.26, 3, mix(kComb, kSick, 0.35),
                     darken(kSick, 0.55));
    ballFinish(cr, b, base);
    // Drawn after ballFinish so that the finish does not paint over the icon.
    virusIcon(cr, b.c + b.r * 0.52, b.c + b.r * 0.52, b.r * 0.3, Rgb::hex(0x9be03a),
              Rgb::hex(0x2a5208));
}

void drawTaskBubble(cairo_t* cr, double size, int cells) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    honeyBall(cr, b, kAmber, kHoneyGoo);
    // A gold ring inside the rim sets the goal apart from honey bubbles.
    circle(cr, c, c, r * 0.88);
    // A stroke straddles its path, so this ring covers 0.855 r to 0.905 r.
    cairo_set_line_width(cr, r * 0.05);
    setSource(cr, Rgb::hex(0xfff0a0), 0.75);
    cairo_stroke(cr);
    // Seven cells need smaller ones to fit, and the crown's base moves up from 0.26 r to 0.3 r
    // above the centre to clear the taller cluster. A count other than 7 takes the sizes meant for
    // 3.
    const double cell = cells == 7 ? r * 0.17 : r * 0.22;
    honeycombCluster(cr, c, c + r * 0.24, cell, cells, kComb, kCombEdge);
    crown(cr, c, c - r * (cells == 7 ? 0.3 : 0.26), r * 0.52);
    effects::sparkle(cr, c - r * 0.6, c + r * 0.35, r * 0.24, 0.9);
    effects::sparkle(cr, c + r * 0.58, c + r * 0.42, r * 0.3, 0.95);
    ballFinish(cr, b, kAmber);
}

void drawInfectBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    const Rgb base = Rgb::hex(0x7ccc1e);
    solidBall(cr, b, base);
    {
        // Sickly blotches and spores.
        const BallClip clip(cr, b);
        // Each value is drawn in a declarator or statement of its own, which fixes the order of
        // the draws. A blotch can reach 0.95 r + 0.13 r = 1.08 r, hence the clip, and the dial
        // painted later covers the inner ends.
        Jitter j(21);
        for (int i = 0; i < 10; ++i) {
            const double a = j.next(0, 2 * kPi), d = j.next(0.6, 0.95) * r;
            circle(cr, c + d * std::cos(a), c + d * std::sin(a), r * j.next(0.06, 0.13));
            setSource(cr, Rgb::hex(0x3a6e08), j.next(0.25, 0.45));
            cairo_fill(cr);
        }
    }
    // The countdown dial: a dark disc ringed with five pips, the label sits on it.
    const double dr = r * 0.5;
    effects::softShadow(
        cr, [&](cairo_t* cc) { circle(cc, c, c, dr); }, 0, dr * 0.08, dr * 0.2, palette::kShadow,
        0.55);
    circle(cr, c, c, dr);
    // The gradient starts from a point above the centre, which moves the lighter green upwards.
    PatternPtr dial(cairo_pattern_create_radial(c, c - dr * 0.3, 0, c, c, dr));
    addStop(dial.get(), 0.0, Rgb::hex(0x2f5a0e));
    addStop(dial.get(), 1.0, Rgb::hex(0x132805));
    fillAndOutline(cr, dial.get(), r * 0.06, Rgb::hex(0xd8ff8a));
    for (int i = 0; i < 5; ++i) {
        // The first pip is at the top and the rest follow clockwise in steps of 72 degrees, since
        // y grows downwards. At 0.7 r they stay clear of the dial, whose outline ends at 0.53 r.
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        const double x = c + r * 0.7 * std::cos(a), y = c + r * 0.7 * std::sin(a);
        circle(cr, x, y, r * 0.07);
        fillAndOutline(cr, Rgb::hex(0xf4ffd8), 1.0, r * 0.025, Rgb::hex(0x2a5208));
    }
    ballFinish(cr, b, base);
    virusIcon(cr, c + r * 0.55, c + r * 0.55, r * 0.26, Rgb::hex(0xb8f050), Rgb::hex(0x2a5208));
}

}  // namespace picgen::art
