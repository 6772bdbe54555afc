/*
 * Adds soft light and shadow to a cairo context. softShadow draws a path into a separate mask,
 * blurs it in memory with boxPass and lays it down in one colour, while glow, gloss and sparkle
 * get their softness from gradients. Each of them restores the drawing settings it changes through
 * a SavedState.
 */
#include "Effects.h"

#include "CairoHandles.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace picgen::effects {

namespace {

constexpr double kPi = 3.14159265358979323846;

// One box-blur pass over an 8-bit alpha plane, along rows (step 1) or columns.
void boxPass(std::vector<float>& a, int w, int h, int radius, bool horizontal) {
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    std::vector<float> line(static_cast<size_t>(len));
    // Divides by the full window even where part of it lies outside the image, so those pixels
    // count as empty. With radius 2 a row of 255 becomes 255 * 3 / 5 = 153 at its first pixel.
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return horizontal ? a[static_cast<size_t>(l * w + i)]
                              : a[static_cast<size_t>(i * w + l)];
        };
        // Running sum of the window: one value leaves and one enters per step, so the cost per
        // pixel does not grow with the radius.
        float sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            if (i >= 0 && i < len)
                sum += at(i);
        }
        for (int i = 0; i < len; ++i) {
            // Results go to a side buffer, since the window still has to subtract the old values
            // to its left.
            line[static_cast<size_t>(i)] = sum * norm;
            const int out = i - radius, in = i + radius + 1;
            if (out >= 0)
                sum -= at(out);
            if (in < len)
                sum += at(in);
        }
        for (int i = 0; i < len; ++i)
            at(i) = line[static_cast<size_t>(i)];
    }
}

}  // namespace

void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur,
                const Rgb& color, double alpha) {
    cairo_surface_t* target = cairo_get_target(cr);
    // The mask matches the target pixel for pixel, so cr must be drawing on an image surface.
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    {
        ContextPtr mc = makeContext(mask.get());
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        // With the caller's matrix the path lands on the mask where it would land on the target.
        // path is given this context and not cr, so a callback must draw on its argument.
        cairo_set_matrix(mc.get(), &m);
        cairo_translate(mc.get(), dx, dy);
        path(mc.get());
        cairo_set_source_rgba(mc.get(), 0, 0, 0, 1);
        cairo_fill(mc.get());
    }
    // Flush before reading the pixels and mark dirty after writing them, as cairo requires for
    // direct access. Rows are stride bytes apart, which can be more than w.
    cairo_surface_flush(mask.get());
    unsigned char* data = cairo_image_surface_get_data(mask.get());
    const int stride = cairo_image_surface_get_stride(mask.get());
    std::vector<float> plane(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            plane[static_cast<size_t>(y * w + x)] = data[y * stride + x];
    // Three box passes approximate a gaussian of the given radius.
    const int r = std::max(1, static_cast<int>(std::lround(blur / 3.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(plane, w, h, r, true);
        boxPass(plane, w, h, r, false);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[y * stride + x] = static_cast<unsigned char>(
                std::lround(std::fmin(255.0f, plane[static_cast<size_t>(y * w + x)])));
    cairo_surface_mark_dirty(mask.get());

    SavedState state(cr);
    // The mask is already in target pixels; the caller's matrix would transform it a second time.
    cairo_identity_matrix(cr);
    setSource(cr, color, alpha);
    cairo_mask_surface(cr, mask.get(), 0, 0);
}

void glow(cairo_t* cr, double cx, double cy, double radius, const Rgb& color, double alpha) {
    PatternPtr p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius));
    // Alpha drops steeply to 0.18 of its start at 0.7 of the radius, then gently to 0, so the edge
    // of the filled circle does not show.
    addStop(p.get(), 0.0, color, alpha);
    addStop(p.get(), 0.35, color, alpha * 0.6);
    addStop(p.get(), 0.7, color, alpha * 0.18);
    addStop(p.get(), 1.0, color, 0.0);
    SavedState state(cr);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha) {
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The unit circle is stretched to rx by ry, then tilted, then moved, the reverse of the call
    // order. The gradient from -1 to 1 lives in the same space and follows the tilt.
    cairo_scale(cr, rx, ry);
    PatternPtr p(cairo_pattern_create_linear(0, -1, 0, 1));
    addStop(p.get(), 0.0, palette::kWhite, alpha);
    addStop(p.get(), 0.55, palette::kWhite, alpha * 0.35);
    addStop(p.get(), 1.0, palette::kWhite, 0.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha) {
    SavedState state(cr);
    glow(cr, cx, cy, size * 0.6, palette::kWhite, alpha * 0.5);
    // Comes after the glow so that the sharp star stays on top of it.
    shapes::star(cr, cx, cy, size / 2, size * 0.09, 4);
    setSource(cr, palette::kWhite, alpha);
    cairo_fill(cr);
}

}  // namespace picgen::effects
