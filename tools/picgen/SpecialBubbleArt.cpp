/*
 * Paints ten special bubbles as cairo vector pictures. Each draw function turns the square's side
 * into a Ball and gives its lengths as fractions of the radius r, so the picture scales with the
 * size. Layers go on from back to front: shadow and body, then the contents, then as a rule a
 * finishing call whose highlights and edge must lie on top. Clips live in inner scopes so that
 * later layers are not cut by them. Random details come from fixed seeds, and the order of the
 * draws from a Jitter is part of the picture.
 */
#include "SpecialBubbleArt.h"

#include "BubbleArt.h"
#include "CairoHandles.h"
#include "Effects.h"
#include "Outline.h"
#include "Shapes.h"
#include "SpecialShading.h"

#include <cmath>

namespace picgen::art {

namespace {

// A hue ring with a tube's shading, between radii r0 and r1.
void rainbowRing(cairo_t* cr, double c, double r0, double r1) {
    {
        // The inner scope drops the ring clip before the two edges are stroked. A stroke straddles
        // its path, so under the clip one half of each edge line would be lost.
        SavedState state(cr);
        clipRing(cr, c, r0, r1);
        // The wheel reaches 5% past r1, so that its own rim falls outside the clip and the ring's
        // border comes from the clip alone.
        hueWheel(cr, c, c, r1 * 1.05, 0.0);
        // The gradient runs from r0 to r1, so the stops measure the ring's thickness, not the
        // distance from the centre. For a ring from 0.5r to 0.84r the bright stop at 0.3 lies at
        // 0.5r + 0.3 * 0.34r = 0.602r. Dark stops at both ends round the tube off.
        PatternPtr tube(cairo_pattern_create_radial(c, c, r0, c, c, r1));
        addStop(tube.get(), 0.0, Rgb{0, 0, 0}, 0.3);
        addStop(tube.get(), 0.3, palette::kWhite, 0.45);
        addStop(tube.get(), 0.55, palette::kWhite, 0.0);
        addStop(tube.get(), 1.0, Rgb{0, 0, 0}, 0.35);
        cairo_set_source(cr, tube.get());
        cairo_paint(cr);
    }
    circle(cr, c, c, r0);
    circle(cr, c, c, r1);
    // The width follows the ring but never drops below 1 unit, which is the case for an r1 under
    // about 33.
    cairo_set_line_width(cr, std::fmax(1.0, r1 * 0.03));
    setSource(cr, Rgb::hex(0x6a4aa8), 0.55);
    cairo_stroke(cr);
}

// A jagged electric arc from (x0, y) to (x1, y).
void sparkArc(cairo_t* cr, double x0, double x1, double y, double amp, std::uint32_t seed) {
    // Only adds to the path, so the caller can stroke it more than once. The same seed gives the
    // same arc.
    Jitter j(seed);
    const int steps = 9;
    cairo_move_to(cr, x0, y);
    // Only the eight inner points are jittered. Both end points stay exactly on y, so the arc
    // meets the places the caller asked for.
    for (int i = 1; i < steps; ++i)
        cairo_line_to(cr, x0 + (x1 - x0) * i / steps, y + j.next(-amp, amp));
    cairo_line_to(cr, x1, y);
}

// A triangle pointing left (dir -1) or right (dir 1).
void pointer(cairo_t* cr, double tipX, double cy, double s, int dir) {
    // Adds a closed triangle to the path and leaves the painting to the caller. The base lies s
    // behind the tip: with dir 1, tipX 100 and s 20 it stands at x = 80 and reaches 14 above and
    // below cy, so the triangle points right.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, tipX, cy);
    cairo_line_to(cr, tipX - dir * s, cy - s * 0.7);
    cairo_line_to(cr, tipX - dir * s, cy + s * 0.7);
    cairo_close_path(cr);
}

}  // namespace

void drawSameColorBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    solidBall(cr, b, Rgb::hex(0xe4dcfa));
    // The ring leaves a rim of 0.16r of the pale ball outside it, and a gap of 0.1r between its
    // inner edge and the pearl, whose radius is 0.4r.
    rainbowRing(cr, c, r * 0.5, r * 0.84);
    // A pearl in the middle of the ring.
    const Ball pearl(c, r * 0.4);
    ballBody(cr, pearl, Rgb::hex(0xf4efff));
    drawSymbol(cr, Symbol::Sparkle, c, c, r * 0.62, palette::kWhite, Rgb::hex(0x8a6ad0));
    // The finish goes over the outer ball, not the pearl, and comes last so that it covers ring,
    // pearl and symbol alike.
    ballFinish(cr, b, Rgb::hex(0x8a76c8));
}

void drawNullBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    ballShadow(cr, b);
    // The centre is black and the brightest violet sits at 0.94 of the radius, just before a
    // darker edge. This makes the ball read as a hole with a lit rim, the reverse of a normal ball
    // body.
    PatternPtr body(cairo_pattern_create_radial(c, c, 0, c, c, r));
    addStop(body.get(), 0.0, Rgb::hex(0x000000));
    addStop(body.get(), 0.4, Rgb::hex(0x0c0620));
    addStop(body.get(), 0.78, Rgb::hex(0x2c1556));
    addStop(body.get(), 0.94, Rgb::hex(0x6a3fc0));
    addStop(body.get(), 1.0, Rgb::hex(0x2a1450));
    circle(cr, c, c, r);
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    {
        // Three arms spiralling into the hole.
        const BallClip clip(cr, b);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int arm = 0; arm < 3; ++arm) {
            // The arms start 120 degrees apart and share one shape, so the swirl looks the same
            // after a third of a turn.
            const double a0 = arm * 2 * kPi / 3;
            for (int pass = 0; pass < 2; ++pass) {
                // With an empty path the first cairo_line_to acts as a move. A leftover current
                // point would be joined to the arm by a stray line.
                cairo_new_path(cr);
                for (int i = 0; i <= 40; ++i) {
                    const double t = i / 40.0;
                    // The radius shrinks evenly from 0.95r to 0.15r while the angle grows by 3
                    // radians. Halfway, at i = 20, the point is at 0.55r and has turned by 1.5
                    // radians.
                    const double rr = r * (0.95 - 0.8 * t);
                    const double a = a0 + t * 3.0;
                    cairo_line_to(cr, c + rr * std::cos(a), c + rr * std::sin(a));
                }
                // The first pass is a wide, dim band; the second puts a thin, pale core on top of
                // it along the same points.
                cairo_set_line_width(cr, r * (pass == 0 ? 0.13 : 0.04));
                setSource(cr, pass == 0 ? Rgb::hex(0x7b4fe0) : Rgb::hex(0xd2b8ff),
                          pass == 0 ? 0.35 : 0.45);
                cairo_stroke(cr);
            }
        }
        // Drawn after the arms so that their inner ends sink into the dark. The last stop is fully
        // transparent and cairo extends it outwards, so painting the whole clip changes nothing
        // beyond 0.55r.
        PatternPtr hole(cairo_pattern_create_radial(c, c, 0, c, c, r * 0.55));
        addStop(hole.get(), 0.0, Rgb{0, 0, 0}, 1.0);
        addStop(hole.get(), 0.45, Rgb{0, 0, 0}, 0.9);
        addStop(hole.get(), 1.0, Rgb{0, 0, 0}, 0.0);
        cairo_set_source(cr, hole.get());
        cairo_paint(cr);
        // Specks of light being pulled in.
        Jitter j(7);
        for (int i = 0; i < 9; ++i) {
            // The angle is drawn before the distance, and each speck then takes its radius and its
            // opacity. An extra draw anywhere in this loop would move all the specks after it.
            const double a = j.next(0, 2 * kPi), d = j.next(0.35, 0.85) * r;
            circle(cr, c + d * std::cos(a), c + d * std::sin(a), r * j.next(0.015, 0.04));
            setSource(cr, palette::kWhite, j.next(0.5, 0.9));
            cairo_fill(cr);
        }
    }
    ballFinish(cr, b, Rgb::hex(0x3a1c6e));
}

void drawTransparentBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    glassBall(cr, b, Rgb::hex(0xdff3ff), 0.1, 0.18);
    {
        // A faint rainbow sheen at the rim, like a soap bubble.
        SavedState state(cr);
        clipRing(cr, c, r * 0.8, r);
        // The wheel is painted at full strength into a group, and the finished group is then laid
        // down at 20%. This fades it as one picture, so overlapping parts inside the wheel cannot
        // show up as darker seams.
        cairo_push_group(cr);
        hueWheel(cr, c, c, r * 1.05, 0.0);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.2);
    }
    effects::sparkle(cr, c + r * 0.42, c - r * 0.2, r * 0.3, 0.8);
    glassFinish(cr, b, Rgb::hex(0xb6d8ee));
}

void drawPoisonTransparent(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    glassBall(cr, b, Rgb::hex(0xb98ae6), 0.2, 0.22);
    {
        // Little bubbles rising in the purple glass.
        SavedState state(cr);
        const double at[][3] = {{-0.35, 0.3, 0.12},
                                {-0.1, 0.05, 0.08},
                                {0.2, 0.38, 0.1},
                                {-0.42, -0.12, 0.06},
                                {0.05, -0.3, 0.05}};
        // Each row is x, y and radius in units of r, with negative y above the centre. The bubble
        // that lies farthest out, the first one, reaches about 0.46r + 0.12r = 0.58r, so no clip
        // is needed to keep them in the ball.
        for (const auto& a : at) {
            circle(cr, c + r * a[0], c + r * a[1], r * a[2]);
            fillAndOutline(cr, Rgb::hex(0x8a3cc8), 0.35, r * 0.02, Rgb::hex(0xe8d0ff), 0.7);
        }
    }
    glassFinish(cr, b, Rgb::hex(0x9a62c8));
    // The badge comes after the finish so that the glass highlights do not run over it.
    twinBadge(cr, b, Twin::Poisonous);
}

void drawLightningBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    const Rgb base = Rgb::hex(0x3c56d8);
    solidBall(cr, b, base);
    {
        // The row of sparks the bolt sends left and right.
        const BallClip clip(cr, b);
        effects::glow(cr, c, c, r * 0.9, Rgb::hex(0x9fe8ff), 0.45);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int k = 0; k < 2; ++k) {
            // With jitter of up to 0.09r the arcs range from -0.15r to 0.03r and from -0.01r to
            // 0.17r about the centre. The two bands overlap slightly, so the arcs may touch but
            // mostly stay apart.
            const double y = c + (k == 0 ? -0.06 : 0.08) * r;
            // Different seeds, 11 and 12, keep the second arc from being a shifted copy of the
            // first.
            sparkArc(cr, c - r, c + r, y, r * 0.09, 11u + static_cast<std::uint32_t>(k));
            cairo_set_line_width(cr, r * 0.1);
            setSource(cr, Rgb::hex(0x9fe8ff), 0.25);
            // The path must survive this stroke, because the thin bright core follows the same
            // jagged line as the wide halo.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, r * 0.03);
            setSource(cr, Rgb::hex(0xe8fbff), 0.85);
            cairo_stroke(cr);
        }
        for (int dir : {-1, 1}) {
            // The tips stop at 0.93r and the bases lie at 0.73r, so the arrows fit inside the rim
            // and cover the ends of the arcs.
            pointer(cr, c + dir * r * 0.93, c, r * 0.2, dir);
            fillAndOutline(cr, palette::kWhite, 0.9, r * 0.025, darken(base, 0.4), 0.7);
        }
    }
    // Glow and bolt follow once the clip is gone, and after the sparks, so that the arcs seem to
    // come out from behind the bolt.
    effects::glow(cr, c, c, r * 0.6, Rgb::hex(0xfff36b), 0.5);
    drawSymbol(cr, Symbol::Bolt, c, c, r * 1.25, Rgb::hex(0xffe94a), Rgb::hex(0x8a4a00));
    ballFinish(cr, b, base);
}

void drawBombBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    glassBall(cr, b, Rgb::hex(0xe2f2ff), 0.26, 0.3);
    {
        // Warm light from the burning fuse, inside the glass only.
        const BallClip clip(cr, b);
        // The glow's centre lies about 0.64r from the middle and its radius is 0.8r, so it would
        // spill far past the rim without the clip.
        effects::glow(cr, c + r * 0.4, c - r * 0.5, r * 0.8, Rgb::hex(0xffb040), 0.35);
    }
    // The bomb's centre is about 0.13r off the middle, so with its radius of 0.55r it reaches
    // 0.68r at most and leaves clear glass around it.
    const double bx = c - r * 0.06, by = c + r * 0.12, br = r * 0.55;
    // The shape must be added to the context handed to the callback, cc, and not to cr.
    effects::softShadow(
        cr, [&](cairo_t* cc) { circle(cc, bx, by, br); }, 0, br * 0.08, br * 0.15, palette::kShadow,
        0.5);
    // The fuse cap, tilted towards the upper right.
    {
        SavedState state(cr);
        // The cap's centre lies about 0.94br from the bomb's centre and the cap is 0.4br high, so
        // its lower part is inside the body. The body is filled afterwards and hides that part,
        // which makes the cap look seated.
        cairo_translate(cr, bx + br * 0.62, by - br * 0.7);
        cairo_rotate(cr, kPi / 4);
        shapes::roundedRect(cr, -br * 0.26, -br * 0.2, br * 0.52, br * 0.4, br * 0.08);
        // The gradient is given in the turned frame and runs across the cap's width. It has to be
        // used before the state is restored, or the shading would no longer follow the tilt.
        PatternPtr cap(cairo_pattern_create_linear(-br * 0.26, 0, br * 0.26, 0));
        addStop(cap.get(), 0.0, Rgb::hex(0x9aa0ae));
        addStop(cap.get(), 0.5, Rgb::hex(0xe2e6ee));
        addStop(cap.get(), 1.0, Rgb::hex(0x6a707e));
        fillAndOutline(cr, cap.get(), br * 0.05, Rgb::hex(0x30343e));
    }
    circle(cr, bx, by, br);
    // The small start circle sits up and to the left but wholly inside the outer one, so the
    // gradient covers the entire disc and the light appears to come from that side.
    PatternPtr body(
        cairo_pattern_create_radial(bx - br * 0.35, by - br * 0.4, br * 0.05, bx, by, br));
    addStop(body.get(), 0.0, Rgb::hex(0x6a7084));
    addStop(body.get(), 0.45, Rgb::hex(0x262a36));
    addStop(body.get(), 1.0, Rgb::hex(0x0a0b10));
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    effects::gloss(cr, bx - br * 0.32, by - br * 0.45, br * 0.36, br * 0.18, -0.6, 0.7);
    // The fuse and its spark.
    const double fx = bx + br * 0.8, fy = by - br * 0.9;
    // The spark's place, where the fuse ends. With r = 100 and the centre at the origin, the fuse
    // runs from (38, -37.5) to (50, -62).
    const double ex = c + r * 0.5, ey = c - r * 0.62;
    cairo_move_to(cr, fx, fy);
    cairo_curve_to(cr, fx + r * 0.05, fy - r * 0.15, ex - r * 0.2, ey + r * 0.02, ex, ey);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.07);
    setSource(cr, Rgb::hex(0x7a5028));
    // The wide brown stroke keeps its path for the narrower light one, which leaves a dark border
    // on both sides of the fuse.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, r * 0.035);
    setSource(cr, Rgb::hex(0xd8a860));
    cairo_stroke(cr);
    // Glow, large yellow star and small white star are stacked from wide to narrow. The spark
    // covers the round end of the fuse, so it has to follow it.
    effects::glow(cr, ex, ey, r * 0.32, Rgb::hex(0xffa020), 0.9);
    shapes::star(cr, ex, ey, r * 0.17, r * 0.06, 8);
    setSource(cr, Rgb::hex(0xffe060));
    cairo_fill(cr);
    shapes::star(cr, ex, ey, r * 0.08, r * 0.03, 4);
    setSource(cr, palette::kWhite);
    cairo_fill(cr);
    // Last, so that the highlights cross the bomb and it looks enclosed by the glass.
    glassFinish(cr, b, Rgb::hex(0x9ab8d0));
}

void drawGiftBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    glassBall(cr, b, Rgb::hex(0xffd6e6), 0.32, 0.3);
    const Rgb paper = Rgb::hex(0xf0416c), ribbon = Rgb::hex(0xffd23a);
    const Rgb line = Rgb::hex(0x7a1030);
    const double bw = r * 0.98, bh = r * 0.66, bx = c - bw / 2, by = c - r * 0.06;
    // The lid is wider than the box and overlaps its top edge. With r = 100 and the centre at the
    // origin, the box spans x -49 to 49 and y -6 to 60, the lid x -55 to 55 and y -28.1 to -2.1.
    // The lid must therefore be painted after the box.
    const double lw = r * 1.1, lh = r * 0.26, lx = c - lw / 2, ly = by - lh * 0.85;
    effects::softShadow(
        cr, [&](cairo_t* cc) { shapes::roundedRect(cc, bx, by, bw, bh, r * 0.06); }, 0, r * 0.05,
        r * 0.1, palette::kShadow, 0.45);
    // Box, then lid, each with the ribbon band down its front.
    auto block = [&](double x, double y, double w, double h, double light) {
        shapes::roundedRect(cr, x, y, w, h, r * 0.06);
        // The gradient runs from the block's own left edge to its right edge, so box and lid are
        // both lit from the left despite their different widths.
        PatternPtr p(cairo_pattern_create_linear(x, 0, x + w, 0));
        addStop(p.get(), 0.0, lighten(paper, light + 0.15));
        addStop(p.get(), 0.6, lighten(paper, light));
        addStop(p.get(), 1.0, darken(paper, 0.2));
        fillAndOutline(cr, p.get(), r * 0.035, line, 0.8);
        // The band is placed by the centre c and not by x, so its two pieces line up on box and
        // lid.
        cairo_rectangle(cr, c - r * 0.1, y, r * 0.2, h);
        PatternPtr band(cairo_pattern_create_linear(c - r * 0.1, 0, c + r * 0.1, 0));
        addStop(band.get(), 0.0, lighten(ribbon, 0.4));
        addStop(band.get(), 1.0, darken(ribbon, 0.15));
        fillAndOutline(cr, band.get(), r * 0.02, darken(ribbon, 0.45), 0.8);
    };
    block(bx, by, bw, bh, 0.0);
    block(lx, ly, lw, lh, 0.15);
    // The bow: two loops and a knot.
    for (int dir : {-1, 1}) {
        // The loop's path is built in a squashed, turned frame; cairo keeps it
        // in device space, so the stroke below has an even width.
        cairo_save(cr);
        cairo_translate(cr, c + dir * r * 0.2, ly - r * 0.1);
        // The sign turns with dir, so the loops mirror each other and the outer end of each one is
        // raised.
        cairo_rotate(cr, dir * -0.45);
        cairo_scale(cr, r * 0.24, r * 0.14);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillAndOutline(cr, ribbon, 1.0, r * 0.03, darken(ribbon, 0.45));
    }
    // The knot goes on after both loops, which overlap at the middle, and hides the place where
    // they cross.
    circle(cr, c, ly - r * 0.06, r * 0.09);
    fillAndOutline(cr, lighten(ribbon, 0.2), 1.0, r * 0.03, darken(ribbon, 0.45));
    effects::sparkle(cr, c - r * 0.6, c + r * 0.45, r * 0.26, 0.9);
    effects::sparkle(cr, c + r * 0.62, c - r * 0.3, r * 0.22, 0.9);
    glassFinish(cr, b, Rgb::hex(0xd07898));
}

void drawSupportBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    const Rgb base = Rgb::hex(0x8493a8);
    solidBall(cr, b, base);
    // A raised steel ring with rivets.
    circle(cr, c, c, r * 0.8);
    // A wide dark stroke and a narrow light one on the same circle leave a dark line on each side,
    // which makes the ring look raised.
    cairo_set_line_width(cr, r * 0.12);
    setSource(cr, darken(base, 0.35), 0.5);
    cairo_stroke(cr);
    circle(cr, c, c, r * 0.8);
    cairo_set_line_width(cr, r * 0.06);
    setSource(cr, lighten(base, 0.45), 0.7);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        // The offset of 22.5 degrees keeps the rivets off the vertical and horizontal axes; the
        // first ones lie at 22.5 and 67.5 degrees.
        const double a = i * kPi / 4 + kPi / 8;
        const double rr = r * 0.06;
        const double x = c + r * 0.8 * std::cos(a), y = c + r * 0.8 * std::sin(a);
        circle(cr, x, y, rr);
        PatternPtr p(cairo_pattern_create_radial(x - rr * 0.3, y - rr * 0.3, 0, x, y, rr));
        addStop(p.get(), 0.0, palette::kWhite);
        addStop(p.get(), 1.0, darken(base, 0.3));
        cairo_set_source(cr, p.get());
        cairo_fill(cr);
    }
    // A gold anchor: ring, shank, stock and curved arms with flukes.
    auto anchor = [&](cairo_t* cc) {
        // All the anchor's measures are multiples of s. The lambda returns it so that the stroke
        // widths and the flukes below use the same scale. It only builds the path, and since a
        // stroke clears the path, each pass has to call it again.
        const double s = r * 0.62;
        // Without a new sub-path cairo_arc would draw a line from any current point to the start
        // of the ring.
        cairo_new_sub_path(cc);
        cairo_arc(cc, c, c - s * 0.78, s * 0.14, 0, 2 * kPi);
        // The shank starts where the ring ends: -0.78s + 0.14s = -0.64s.
        cairo_move_to(cc, c, c - s * 0.64);
        cairo_line_to(cc, c, c + s * 0.72);
        cairo_move_to(cc, c - s * 0.36, c - s * 0.38);
        cairo_line_to(cc, c + s * 0.36, c - s * 0.38);
        cairo_move_to(cc, c - s * 0.62, c + s * 0.22);
        // Both curves have their control point next to the middle at the same height as the middle
        // itself, so the arms meet at the bottom without a kink.
        cairo_curve_to(cc, c - s * 0.55, c + s * 0.62, c - s * 0.25, c + s * 0.74, c, c + s * 0.74);
        cairo_curve_to(cc, c + s * 0.25, c + s * 0.74, c + s * 0.55, c + s * 0.62, c + s * 0.62,
                       c + s * 0.22);
        return s;
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_save(cr);
    cairo_translate(cr, 0, r * 0.05);
    // First of three passes: a half-transparent shadow, moved down by 0.05r and a little wider
    // than the outline. The shift is undone before the next pass.
    double s = anchor(cr);
    cairo_set_line_width(cr, s * 0.26);
    setSource(cr, darken(base, 0.6), 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    s = anchor(cr);
    cairo_set_line_width(cr, s * 0.24);
    setSource(cr, Rgb::hex(0x7a4a08));
    cairo_stroke(cr);
    anchor(cr);
    // The gold is 0.15s wide over a brown line of 0.24s, which leaves a border of 0.045s on each
    // side.
    cairo_set_line_width(cr, s * 0.15);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    // Fluke tips.
    for (int dir : {-1, 1}) {
        // Each triangle encloses the arm's end at 0.62s, 0.22s and is painted after the arms, so
        // it covers their round ends.
        cairo_move_to(cr, c + dir * s * 0.62, c + s * 0.02);
        cairo_line_to(cr, c + dir * s * 0.8, c + s * 0.34);
        cairo_line_to(cr, c + dir * s * 0.44, c + s * 0.32);
        cairo_close_path(cr);
        fillAndOutline(cr, palette::kGold, 1.0, s * 0.05, Rgb::hex(0x7a4a08));
    }
    ballFinish(cr, b, base);
}

void drawStoneBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    // One radius for each corner of the boulder. The count must match the 13 passed to smoothLoop,
    // which reads that many values.
    double radii[13];
    Jitter j(3);
    for (double& v : radii)
        v = r * j.next(0.88, 0.99);
    // Shadow, body and final edge all use this one lambda with the same radii, so their contours
    // agree exactly.
    auto outline = [&](cairo_t* cc) { smoothLoop(cc, c, c, radii, 13, 0.3); };
    effects::softShadow(cr, outline, 0, r * 0.07, r * 0.12, palette::kShadow, 0.5);
    outline(cr);
    PatternPtr body(cairo_pattern_create_radial(c - r * 0.3, c - r * 0.35, r * 0.05, c, c, r));
    addStop(body.get(), 0.0, Rgb::hex(0xd6d0c6));
    addStop(body.get(), 0.5, Rgb::hex(0x9a9288));
    addStop(body.get(), 1.0, Rgb::hex(0x5a534b));
    cairo_set_source(cr, body.get());
    // The path is kept because the clip below needs it. The clip then uses it up, which is why the
    // outline is built again for the edge stroke.
    cairo_fill_preserve(cr);
    {
        SavedState state(cr);
        cairo_clip(cr);
        // Flat facets, speckles and two cracks.
        const double facets[][6] = {{-0.7, -0.1, -0.2, -0.55, -0.05, 0.1},
                                    {0.15, 0.2, 0.75, 0.05, 0.5, 0.65},
                                    {-0.5, 0.35, 0.0, 0.4, -0.25, 0.85}};
        for (const auto& f : facets) {
            cairo_move_to(cr, c + r * f[0], c + r * f[1]);
            cairo_line_to(cr, c + r * f[2], c + r * f[3]);
            cairo_line_to(cr, c + r * f[4], c + r * f[5]);
            cairo_close_path(cr);
            setSource(cr, Rgb{0, 0, 0}, 0.1);
            cairo_fill(cr);
        }
        for (int i = 0; i < 40; ++i) {
            // The square root spreads the specks evenly over the area. A draw of 0.25 gives
            // 0.475r, half of the full reach, and a quarter of the area lies within that half.
            // Without the root the specks would crowd the middle.
            const double a = j.next(0, 2 * kPi), d = std::sqrt(j.next(0, 1)) * r * 0.95;
            circle(cr, c + d * std::cos(a), c + d * std::sin(a), r * j.next(0.012, 0.035));
            // Every third speck is white, 14 of the 40, and the others are dark.
            setSource(cr, i % 3 == 0 ? palette::kWhite : Rgb::hex(0x3a342c), j.next(0.2, 0.45));
            cairo_fill(cr);
        }
        const double cracks[][8] = {{0.2, -0.92, 0.1, -0.55, 0.25, -0.3, 0.05, 0.0},
                                    {-0.9, 0.3, -0.55, 0.25, -0.35, 0.5, -0.1, 0.45}};
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int pass = 0; pass < 2; ++pass) {
            // The light line goes first, shifted down by 0.03r, and the dark line covers most of
            // it. The strip left below the crack looks like a lit lower edge.
            const double off = pass == 0 ? r * 0.03 : 0.0;
            for (const auto& k : cracks) {
                cairo_move_to(cr, c + r * k[0], c + r * k[1] + off);
                for (int i = 2; i < 8; i += 2)
                    cairo_line_to(cr, c + r * k[i], c + r * k[i + 1] + off);
            }
            cairo_set_line_width(cr, r * (pass == 0 ? 0.035 : 0.045));
            if (pass == 0)
                setSource(cr, palette::kWhite, 0.35);
            else
                setSource(cr, Rgb::hex(0x2e2822), 0.75);
            cairo_stroke(cr);
        }
    }
    effects::gloss(cr, c - r * 0.3, c - r * 0.5, r * 0.42, r * 0.2, -0.45, 0.35);
    // The edge is stroked outside the clip so that its full width shows, and after the gloss so
    // that no highlight covers it.
    outline(cr);
    cairo_set_line_width(cr, r * 0.04);
    setSource(cr, Rgb::hex(0x3e372f), 0.85);
    cairo_stroke(cr);
}

void drawSpikeBubble(cairo_t* cr, double size) {
    const Ball b(size);
    const double c = b.c, r = b.r;
    // The core is only 0.7r so that the spikes can end at r, within the extent of a plain ball.
    const double core = r * 0.7;
    const int spikes = 12;
    // A spike's cone: its two foot corners on the core and its tip.
    struct Cone {
        double x0, y0, x1, y1, tx, ty;
    };
    auto cone = [&](int i) {
        // Spike 0 points straight up and the others follow every 30 degrees. The half-width w is
        // 15 * 0.62 = 9.3 degrees, so a foot takes 18.6 degrees and leaves a gap of 11.4 to the
        // next one.
        const double a = i * 2 * kPi / spikes - kPi / 2, w = kPi / spikes * 0.62;
        // The foot corners lie at 0.92 of the core's radius, inside the core, so that no gap can
        // open between a spike and the round body painted over it later.
        return Cone{c + core * 0.92 * std::cos(a - w),
                    c + core * 0.92 * std::sin(a - w),
                    c + core * 0.92 * std::cos(a + w),
                    c + core * 0.92 * std::sin(a + w),
                    c + r * std::cos(a),
                    c + r * std::sin(a)};
    };
    auto spikePath = [&](cairo_t* cc) {
        for (int i = 0; i < spikes; ++i) {
            const Cone k = cone(i);
            cairo_new_sub_path(cc);
            cairo_move_to(cc, k.x0, k.y0);
            cairo_line_to(cc, k.tx, k.ty);
            cairo_line_to(cc, k.x1, k.y1);
            cairo_close_path(cc);
        }
        circle(cc, c, c, core);
    };
    effects::softShadow(cr, spikePath, 0, r * 0.07, r * 0.12, palette::kShadow, 0.5);
    for (int i = 0; i < spikes; ++i) {
        const auto [x0, y0, x1, y1, tx, ty] = cone(i);
        // Lit side and shaded side of each cone.
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, tx, ty);
        // The middle of the foot splits the cone in two, and both halves share the line from there
        // to the tip.
        cairo_line_to(cr, (x0 + x1) / 2, (y0 + y1) / 2);
        cairo_close_path(cr);
        setSource(cr, Rgb::hex(0xe8ecf4));
        cairo_fill(cr);
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, (x0 + x1) / 2, (y0 + y1) / 2);
        cairo_close_path(cr);
        setSource(cr, Rgb::hex(0x8e95aa));
        cairo_fill(cr);
        // This path stays open on purpose: the foot edge needs no line, as the core covers it.
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, tx, ty);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, r * 0.03);
        setSource(cr, Rgb::hex(0x3a3e4e));
        cairo_stroke(cr);
    }
    const Ball body(c, core);
    const Rgb base = Rgb::hex(0x6b5a8e);
    // The body must follow the spikes, because it hides their feet.
    ballBody(cr, body, base);
    // A grumpy face: slanted brows over two eyes.
    for (int dir : {-1, 1}) {
        const double ex = c + dir * core * 0.33, ey = c + core * 0.02;
        circle(cr, ex, ey, core * 0.2);
        fillAndOutline(cr, palette::kWhite, 1.0, core * 0.04, Rgb::hex(0x2a2040));
        // The pupils sit 0.05 core towards the middle of the face and slightly low in the eyes.
        circle(cr, ex + dir * -core * 0.05, ey + core * 0.04, core * 0.1);
        setSource(cr, Rgb::hex(0x1a1428));
        cairo_fill(cr);
        cairo_move_to(cr, ex - dir * core * 0.26, ey - core * 0.34);
        cairo_line_to(cr, ex + dir * core * 0.2, ey - core * 0.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, core * 0.1);
        setSource(cr, Rgb::hex(0x2a2040));
        cairo_stroke(cr);
    }
    cairo_move_to(cr, c - core * 0.18, c + core * 0.45);
    // The control points lie above the two ends, so the mouth bends upwards in the middle and its
    // corners hang down.
    cairo_curve_to(cr, c - core * 0.06, c + core * 0.36, c + core * 0.06, c + core * 0.36,
                   c + core * 0.18, c + core * 0.45);
    cairo_set_line_width(cr, core * 0.07);
    setSource(cr, Rgb::hex(0x2a2040));
    cairo_stroke(cr);
    // The finish takes the core as its ball, not the full radius, so that it does not run out over
    // the spikes.
    ballFinish(cr, body, base);
}

}  // namespace picgen::art
