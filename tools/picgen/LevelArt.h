#pragma once

#include "Color.h"

#include <cairo.h>

namespace picgen::art {

// Pictures of the level screen, in the warm style of the interface art. Each
// draws into a canvas of w x h pixels (or size x size) and leaves a margin for
// its own shadow.

// The bar across the top of the screen: flat top (it meets the screen edge),
// rounded lower corners, a cream face on a wooden rim.
void drawTopBar(cairo_t* cr, double w, double h);
// The score bar's groove with a gold rim, and the fill that runs in it.
void drawScoreBarFrame(cairo_t* cr, double w, double h);
void drawScoreBarFill(cairo_t* cr, double w, double h);
// A round socket on the score bar where a star mark sits; filled holds a gold star.
void drawStarSlot(cairo_t* cr, double size, bool filled);
// A small star of the head line under the top bar.
void drawLineStar(cairo_t* cr, double size);
// The plate behind the goal counters: a dark translucent plate with a round
// socket for the goal's icon at its left.
void drawGoalPanel(cairo_t* cr, double w, double h);
// The badge that shows the shots left: gold ring round a deep blue face.
void drawShotsBadge(cairo_t* cr, double size);
// The launcher's pedestal: a round stand seen from the front with a socket on
// top where the loaded bullet rests.
void drawShooterBase(cairo_t* cr, double w, double h);

}  // namespace picgen::art
