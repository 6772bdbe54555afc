/*
 * Draws one small white particle picture with cairo and saves it as a PNG. writeTexture makes a
 * transparent canvas and hands it to draw, which picks a recipe by kind and builds it from glow,
 * ray and shard. The helpers take their measures from the canvas size, so a recipe scales with it.
 * Cairo objects sit in unique_ptrs with their own deleters, so the early error returns release
 * them too.
 */
#include "ParticleTextures.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace particlegen {

namespace {

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternFree {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternFree>;

constexpr double kPi = std::numbers::pi;

// The colour stops must rise, so core belongs between 0 and 1. With core 0.35 the alpha falls from
// 1 at the centre to 0.85 at 35% of the radius, 0.3 at 67.5% and 0 at the rim.
void glow(cairo_t* cr, double c, double radius, double core) {
    PatternPtr p(cairo_pattern_create_radial(c, c, 0, c, c, radius));
    cairo_pattern_add_color_stop_rgba(p.get(), 0.0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p.get(), core, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(p.get(), (1 + core) / 2, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(p.get(), 1.0, 1, 1, 1, 0);
    // The context takes its own reference to the pattern, so p may drop its one when the function
    // ends.
    cairo_set_source(cr, p.get());
    cairo_arc(cr, c, c, radius, 0, 2 * kPi);
    cairo_fill(cr);
}

// A thin ray from the centre, brightest at the middle.
void ray(cairo_t* cr, double c, double length, double width, double angle) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, angle);
    // Created in the rotated axes, so the fade follows the ray at any angle. It spans both
    // directions from the centre, which is why two crossed rays give four points.
    PatternPtr p(cairo_pattern_create_linear(-length, 0, length, 0));
    cairo_pattern_add_color_stop_rgba(p.get(), 0.0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p.get(), 1.0, 1, 1, 1, 0);
    cairo_set_source(cr, p.get());
    cairo_move_to(cr, -length, 0);
    cairo_line_to(cr, 0, -width / 2);
    cairo_line_to(cr, length, 0);
    cairo_line_to(cr, 0, width / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void shard(cairo_t* cr, double size) {
    const double c = size / 2;
    glow(cr, c, c * 0.9, 0.05);
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, kPi / 5);
    cairo_move_to(cr, 0, -c * 0.85);
    cairo_line_to(cr, c * 0.28, 0);
    cairo_line_to(cr, 0, c * 0.85);
    cairo_line_to(cr, -c * 0.28, 0);
    cairo_close_path(cr);
    // Runs across the short axis, slightly past the edges at 0.28 * c, with the brightest line
    // just off the middle.
    PatternPtr p(cairo_pattern_create_linear(-c * 0.3, 0, c * 0.3, 0));
    cairo_pattern_add_color_stop_rgba(p.get(), 0.0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p.get(), 0.45, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p.get(), 1.0, 1, 1, 1, 0.7);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

void draw(cairo_t* cr, const TextureDef& def) {
    const double size = def.size;
    const double c = size / 2;
    switch (def.kind) {
        case TextureKind::SoftDot:
            glow(cr, c, c, 0.1);
            break;
        case TextureKind::HotDot:
            glow(cr, c, c, 0.35);
            break;
        // At size 64 the two main rays reach 31.36 pixels from the centre and the diagonal ones
        // 17.6.
        case TextureKind::Spark:
            glow(cr, c, c * 0.55, 0.15);
            ray(cr, c, c * 0.98, size * 0.12, 0);
            ray(cr, c, c * 0.98, size * 0.12, kPi / 2);
            ray(cr, c, c * 0.55, size * 0.08, kPi / 4);
            ray(cr, c, c * 0.55, size * 0.08, -kPi / 4);
            break;
        case TextureKind::Shard:
            shard(cr, size);
            break;
    }
}

}  // namespace

bool writeTexture(const TextureDef& def, const std::string& path, std::string& error) {
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, def.size, def.size));
    // Cairo reports a failed creation through the status of the returned surface, not through a
    // null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = def.file + ": cannot make a " + std::to_string(def.size) + " pixel canvas";
        return false;
    }
    {
        // The inner scope destroys the context before the surface is flushed and written.
        std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
        draw(cr.get(), def);
    }
    cairo_surface_flush(surface.get());
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace particlegen
