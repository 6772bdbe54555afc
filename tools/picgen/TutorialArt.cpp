#include "TutorialArt.h"

#include "CairoHandles.h"
#include "Color.h"
#include "Shapes.h"

#include <cairo.h>

namespace picgen {

namespace {

constexpr Rgb kArrowFill = Rgb::hex(0xffd23a);
constexpr Rgb kArrowRim = Rgb::hex(0xd0580e);
constexpr Rgb kPanelFill = Rgb::hex(0xf2fbff);
constexpr Rgb kPanelEdge = Rgb::hex(0x2f7fc8);

// A fat arrow across the whole canvas, tip on the right edge, with a dark
// rim and a light streak so it stands out on the darkened screen.
void drawArrow(cairo_t* cr, double w, double h) {
    const double rim = h * 0.07;
    const double tipX = w - rim * 0.6;
    const double headX = w * 0.55;
    const double shaft = h * 0.22;
    const double cy = h / 2;
    auto path = [&](double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, tipX, cy + dy);
        cairo_line_to(cr, headX, rim + dy);
        cairo_line_to(cr, headX, cy - shaft + dy);
        cairo_line_to(cr, rim, cy - shaft + dy);
        cairo_line_to(cr, rim, cy + shaft + dy);
        cairo_line_to(cr, headX, cy + shaft + dy);
        cairo_line_to(cr, headX, h - rim + dy);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path(0);
    PatternPtr p(cairo_pattern_create_linear(0, 0, 0, h));
    addStop(p.get(), 0.0, lighten(kArrowFill, 0.45));
    addStop(p.get(), 1.0, darken(kArrowFill, 0.1));
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, rim);
    setSource(cr, kArrowRim);
    cairo_stroke(cr);
    // The streak along the upper edge of the shaft.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, rim * 0.8);
    setSource(cr, palette::kWhite, 0.7);
    cairo_move_to(cr, rim * 2.2, cy - shaft * 0.45);
    cairo_line_to(cr, headX - rim, cy - shaft * 0.45);
    cairo_stroke(cr);
}

// A cool, rounded speech panel that sets the tutorial text apart from the
// warm dialogs of the game.
void drawPanel(cairo_t* cr, double w, double h) {
    const double r = h * 0.18;
    const double edge = h * 0.035;
    shapes::roundedRect(cr, edge, edge * 2.2, w - edge * 2, h - edge * 3, r);
    setSource(cr, palette::kShadow, 0.35);
    cairo_fill(cr);
    shapes::roundedRect(cr, edge, edge, w - edge * 2, h - edge * 3, r);
    PatternPtr p(cairo_pattern_create_linear(0, 0, 0, h));
    addStop(p.get(), 0.0, palette::kWhite);
    addStop(p.get(), 1.0, kPanelFill);
    cairo_set_source(cr, p.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, edge * 1.6);
    setSource(cr, kPanelEdge);
    cairo_stroke(cr);
    // A bulb-shaped badge in the upper left corner: a hint.
    const double bx = h * 0.2, by = h * 0.22, br = h * 0.11;
    cairo_arc(cr, bx, by, br, 0, 6.283185307179586);
    setSource(cr, palette::kGold);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, edge * 0.8);
    setSource(cr, palette::kGoldDark);
    cairo_stroke(cr);
    setSource(cr, palette::kWhite);
    shapes::roundedRect(cr, bx - br * 0.14, by - br * 0.62, br * 0.28, br * 0.75, br * 0.12);
    cairo_fill(cr);
    cairo_arc(cr, bx, by + br * 0.5, br * 0.15, 0, 6.283185307179586);
    cairo_fill(cr);
}

}  // namespace

std::vector<FrameDef> tutorialFrames() {
    return {
        {"tutorial_arrow.png", 180, 110, [](cairo_t* cr, int w, int h) { drawArrow(cr, w, h); }},
        {"tutorial_panel.png", 960, 280, [](cairo_t* cr, int w, int h) { drawPanel(cr, w, h); }},
    };
}

}  // namespace picgen
