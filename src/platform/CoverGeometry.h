#pragma once
// The geometry of a cover with holes cut into it: the part of an upright area
// that lies outside every hole, as upright rectangles that do not overlap, so
// that a renderer drawing nothing but quads shows the cover with its holes
// alike on SDL's software and accelerated renderers; and the test that tells
// a point in a hole from a point on the cover.
//
// A hole is an upright box, or the ellipse inscribed in it (a circle for a
// square box). Round edges are followed in bands kRoundBand points high.

#include <vector>

#include "platform/Geometry.h"

namespace platform {

struct CoverHole {
    Rect box;
    bool round = false;
    bool operator==(const CoverHole& o) const = default;
};

namespace CoverGeometry {

inline constexpr double kRoundBand = 1.0;

// The pieces of `area` outside every hole. Holes may overlap each other and
// reach past the area; rows of the same horizontal pieces are merged.
std::vector<Rect> uncoveredPieces(const Rect& area, const std::vector<CoverHole>& holes);

// Whether `p` lies in a hole (edges included).
bool inHole(const std::vector<CoverHole>& holes, const Vec2& p);

}  // namespace CoverGeometry

}  // namespace platform
