/*
 * Ties cairo objects and saved drawing states to C++ scopes, so leaving a scope by any path
 * releases or restores them.
 */
#pragma once

#include <cairo.h>

#include <memory>

namespace picgen {

// Owning handles for cairo objects, so every early return releases them.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct PatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

inline SurfacePtr makeImage(int w, int h) {
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}

inline ContextPtr makeContext(cairo_surface_t* s) {
    // The context holds its own reference to the surface, so the caller's handle may be released
    // first.
    return ContextPtr(cairo_create(s));
}

// Saves the drawing state for one scope.
class SavedState {
public:
    // Covers clip, matrix, source and line settings but not the current path. Copying is disabled
    // below because a copy would restore the same save twice.
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~SavedState() { cairo_restore(cr_); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cr_;
};

}  // namespace picgen
