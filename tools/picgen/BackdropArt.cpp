/*
 * Paints layered landscape pictures from a Backdrop description. The two factory functions fill in
 * the data, and drawBackdrop passes it layer by layer to the helpers, each painting over what is
 * already there, so the call order decides what hides what. Positions are scaled by the canvas
 * size, and most sizes by its width, though a few strokes and star radii are in fixed pixels.
 * Stars and glints come from a generator with fixed seeds, so the same data and canvas size give
 * the same layout.
 */
#include "BackdropArt.h"

#include <cmath>
#include <cstdint>

namespace picgen::art {

namespace {

constexpr double kTau = 6.283185307179586;

// A small fixed generator, so the pictures come out the same on every build.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    double next() {
        // Unsigned arithmetic wraps at 32 bits, which is the modulus this generator relies on.
        state_ = state_ * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, since the low bits of such a generator repeat quickly. The
        // result is at least 0 and always below 1.
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

private:
    std::uint32_t state_;
};

// Cairo extends the end colours of a gradient, so a last stop above the bottom, such as 0.80,
// colours everything below it too.
void drawSky(cairo_t* cr, double w, double h, const std::vector<SkyStop>& stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    for (const SkyStop& s : stops) {
        addStop(p, s.at, s.color);
    }
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawSun(cairo_t* cr, double w, double h, const Sun& sun) {
    // The radius scales with the width alone, so the sun stays round on any canvas shape.
    const double cx = sun.x * w, cy = sun.y * h, r = sun.radius * w;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r * 4.5);
    addStop(glow, 0, sun.glow, sun.glowAlpha);
    addStop(glow, 1, sun.glow, 0);
    cairo_arc(cr, cx, cy, r * 4.5, 0, kTau);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);

    // The inner circle lies 0.3 * r above the centre, which moves the highlight up and makes the
    // disc look lit from above.
    cairo_pattern_t* core = cairo_pattern_create_radial(cx, cy - r * 0.3, r * 0.1, cx, cy, r);
    addStop(core, 0, lighten(sun.core, 0.6));
    addStop(core, 1, sun.core);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_set_source(cr, core);
    cairo_fill(cr);
    cairo_pattern_destroy(core);
}

void drawStars(cairo_t* cr, double w, double h, int count, double band) {
    // Each star takes four numbers in the order x, y, radius, alpha. Reordering the calls changes
    // the whole sky, while a larger count keeps the earlier stars and adds new ones.
    Lcg rng(7919);
    for (int i = 0; i < count; ++i) {
        const double x = rng.next() * w;
        const double y = rng.next() * band * h;
        const double r = 1.5 + rng.next() * 3.0;
        // Stars fade towards the lower end of the band: alpha stays between 0.35 and 0.85 at the
        // top and nears 0.35 at the bottom. The division needs a band above zero.
        const double a = 0.35 + 0.5 * rng.next() * (1 - y / (band * h));
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r * 2.5);
        addStop(p, 0, palette::kWhite, a);
        addStop(p, 1, palette::kWhite, 0);
        cairo_arc(cr, x, y, r * 2.5, 0, kTau);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// A cloud: a flat-bottomed cluster of puffs, lit from above, with a faint halo.
void cloudPath(cairo_t* cr, double cx, double cy, double cw) {
    struct Puff {
        double dx, dy, r;
    };
    static const Puff kPuffs[] = {
        {-0.34, 0.02, 0.17}, {-0.14, -0.10, 0.23}, {0.10, -0.14, 0.26},
        {0.32, -0.02, 0.19}, {0.0, 0.06, 0.22},
    };
    for (const Puff& p : kPuffs) {
        // Without a new sub-path cairo would draw a line from the end of the last circle to the
        // start of this one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p.dx * cw, cy + p.dy * cw, p.r * cw, 0, kTau);
    }
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, cx - 0.36 * cw, cy - 0.02 * cw, 0.72 * cw, 0.16 * cw);
}

void drawCloud(cairo_t* cr, double w, double h, const Cloud& c, const Rgb& color,
               const Rgb& shade) {
    const double cx = c.x * w, cy = c.y * h, cw = c.scale * w;
    // The winding rule fills overlapping puffs as one shape. Even-odd would leave holes where two
    // of them overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The halo: the same shape, larger and faint, so the edge looks soft.
    for (int i = 3; i >= 1; --i) {
        cairo_save(cr);
        // Moving the centre to the origin and back makes the cloud grow around its own middle, by
        // 15, 10 and 5 percent in turn.
        cairo_translate(cr, cx, cy);
        const double grow = 1.0 + 0.05 * i;
        cairo_scale(cr, grow, grow);
        cairo_translate(cr, -cx, -cy);
        cloudPath(cr, cx, cy, cw);
        // The path is not part of the saved state, so the enlarged outline survives the restore
        // and is filled below.
        cairo_restore(cr);
        setSource(cr, color, c.alpha * 0.12);
        cairo_fill(cr);
    }
    cloudPath(cr, cx, cy, cw);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - 0.4 * cw, 0, cy + 0.16 * cw);
    addStop(p, 0, color, c.alpha);
    addStop(p, 0.65, mix(color, shade, 0.35), c.alpha);
    addStop(p, 1, shade, c.alpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The weights 0.35 and 0.15 add up to 0.5, so the bracket stays within 0 and 1 and the ridge
// between top and top + amplitude. With 0.74 and 0.06 that is 0.74 * h to 0.80 * h. The second
// wave's factors 2.3 and 1.7 keep it out of step with the first.
double ridgeY(const Hill& hill, double x, double w, double h) {
    const double t = x / w;
    const double a = std::sin(kTau * (hill.waves * t + hill.phase));
    const double b = std::sin(kTau * (hill.waves * 2.3 * t + hill.phase * 1.7));
    return (hill.top + hill.amplitude * (0.5 + 0.35 * a + 0.15 * b)) * h;
}

void drawHill(cairo_t* cr, double w, double h, const Hill& hill) {
    const int steps = 96;
    // The outline goes from the bottom left corner along the ridge to the bottom right, so the
    // hill fills everything beneath it.
    cairo_move_to(cr, 0, h);
    for (int i = 0; i <= steps; ++i) {
        const double x = w * i / steps;
        cairo_line_to(cr, x, ridgeY(hill, x, w, h));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    const double top = hill.top * h;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, h);
    addStop(p, 0, hill.upper);
    addStop(p, 1, hill.lower);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    // A light rim along the ridge.
    for (int i = 0; i <= steps; ++i) {
        const double x = w * i / steps;
        // The fill used up the path, so the ridge is traced again. Moved down 3 pixels, the 5
        // pixel stroke lies on the hill instead of straddling its edge.
        const double y = ridgeY(hill, x, w, h) + 3;
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    setSource(cr, lighten(hill.upper, 0.35), 0.55);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void drawSea(cairo_t* cr, double w, double h, const Sea& sea, const Sun* sun) {
    const double top = sea.top * h;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, h);
    addStop(p, 0, sea.far);
    addStop(p, 1, sea.near);
    cairo_rectangle(cr, 0, top, w, h - top);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);

    // Glints on the water, in a column under the sun when there is one.
    Lcg rng(104729);
    const double cx = sun ? sun->x * w : w / 2;
    for (int i = 0; i < sea.shimmerLines; ++i) {
        const double depth = rng.next();
        // Squaring depth crowds the glints near the horizon: depth 0.5 lands 20% of the way down
        // the water, plus 6 pixels. Nearer glints also spread wider and get longer, thicker and
        // fainter.
        const double y = top + 6 + depth * depth * (h - top) * 0.8;
        const double spread = (0.08 + 0.3 * depth) * w;
        const double x = cx + (rng.next() - 0.5) * 2 * spread;
        const double len = (0.02 + 0.05 * rng.next()) * w * (0.6 + depth);
        const double a = 0.5 * (1 - depth) + 0.1;
        cairo_move_to(cr, x - len / 2, y);
        cairo_line_to(cr, x + len / 2, y);
        setSource(cr, sea.shimmer, a);
        cairo_set_line_width(cr, 3 + 4 * depth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void drawVignette(cairo_t* cr, double w, double h, double strength) {
    // Half the diagonal, so the full strength is reached exactly in the corners. On a 600 by 800
    // canvas r is 500, the picture stays clear up to 275 pixels from the centre, and the middle of
    // the top edge gets about 56% of the strength.
    const double r = std::hypot(w, h) / 2;
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, r * 0.55, w / 2, h / 2, r);
    addStop(p, 0, Rgb{0, 0, 0}, 0);
    addStop(p, 1, Rgb{0, 0, 0.1}, strength);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

// Lower clouds are smaller and fainter, which suggests distance.
Backdrop meadowBackdrop() {
    Backdrop d;
    d.sky = {{0.0, Rgb::hex(0x5fb4ec)},
             {0.45, Rgb::hex(0x9fd6f6)},
             {0.78, Rgb::hex(0xdaf1fb)},
             {1.0, Rgb::hex(0xf4fbf2)}};
    d.hasSun = true;
    d.sun = {0.80, 0.17, 0.06, Rgb::hex(0xfff3b0), Rgb::hex(0xfff8d8), 0.55};
    d.cloudColor = palette::kWhite;
    d.cloudShade = Rgb::hex(0xd6e9f7);
    d.clouds = {{0.18, 0.20, 0.34, 0.95}, {0.62, 0.30, 0.26, 0.85}, {0.88, 0.42, 0.22, 0.75},
                {0.30, 0.50, 0.20, 0.6},  {0.72, 0.60, 0.18, 0.5},  {0.12, 0.66, 0.16, 0.45}};
    // Listed far to near, as later hills cover earlier ones. The ridge ranges, 0.74 to 0.80, 0.80
    // to 0.86 and 0.87 to 0.92, do not overlap, so each ridge stays visible.
    d.hills = {
        {0.74, 0.06, 1.3, 0.10, Rgb::hex(0xa9dcb0), Rgb::hex(0x8cc99a)},
        {0.80, 0.06, 1.1, 0.55, Rgb::hex(0x86cf74), Rgb::hex(0x62b35a)},
        {0.87, 0.05, 0.9, 0.30, Rgb::hex(0x6cc251), Rgb::hex(0x4b9b3f)},
    };
    d.vignette = 0.12;
    return d;
}

Backdrop duskBackdrop() {
    Backdrop d;
    d.sky = {{0.0, Rgb::hex(0x23306b)},
             {0.30, Rgb::hex(0x4d4a93)},
             {0.55, Rgb::hex(0x9a6aa8)},
             {0.72, Rgb::hex(0xf2a08a)},
             {0.80, Rgb::hex(0xffd09a)}};
    d.hasSun = true;
    // The centre lies just above the horizon at 0.79, and the sea, painted later, hides the lower
    // part of the disc. On 600 by 800 the disc spans 569 to 671 and the water starts at 632.
    d.sun = {0.36, 0.775, 0.085, Rgb::hex(0xffb35c), Rgb::hex(0xffc98a), 0.6};
    d.cloudColor = Rgb::hex(0xffd6cf);
    d.cloudShade = Rgb::hex(0xb27fb4);
    d.clouds = {{0.78, 0.24, 0.28, 0.55},
                {0.22, 0.38, 0.24, 0.5},
                {0.66, 0.52, 0.22, 0.55},
                {0.10, 0.62, 0.18, 0.5},
                {0.88, 0.68, 0.16, 0.55}};
    d.starCount = 70;
    d.starBand = 0.4;
    d.hasSea = true;
    // The first two colours are near, then far, so the second one is seen at the horizon.
    d.sea = {0.79, Rgb::hex(0x2a3f78), Rgb::hex(0x6d6aa6), Rgb::hex(0xffd9a0), 60};
    d.hills = {
        {0.885, 0.035, 1.4, 0.20, Rgb::hex(0x3c3f78), Rgb::hex(0x2a2c5c)},
        {0.925, 0.03, 1.0, 0.65, Rgb::hex(0x2c2f62), Rgb::hex(0x1e2048)},
    };
    d.vignette = 0.22;
    return d;
}

// Cairo settings made on the way, such as the fill rule, line width and source, stay on cr
// afterwards; a caller who needs the old ones must save and restore around this call.
void drawBackdrop(cairo_t* cr, double w, double h, const Backdrop& def) {
    drawSky(cr, w, h, def.sky);
    if (def.starCount > 0) {
        drawStars(cr, w, h, def.starCount, def.starBand);
    }
    if (def.hasSun) {
        drawSun(cr, w, h, def.sun);
    }
    if (def.hasSea) {
        // Without a sun the null pointer makes drawSea centre its glints.
        drawSea(cr, w, h, def.sea, def.hasSun ? &def.sun : nullptr);
    }
    for (const Cloud& c : def.clouds) {
        drawCloud(cr, w, h, c, def.cloudColor, def.cloudShade);
    }
    for (const Hill& hill : def.hills) {
        drawHill(cr, w, h, hill);
    }
    // Comes last, so it darkens the edges of all layers alike.
    if (def.vignette > 0) {
        drawVignette(cr, w, h, def.vignette);
    }
}

}  // namespace picgen::art
