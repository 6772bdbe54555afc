/*
 * Builds the frame lists for the daily award, pairing each name and canvas size with a drawing
 * callback. Nothing is drawn when a list is made; the callbacks draw later, on the context and
 * size they are given. Tile and outline measures are mostly fractions of the width, while the
 * digit strip relies on a fixed cell width shared with its canvas size.
 */
#include "AwardArt.h"

#include "CairoHandles.h"
#include "Color.h"
#include "Shapes.h"
#include "UiArt.h"

#include <cairo.h>

#include <string>

namespace picgen {

namespace {

constexpr int kGlyphWidth = 31;
constexpr int kGlyphHeight = 30;

// A day tile: a cream card with a warm border and a soft inner panel.
void drawAwardTile(cairo_t* cr, double w, double h) {
    const double r = w * 0.14;
    shapes::roundedRect(cr, 3, 5, w - 6, h - 8, r);
    setSource(cr, palette::kShadow, 0.35);
    cairo_fill(cr);
    // The card has the shadow's size but sits 3 pixels higher. Its path is kept after the fill, so
    // the border follows the same edge.
    shapes::roundedRect(cr, 3, 2, w - 6, h - 8, r);
    PatternPtr p(cairo_pattern_create_linear(0, 0, 0, h));
    addStop(p.get(), 0.0, palette::kPanelInner);
    addStop(p.get(), 1.0, palette::kPanelTop);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, w * 0.035);
    setSource(cr, palette::kPanelBorder);
    cairo_stroke(cr);
    shapes::roundedRect(cr, w * 0.1, h * 0.08, w * 0.8, h * 0.26, r * 0.6);
    setSource(cr, palette::kPanelBottom, 0.55);
    cairo_fill(cr);
}

// The frame around the day due: a thick golden outline.
void drawAwardFrame(cairo_t* cr, double w, double h) {
    // The path is inset by half the line plus one pixel, which keeps the solid outline inside the
    // canvas. At width 224 the line is 13.44 pixels and the inset 7.72.
    const double line = w * 0.06;
    shapes::roundedRect(cr, line / 2 + 1, line / 2 + 1, w - line - 2, h - line - 2, w * 0.15);
    cairo_set_line_width(cr, line * 1.6);
    setSource(cr, palette::kGold, 0.35);
    // The wide faint stroke goes first and keeps the path; the solid one then covers its middle
    // and leaves a halo.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, line);
    PatternPtr p(cairo_pattern_create_linear(0, 0, 0, h));
    addStop(p.get(), 0.0, lighten(palette::kGold, 0.4));
    addStop(p.get(), 1.0, palette::kGoldDark);
    cairo_set_source(cr, p.get());
    cairo_stroke(cr);
}

// Bold dark-orange digits with a light rim, centred in their cells, so the
// small amounts stay readable on the cream tiles.
void drawDigitStrip(cairo_t* cr, double, double h) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h * 1.0);
    for (int d = 0; d < 10; ++d) {
        const std::string text = std::to_string(d);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text.c_str(), &ext);
        // Centres the ink, not the advance width: a digit 3 with ink 20 wide and a bearing of 2
        // starts at 93 + 5.5 - 2 = 96.5.
        const double x = d * kGlyphWidth + (kGlyphWidth - ext.width) / 2 - ext.x_bearing;
        const double y = (h - ext.height) / 2 - ext.y_bearing;
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text.c_str());
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, h * 0.14);
        setSource(cr, palette::kWhite);
        // The fill covers the inner half of this stroke, so a rim of 0.07 * h remains, about 2
        // pixels at height 30.
        cairo_stroke_preserve(cr);
        setSource(cr, darken(palette::kGoldDark, 0.25));
        cairo_fill(cr);
    }
}

}  // namespace

std::vector<FrameDef> awardFrames() {
    return {
        {"award_tile.png", 200, 260, [](cairo_t* cr, int w, int h) { drawAwardTile(cr, w, h); }},
        {"award_frame.png", 224, 284, [](cairo_t* cr, int w, int h) { drawAwardFrame(cr, w, h); }},
        // The Receive button's normal picture.
        {"collectButtonNormal", 300, 120,
         [](cairo_t* cr, int w, int h) { art::drawPillButton(cr, w, h, palette::kGreen, false); }},
    };
}

std::vector<FrameDef> awardPictures() {
    // The canvas must be ten cells wide, since drawDigitStrip places digits by kGlyphWidth and
    // ignores the width passed in.
    return {
        {"jainglishuzi.png", kGlyphWidth * 10, kGlyphHeight,
         [](cairo_t* cr, int w, int h) { drawDigitStrip(cr, w, h); }},
    };
}

}  // namespace picgen
