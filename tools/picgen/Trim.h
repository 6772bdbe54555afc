#pragma once

// Finds the part of a picture that is not fully transparent. Header-only.

#include <cstdint>
#include <cstring>

namespace picgen {

struct TrimRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// `data` holds 32-bit pixels in native byte order with alpha in the top byte
// (cairo's ARGB32). A fully transparent picture gives a 1 x 1 box at the
// origin, so every frame keeps a drawable rectangle.
inline TrimRect opaqueBounds(const unsigned char* data, int w, int h, int stride) {
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + static_cast<long>(y) * stride;
        for (int x = 0; x < w; ++x) {
            std::uint32_t px;
            std::memcpy(&px, row + x * 4, 4);
            if ((px >> 24) == 0)
                continue;
            if (x < x0)
                x0 = x;
            if (x > x1)
                x1 = x;
            if (y < y0)
                y0 = y;
            if (y > y1)
                y1 = y;
        }
    }
    if (x1 < 0)
        return {0, 0, 1, 1};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace picgen
