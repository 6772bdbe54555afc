// Draws the game's frame animations into sheets and writes their sheet and
// animation descriptions into the data root's picture folder.
// Usage: hexpop_animgen <output-dir>

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "AnimTable.h"
#include "SheetWriter.h"

namespace {

struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// The stream is closed before it is tested, so a failure while flushing buffered text counts too.
// A failed open also yields false.
bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// Leaves the error text untouched on success. On failure, files already written stay in the
// folder.
bool writeAnimation(const animgen::AnimDef& def, const std::filesystem::path& dir,
                    std::string& error) {
    // For example, ten 512 x 128 frames make cells of 514 x 130, so 2048 / 514 = 3 columns, 4 rows
    // and a page of 1542 x 520.
    const animgen::SheetLayout layout(def.width, def.height, def.frames);
    std::unique_ptr<cairo_surface_t, SurfaceFree> page(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.pageWidth, layout.pageHeight));
    // cairo reports a failed creation through the surface's status, not through a null pointer.
    if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS) {
        error = def.name + ": cannot make the sheet";
        return false;
    }
    {
        // The inner scope releases the context before the page is written out.
        std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(page.get()));
        // Twelve looping frames end at t = 11/12, as t = 1 would repeat the first; ten one-shot
        // frames step by 1/9 up to 1.
        for (int i = 0; i < def.frames; ++i) {
            // Looping art wraps at 1; one-shot art ends exactly on its last state.
            const double t = def.loops ? double(i) / def.frames
                                       : (def.frames > 1 ? double(i) / (def.frames - 1) : 0);
            // A clip can only shrink, so without the restore the next frame would be cut away. The
            // rectangle is in page coordinates and must come before the translate.
            cairo_save(cr.get());
            cairo_rectangle(cr.get(), layout.x(i), layout.y(i), def.width, def.height);
            cairo_clip(cr.get());
            cairo_translate(cr.get(), layout.x(i), layout.y(i));
            animgen::drawFrame(cr.get(), def.kind, def.width, def.height, t, i, def.color);
            cairo_restore(cr.get());
        }
    }
    cairo_surface_flush(page.get());
    const std::string base = animgen::sheetBase(def.name);
    const cairo_status_t status =
        cairo_surface_write_to_png(page.get(), (dir / (base + ".png")).c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = base + ".png: " + cairo_status_to_string(status);
        return false;
    }
    if (!writeText(dir / (base + ".json"),
                   animgen::writeSheetDescription(def.name, layout, def.frames)) ||
        !writeText(dir / (def.name + ".json"),
                   animgen::writeAnimationDescription(def.name, def.frames, def.fps, def.width,
                                                      def.height))) {
        error = def.name + ": cannot write its descriptions";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // An existing folder is no error, so ec is tested rather than the return value.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "animgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    int status = 0;
    // One failed animation does not stop the rest, but the exit status remains 1.
    for (const animgen::AnimDef& def : animgen::animations()) {
        std::string error;
        if (!writeAnimation(def, dir, error)) {
            std::fprintf(stderr, "animgen: %s\n", error.c_str());
            status = 1;
        }
    }
    // Must come after all cairo objects are gone; writeAnimation frees its own before returning.
    cairo_debug_reset_static_data();
    return status;
}
