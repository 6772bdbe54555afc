#pragma once
// Lays out and draws TrueType text into an RGBA picture: lines broken at
// line breaks and (given a width) between words, aligned in their box, with
// an optional outline drawn behind the fill. The outline widens the picture
// by its thickness on every side.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/TextAlignment.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

struct TextLayout {
    struct Line {
        std::string text;
        int x = 0, y = 0;  // top-left of its fill in the picture (pixels, y down)
        int width = 0;
    };
    std::vector<Line> lines;
    int width = 0, height = 0;  // the picture
    int outline = 0;
};

struct TextBox {
    int outline = 0;  // thickness in pixels
    // 0 = as wide (high) as the text; a width also breaks lines to fit.
    int width = 0, height = 0;
    TextHAlignment hAlign = TextHAlignment::Left;
    TextVAlignment vAlign = TextVAlignment::Top;
};

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel
};

namespace text {

// Largest picture side; longer lines are cut and extra lines dropped.
constexpr int kMaxImageSide = 4096;
constexpr int kMaxOutline = 64;

// An empty text gives an empty layout (zero size).
TextLayout layout(TTF_Font* font, const std::string& text, const TextBox& box);

// Draws the layout: the outline (when it has one and `outline` is set) in
// outlineColor, then the fill (when `fill` is set) in fillColor on top.
RgbaImage render(TTF_Font* font, const TextLayout& layout, const Color3B& fillColor,
                 const Color3B& outlineColor, bool fill, bool outline);

}  // namespace text

}  // namespace platform
