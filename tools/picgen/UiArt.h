#pragma once

#include "Color.h"

#include <cairo.h>

#include <string>

namespace picgen::art {

// Generic interface elements. Each draws into a canvas of w x h pixels and
// leaves a margin for its own shadow where it has one.

// A rounded panel: warm gradient, thick border, lighter inset and drop shadow.
void drawPanel(cairo_t* cr, double w, double h);
// A ribbon banner for dialog titles.
void drawRibbon(cairo_t* cr, double w, double h, const Rgb& color);
// A pill-shaped button in the given colour; pressed sits lower and darker.
void drawPillButton(cairo_t* cr, double w, double h, const Rgb& color, bool pressed);
// A round button face; icons are drawn on top by the caller.
void drawRoundButton(cairo_t* cr, double size, const Rgb& color, bool pressed);
void drawProgressFrame(cairo_t* cr, double w, double h);
void drawProgressFill(cairo_t* cr, double w, double h, const Rgb& color);
// White pictures meant to be tinted: a solid square, a soft dot, a glow.
void drawWhite(cairo_t* cr, double w, double h);
void drawSoftDot(cairo_t* cr, double size, double hardness);
// Big outlined text such as "+3".
void drawTextMark(cairo_t* cr, double w, double h, const std::string& text, const Rgb& color);

}  // namespace picgen::art
