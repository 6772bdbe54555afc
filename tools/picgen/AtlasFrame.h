#pragma once

#include "AtlasPacker.h"

#include <cstdlib>
#include <string>

namespace picgen {

// One picture's place in an atlas page: its rectangle in the page and where
// that (possibly trimmed) rectangle lies inside the untrimmed picture.
struct AtlasFrame {
    std::string name;
    PackRect frame;  // in the page
    int sourceWidth = 0, sourceHeight = 0;
    int trimX = 0, trimY = 0;  // top-left of the kept part inside the source

    // Centre of the kept part relative to the source's centre, Y upward, in
    // half pixels (so odd trims stay exact).
    int offsetHalfX() const { return 2 * trimX + frame.w - sourceWidth; }
    int offsetHalfY() const { return sourceHeight - (2 * trimY + frame.h); }
};

// Writes a count of half pixels as a decimal number: 7 -> "3.5", -4 -> "-2".
inline std::string halfToText(int halves) {
    const int a = std::abs(halves);
    std::string s = (halves < 0 ? "-" : "") + std::to_string(a / 2);
    if (a % 2)
        s += ".5";
    return s;
}

}  // namespace picgen
