#pragma once

#include "CairoHandles.h"

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace picgen {

// Draws one picture into a blank canvas of the frame's size.
using DrawFn = std::function<void(cairo_t* cr, int w, int h)>;

// One row of an art table: the picture's name, its canvas size and how to draw it.
struct FrameDef {
    std::string name;
    int width = 0, height = 0;
    DrawFn draw;
};

struct AtlasDef {
    std::string baseName;         // "<base>.png" and "<base>.plist" are written
    bool trim = true;             // cut transparent borders (offsets go into the plist)
    bool writeFrameList = false;  // also write "<base>.json"
    std::vector<FrameDef> frames;
};

// Renders one frame; the error text says what went wrong when it returns null.
SurfacePtr renderFrame(const FrameDef& def, std::string& error);

// Writes the picture and, beside it in "half/", its half-size copy.
bool writePng(cairo_surface_t* surface, const std::filesystem::path& file, std::string& error);
bool writeText(const std::string& text, const std::filesystem::path& file, std::string& error);

// Draws every frame, packs them into one page and writes the page and its
// descriptions into `dir`. On failure nothing more is written and `error`
// names the atlas and the cause.
bool buildAtlas(const AtlasDef& def, const std::filesystem::path& dir, std::string& error);

}  // namespace picgen
