#pragma once
// The half-size picture set: for windows that draw every picture at half its
// design size or less, the game loads "half/<name>" from beside a picture
// instead of the picture itself (a quarter of the pixels to decode and hold).
// Atlas descriptions stay those of the full picture; only its pixels shrink.

#include <cairo.h>

#include <filesystem>
#include <string>

#include "CairoHandles.h"

namespace picgen {

// The picture at half its width and height (rounded up): each pixel the mean
// of the 2 x 2 pixels it covers, in cairo's premultiplied form, so edges
// against transparency stay clean.
SurfacePtr halveImage(cairo_surface_t* image);

// Where the half-size copy of a picture written to `file` goes.
std::filesystem::path halfSizePath(const std::filesystem::path& file);

}  // namespace picgen
