#pragma once

#include "Color.h"

#include <cairo.h>

namespace picgen::art {

// Icons drawn into a square canvas of side `size`.
void drawStar(cairo_t* cr, double size, bool filled);
void drawCoin(cairo_t* cr, double size);
void drawHeart(cairo_t* cr, double size);
void drawLock(cairo_t* cr, double size);
void drawArrow(cairo_t* cr, double size, const Rgb& color);

// Marks placed on a round button face (see drawRoundButton).
enum class ButtonMark { Close, Pause, MusicOn, MusicOff, SoundOn, SoundOff, Swap, Bolt };

// A complete round button: face in `color` plus the white mark.
void drawIconButton(cairo_t* cr, double size, const Rgb& color, ButtonMark mark, bool pressed);

}  // namespace picgen::art
