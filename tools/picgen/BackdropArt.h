#pragma once

#include "Color.h"

#include <cairo.h>

#include <vector>

namespace picgen::art {

// Full-screen portrait backdrops of the level screen. A backdrop is data: a
// sky gradient, an optional sun, soft clouds, far stars, rolling hills and an
// optional sea, drawn back to front. Positions are fractions of the canvas
// (x from the left, y from the top) so one table row serves any size.

struct SkyStop {
    double at;  // 0 top, 1 bottom
    Rgb color;
};

struct Sun {
    double x, y, radius;  // radius as a fraction of the width
    Rgb core, glow;
    double glowAlpha;
};

struct Cloud {
    double x, y, scale;  // scale: the cloud's width as a fraction of the canvas width
    double alpha;
};

struct Hill {
    double top;        // highest point of the ridge
    double amplitude;  // height of the waves
    double waves;      // waves across the width
    double phase;      // in turns
    Rgb upper, lower;
};

struct Sea {
    double top;  // horizon
    Rgb near, far;
    Rgb shimmer;
    int shimmerLines;
};

struct Backdrop {
    std::vector<SkyStop> sky;
    bool hasSun = false;
    Sun sun{};
    Rgb cloudColor;
    Rgb cloudShade;
    std::vector<Cloud> clouds;
    int starCount = 0;  // faint stars in the upper sky
    double starBand = 0;
    bool hasSea = false;
    Sea sea{};
    std::vector<Hill> hills;  // far to near
    double vignette = 0;      // darkening at the edges, 0 to 1
};

// Daylight: a clear sky over green hills.
Backdrop meadowBackdrop();
// Dusk: a violet evening sky, the sun setting into the sea behind dark dunes.
Backdrop duskBackdrop();

void drawBackdrop(cairo_t* cr, double w, double h, const Backdrop& def);

}  // namespace picgen::art
