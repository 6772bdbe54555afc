/*
 * Paints one frame of an animation onto a cairo context, with shapes computed from the canvas
 * size, the phase t and a base color. drawFrame picks one painter by kind, and the painters share
 * small helpers for colors, glows, stars and fades. Looping painters feed t to functions that are
 * back at their start when t reaches 1, while one-shot painters fade to nothing there. Painters
 * assume the origin at the frame's top left and leave source, line width, caps and joins changed,
 * so the caller must clip, save and restore.
 */
#include "AnimArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

namespace animgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Lets PatternPtr drop its reference at scope end. cairo_set_source takes a reference of its own,
// so the pattern stays valid for the context after that.
struct PatternFree {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternFree>;

// Linear blend: k = 0 gives a and k = 1 gives b. k is not clamped, so callers keep it within 0 to
// 1.
Rgb mix(const Rgb& a, const Rgb& b, double k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k};
}

void rgba(cairo_t* cr, const Rgb& c, double a) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, std::clamp(a, 0.0, 1.0));
}

// Soft dot whose gradient runs from a white core through the color to zero alpha at radius r, so
// the filled circle shows no hard edge. A dot that has shrunk or faded to zero is skipped, which
// effects rely on in their last frame.
void glowDot(cairo_t* cr, double x, double y, double r, const Rgb& c, double a) {
    if (r <= 0 || a <= 0) {
        return;
    }
    PatternPtr p(cairo_pattern_create_radial(x, y, 0, x, y, r));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, 1, 1, 1, a);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.3, c.r, c.g, c.b, a * 0.9);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
}

// Four-pointed star over its own glow. A quarter turn maps the shape onto itself, so loops may
// advance the turn by just 90 degrees.
void star(cairo_t* cr, double x, double y, double r, double turn, const Rgb& c, double a) {
    if (r <= 0 || a <= 0) {
        return;
    }
    glowDot(cr, x, y, r * 0.7, c, a * 0.8);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, 0, -r);
    // Eight corners 45 degrees apart: even ones are tips at r, odd ones notches at 0.22 r. The
    // first tip, at the top, came from the move_to; i = 2 gives (r, 0), the right tip. The cosine
    // is negated because y points down.
    for (int i = 1; i < 8; ++i) {
        const double rr = i % 2 ? r * 0.22 : r;
        cairo_line_to(cr, rr * std::sin(i * kPi / 4), -rr * std::cos(i * kPi / 4));
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, a);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A small repeatable generator for the bolt's zigzag.
double noise(uint32_t& state) {
    // Unsigned arithmetic wraps at 32 bits, which is the generator's modulus. The low 8 bits are
    // dropped because they repeat with short periods, and the remaining 24 are scaled to the range
    // from -1 up to, but not including, 1.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1u << 24) * 2 - 1;
}

// Rises fast, holds, then fades: the envelope of one-shot effects.
double envelope(double t, double rise, double fall) {
    if (t < rise) {
        return t / rise;
    }
    if (t > 1 - fall) {
        return std::max(0.0, (1 - t) / fall);
    }
    return 1;
}

void beam(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    // The phase is shifted by 0.1 because the envelope is 0 at t = 0: the first frame gets 0.1 /
    // 0.25 = 0.4 instead of being blank. The min keeps the shifted phase at 1, so the beam has
    // fully faded from t = 0.9 on.
    const double a = envelope(std::min(1.0, t + 0.1), 0.25, 0.4);
    // Half the beam's height: it grows from 0.15 h to 0.45 h by t = 0.3 and narrows again as the
    // envelope falls, so the full beam covers at most 0.9 h.
    const double thick = h * (0.15 + 0.3 * std::min(1.0, t / 0.3)) * (0.6 + 0.4 * a);
    const double cy = h / 2.0;
    PatternPtr p(cairo_pattern_create_linear(0, cy - thick, 0, cy + thick));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.35, c.r, c.g, c.b, 0.8 * a);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.5, 1, 1, 1, a);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.65, c.r, c.g, c.b, 0.8 * a);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p.get());
    // The beam opens from the center outward, from a fifth of the width at t = 0 to all of it at t
    // = 0.32.
    const double reach = w * std::min(1.0, 0.2 + t * 2.5);
    cairo_rectangle(cr, (w - reach) / 2, cy - thick, reach, 2 * thick);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double x = w * (0.08 + 0.105 * i);
        // Stars run from 0.08 w to 0.92 w; those the beam has not reached yet wait.
        if (std::abs(x - w / 2.0) > reach / 2) {
            continue;
        }
        star(cr, x, cy + std::sin(i * 1.7 + t * 9) * thick * 0.6, h * 0.12, t * 3 + i, c, a);
    }
}

// Everything here scales with 1 - t in alpha, so the frame at t = 1 is empty. The extra 1 in the
// ring's line width keeps it from thinning below a pixel while it fades.
void pop(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    const double cx = w / 2.0, cy = h / 2.0, half = std::min(w, h) / 2.0;
    const double a = 1 - t;
    cairo_set_line_width(cr, half * 0.12 * (1 - t) + 1);
    rgba(cr, c, a);
    cairo_arc(cr, cx, cy, half * (0.25 + 0.65 * t), 0, 2 * kPi);
    cairo_stroke(cr);
    glowDot(cr, cx, cy, half * 0.5 * (1 - t), c, a);
    for (int i = 0; i < 8; ++i) {
        const double angle = i * kPi / 4 + 0.3;
        // The square root throws the droplets out fast and then slows them: at t = 0.25 they have
        // already covered half of their way, while the ring has covered a quarter.
        const double d = half * (0.3 + 0.62 * std::sqrt(t));
        glowDot(cr, cx + d * std::cos(angle), cy + d * std::sin(angle), half * 0.16 * (1 - t * 0.7),
                c, a);
    }
}

void halo(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    const double cx = w / 2.0, cy = h / 2.0, half = std::min(w, h) / 2.0;
    const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * t);
    // The inner circle starts at zero alpha and the gradient pads inward, so the middle stays
    // clear for whatever the halo surrounds.
    PatternPtr p(cairo_pattern_create_radial(cx, cy, half * 0.45, cx, cy, half * 0.98));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.35, c.r, c.g, c.b, 0.45 + 0.4 * pulse);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, cx, cy, half * 0.98, 0, 2 * kPi);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        // One full circle per loop, with the four sparkles a quarter circle apart.
        const double angle = 2 * kPi * (t + i / 4.0);
        star(cr, cx + half * 0.72 * std::cos(angle), cy + half * 0.72 * std::sin(angle),
             half * 0.14, angle, c, 0.9);
    }
}

void lightning(cairo_t* cr, int w, int h, double t, int frame, const Rgb& c) {
    // With a rise of 0.1 and the same shift, the bolt is at full strength in the first frame. Odd
    // frames are dimmed to 0.8 for a flicker.
    const double a = envelope(std::min(1.0, t + 0.1), 0.1, 0.35) * (frame % 2 ? 0.8 : 1.0);
    // Seeding from the frame number alone gives each frame its own zigzag and the same one on
    // every run.
    uint32_t state = 0x9e3779b9u + static_cast<uint32_t>(frame) * 7919u;
    const int steps = 14;
    // Stroking consumes the path, so it is rebuilt for each of the three passes. Working on a copy
    // of the seed makes the passes trace the same zigzag; advancing the shared state would pull
    // glow and core apart.
    auto path = [&] {
        uint32_t s = state;
        cairo_move_to(cr, 0, h / 2.0);
        for (int i = 1; i <= steps; ++i) {
            // The last point returns to mid-height, where the bolt also starts. Others stray by up
            // to 0.32 h, which with half the widest stroke (0.11 h) still fits in the frame.
            const double y = i == steps ? h / 2.0 : h / 2.0 + noise(s) * h * 0.32;
            cairo_line_to(cr, w * i / double(steps), y);
        }
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Widest and faintest first, so the colored band and the thin white core land on top of the
    // glow.
    path();
    rgba(cr, c, 0.35 * a);
    cairo_set_line_width(cr, h * 0.22);
    cairo_stroke(cr);
    path();
    rgba(cr, c, 0.8 * a);
    cairo_set_line_width(cr, h * 0.09);
    cairo_stroke(cr);
    path();
    cairo_set_source_rgba(cr, 1, 1, 1, a);
    cairo_set_line_width(cr, h * 0.035);
    cairo_stroke(cr);
}

void blast(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    const double cx = w / 2.0, cy = h / 2.0, half = std::min(w, h) / 2.0;
    // The ball reaches its full radius of 0.95 half at t = 0.45, and only then starts to fade,
    // reaching zero at t = 1. Its color is entirely smoke from about t = 0.71.
    const double grow = std::min(1.0, t / 0.45);
    const double fade = t < 0.45 ? 1 : std::max(0.0, 1 - (t - 0.45) / 0.55);
    const Rgb smoke{0.45, 0.42, 0.4};
    const Rgb body = mix(c, smoke, std::min(1.0, t * 1.4));
    PatternPtr p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, half * (0.3 + 0.65 * grow)));
    cairo_pattern_add_color_stop_rgba(p.get(), 0, 1, 1, 0.85, fade * (1 - t));
    cairo_pattern_add_color_stop_rgba(p.get(), 0.4, body.r, body.g, body.b, 0.95 * fade);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, body.r, body.g, body.b, 0);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, cx, cy, half * (0.3 + 0.65 * grow), 0, 2 * kPi);
    cairo_fill(cr);
    // The shock ring runs ahead of the ball and is gone at t = 0.6, when its radius is 0.98 half,
    // just inside the frame.
    if (t < 0.6) {
        cairo_set_line_width(cr, half * 0.06);
        cairo_set_source_rgba(cr, 1, 0.95, 0.7, 1 - t / 0.6);
        cairo_arc(cr, cx, cy, half * (0.2 + 1.3 * t), 0, 2 * kPi);
        cairo_stroke(cr);
    }
}

void twinkle(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    const double s = std::min(w, h);
    // Each row is x and y as fractions of the frame, then the star's size as a fraction of its
    // shorter side.
    const double spots[3][3] = {{0.5, 0.5, 0.34}, {0.22, 0.28, 0.16}, {0.78, 0.74, 0.2}};
    for (int i = 0; i < 3; ++i) {
        // Offsets of a third of a loop make the stars peak one after another. The turn below is a
        // quarter circle per loop, enough for the four-pointed shape to close seamlessly.
        const double k = 0.5 + 0.5 * std::sin(2 * kPi * (t + i / 3.0));
        star(cr, w * spots[i][0], h * spots[i][1], s * spots[i][2] * (0.4 + 0.6 * k),
             2 * kPi * t / 4, c, 0.3 + 0.7 * k);
    }
}

void flag(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    const double pole = w * 0.2;
    cairo_set_source_rgb(cr, 0.45, 0.3, 0.18);
    cairo_rectangle(cr, pole - w * 0.025, h * 0.1, w * 0.05, h * 0.85);
    cairo_fill(cr);
    const double top = h * 0.14, depth = h * 0.36, length = w * 0.68;
    // The factor u pins the cloth at the pole and lets the swing grow to 0.05 h at the free end.
    // Subtracting t moves the wave away from the pole by one period per loop.
    auto wave = [&](double x) {
        const double u = x / length;
        return std::sin(2 * kPi * (u * 1.2 - t)) * h * 0.05 * u;
    };
    cairo_move_to(cr, pole, top);
    // Top edge outward, then bottom edge back, as one outline. Each edge closes in by 0.15 of the
    // depth, so the free end is 0.7 as tall as the cloth at the pole.
    for (int i = 1; i <= 20; ++i) {
        const double x = length * i / 20;
        cairo_line_to(cr, pole + x, top + wave(x) + depth * 0.5 * (x / length) * 0.3);
    }
    for (int i = 20; i >= 0; --i) {
        const double x = length * i / 20;
        cairo_line_to(cr, pole + x, top + depth - depth * 0.5 * (x / length) * 0.3 + wave(x));
    }
    cairo_close_path(cr);
    rgba(cr, c, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void windmill(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    const double cx = w / 2.0, hub = h * 0.36;
    cairo_move_to(cr, cx - w * 0.14, h * 0.97);
    cairo_line_to(cr, cx - w * 0.07, hub);
    cairo_line_to(cr, cx + w * 0.07, hub);
    cairo_line_to(cr, cx + w * 0.14, h * 0.97);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.93, 0.88, 0.78);
    cairo_fill(cr);
    const double len = std::min(w, h) * 0.34;
    for (int i = 0; i < 4; ++i) {
        // A quarter turn per loop: four equal sails make the wrap seamless.
        const double angle = kPi / 2 * (t + i);
        cairo_save(cr);
        cairo_translate(cr, cx, hub);
        cairo_rotate(cr, angle);
        // The sail starts a little away from the hub; the cap of radius 0.1 len is painted last.
        cairo_rectangle(cr, len * 0.12, -len * 0.09, len * 0.88, len * 0.18);
        rgba(cr, c, 1);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_set_source_rgb(cr, 0.35, 0.25, 0.2);
    cairo_arc(cr, cx, hub, len * 0.1, 0, 2 * kPi);
    cairo_fill(cr);
}

void butterfly(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    const double cx = w / 2.0, cy = h / 2.0 + std::sin(2 * kPi * t) * h * 0.05;
    // The absolute cosine gives two flaps per loop. The floor of 0.25 also keeps the scale below
    // from becoming zero, which cairo rejects as an invalid matrix.
    const double open = 0.25 + 0.75 * std::abs(std::cos(2 * kPi * t));
    const double s = std::min(w, h);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // A negative x scale mirrors the right wing into the left one.
        cairo_scale(cr, side * open, 1);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, s * 0.2, -s * 0.42, s * 0.46, -s * 0.22, s * 0.3, 0);
        cairo_curve_to(cr, s * 0.4, s * 0.2, s * 0.14, s * 0.32, 0, 0);
        cairo_restore(cr);
        rgba(cr, c, 0.95);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0.25, 0.18, 0.15);
    cairo_rectangle(cr, cx - s * 0.025, cy - s * 0.16, s * 0.05, s * 0.32);
    cairo_fill(cr);
}

void cloud(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    const double dx = std::sin(2 * kPi * t) * w * 0.08;
    const double puffs[4][3] = {
        {0.3, 0.58, 0.18}, {0.5, 0.46, 0.24}, {0.7, 0.57, 0.18}, {0.5, 0.62, 0.2}};
    for (const auto& p : puffs) {
        // Without a new sub-path, cairo would join each circle to the previous one with a line.
        // Filling all puffs at once keeps their overlaps from showing as denser patches at 0.95
        // alpha.
        cairo_new_sub_path(cr);
        cairo_arc(cr, w * p[0] + dx, h * p[1], std::min(w, h) * p[2], 0, 2 * kPi);
    }
    rgba(cr, mix(c, Rgb{1, 1, 1}, 0.75), 0.95);
    cairo_fill(cr);
}

void ripple(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    for (int i = 0; i < 3; ++i) {
        // Three rings a third of a loop apart. A ring is fully transparent as k nears 1, so its
        // jump back to the small radius goes unseen.
        const double k = std::fmod(t + i / 3.0, 1.0);
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h / 2.0);
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, std::min(w, h) * (0.08 + 0.4 * k), 0, 2 * kPi);
        // Restoring before the stroke leaves the path an ellipse but gives the pen its normal
        // shape; otherwise the line would be squashed to 0.45 of its thickness at top and bottom.
        cairo_restore(cr);
        cairo_set_line_width(cr, 3);
        rgba(cr, mix(c, Rgb{1, 1, 1}, 0.5), 1 - k);
        cairo_stroke(cr);
    }
}

void fireflies(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * (t + i / 5.0);
        const double x = w / 2.0 + std::cos(a) * w * 0.32;
        // Doubling the angle sends the dots up and down twice per circuit, and whole multiples of
        // t keep both path and blink seamless.
        const double y = h / 2.0 + std::sin(2 * a + i) * h * 0.25;
        const double blink = 0.5 + 0.5 * std::sin(2 * kPi * t * 2 + i * 1.3);
        glowDot(cr, x, y, std::min(w, h) * 0.1, c, 0.35 + 0.65 * blink);
    }
}

void bird(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    const double cx = w / 2.0, cy = h / 2.0 + std::sin(2 * kPi * t) * h * 0.06;
    // Wings and body share one sine with opposite effect: as the tips rise, the body sinks, since
    // y points down.
    const double lift = std::sin(2 * kPi * t) * h * 0.22;
    cairo_set_line_width(cr, std::min(w, h) * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - w * 0.36, cy - lift);
    cairo_curve_to(cr, cx - w * 0.2, cy - lift * 0.6, cx - w * 0.08, cy, cx, cy + h * 0.04);
    cairo_curve_to(cr, cx + w * 0.08, cy, cx + w * 0.2, cy - lift * 0.6, cx + w * 0.36, cy - lift);
    rgba(cr, c, 1);
    cairo_stroke(cr);
}

void lantern(cairo_t* cr, int w, int h, double t, const Rgb& c) {
    const double cx = w / 2.0, cy = h * 0.58;
    // Swings between 0.2 and 1, so the light dims without going out.
    const double pulse = 0.6 + 0.4 * std::sin(2 * kPi * t);
    glowDot(cr, cx, cy, std::min(w, h) * (0.36 + 0.08 * pulse), c, 0.55 * pulse);
    cairo_set_source_rgb(cr, 0.3, 0.22, 0.16);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cx, 0);
    // The cord stops at the top of the body when the frame is square, as the body's half-height
    // uses the shorter side.
    cairo_line_to(cr, cx, cy - h * 0.2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.75, 1);
    cairo_arc(cr, 0, 0, std::min(w, h) * 0.2, 0, 2 * kPi);
    cairo_restore(cr);
    rgba(cr, mix(c, Rgb{1, 1, 0.8}, 0.4 * pulse), 1);
    cairo_fill(cr);
}

}  // namespace

// Only the bolt needs the frame number; the other kinds depend on t alone. There is no default
// case, so a kind without a case draws nothing.
void drawFrame(cairo_t* cr, ArtKind kind, int w, int h, double t, int frame, const Rgb& color) {
    switch (kind) {
        case ArtKind::Beam:
            return beam(cr, w, h, t, color);
        case ArtKind::Pop:
            return pop(cr, w, h, t, color);
        case ArtKind::Halo:
            return halo(cr, w, h, t, color);
        case ArtKind::Lightning:
            return lightning(cr, w, h, t, frame, color);
        case ArtKind::Blast:
            return blast(cr, w, h, t, color);
        case ArtKind::Twinkle:
            return twinkle(cr, w, h, t, color);
        case ArtKind::Flag:
            return flag(cr, w, h, t, color);
        case ArtKind::Windmill:
            return windmill(cr, w, h, t, color);
        case ArtKind::Butterfly:
            return butterfly(cr, w, h, t, color);
        case ArtKind::Cloud:
            return cloud(cr, w, h, t, color);
        case ArtKind::Ripple:
            return ripple(cr, w, h, t, color);
        case ArtKind::Fireflies:
            return fireflies(cr, w, h, t, color);
        case ArtKind::Bird:
            return bird(cr, w, h, t, color);
        case ArtKind::Lantern:
            return lantern(cr, w, h, t, color);
    }
}

}  // namespace animgen
