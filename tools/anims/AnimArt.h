#pragma once
// Procedural drawings of animation frames with cairo: each kind draws one
// frame of a w x h canvas at phase t (0 to 1; looping kinds wrap at 1).

#include <cairo.h>

namespace animgen {

struct Rgb {
    double r = 1, g = 1, b = 1;
};

enum class ArtKind {
    Beam,       // a row-wide energy beam (the skill hit)
    Pop,        // a bubble bursting: ring and droplets
    Halo,       // a pulsing ring with circling sparkles (highlight)
    Lightning,  // a jagged bolt across the canvas
    Blast,      // a fireball turning into smoke (bomb)
    Twinkle,    // stars blinking
    Flag,       // a pennant waving on its pole
    Windmill,   // turning sails
    Butterfly,  // flapping wings
    Cloud,      // a cloud drifting to and fro
    Ripple,     // rings spreading on water
    Fireflies,  // glowing dots circling
    Bird,       // a bird flapping over the map
    Lantern,    // a hanging lantern glowing
};

// `frame` seeds the random-looking parts (the bolt's shape), so a run repeats.
void drawFrame(cairo_t* cr, ArtKind kind, int w, int h, double t, int frame, const Rgb& color);

}  // namespace animgen
