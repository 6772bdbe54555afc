/*
 * Works out the dots in one pass outwards from the start. Each place is computed from the straight
 * aim line and then mirrored by itself. Once a dot has been mirrored, bounced stays set, which
 * ends a short line and freezes aimEnd.
 */
#include "level/shooting/AuxiliaryDots.h"

using platform::Vec2;

AuxiliaryDots layoutAuxiliaryDots(const AuxiliaryLineSpec& spec) {
    AuxiliaryDots out;
    const Vec2 u = GameUtil::aimDirection(spec.start, spec.touch);
    out.launch = spec.start + u * (2 * spec.spacing);
    out.aimEnd = out.launch;
    for (std::size_t k = 0; k < AuxiliaryDots::kCount; ++k) {
        const int i = static_cast<int>(k) + 1;
        Vec2 p = spec.start + u * (i * spec.spacing);
        bool mirrored = false;
        if (p.x > spec.walls.right) {
            // With the right wall at 600, a dot at 650 comes back to 550.
            p.x = 2 * spec.walls.right - p.x;
            mirrored = true;
        } else if (p.x < spec.walls.left) {
            p.x = 2 * spec.walls.left - p.x;
            mirrored = true;
        }
        out.bounced = out.bounced || mirrored;
        // Tested after this dot's own mirroring, so in short mode the first mirrored dot is
        // already left out; the remaining dots keep their default of not visible.
        if (!spec.longMode && (out.bounced || i > spec.shortCount)) {
            break;
        }
        AuxiliaryDot& dot = out.dots[k];
        dot.position = p;
        dot.visible = true;
        dot.mirrored = mirrored;
        ++out.shown;
        if (!out.bounced) {
            out.aimEnd = p;
        }
    }
    return out;
}
