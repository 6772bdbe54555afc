/*
 * Shrinks an ARGB32 cairo image by averaging blocks of 2 x 2 pixels, and builds the path its copy
 * is stored under. The pixel bytes are accessed directly, so both surfaces are flushed first and
 * the new one is marked dirty afterwards. Another pixel format or a failed target surface gives a
 * null result.
 */
#include "HalfSize.h"

#include <cstdint>

namespace picgen {

SurfacePtr halveImage(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image);
    const int h = cairo_image_surface_get_height(image);
    const int hw = (w + 1) / 2, hh = (h + 1) / 2;
    SurfacePtr half = makeImage(hw, hh);
    if (cairo_surface_status(half.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
        return nullptr;
    }
    const unsigned char* src = cairo_image_surface_get_data(image);
    const int srcStride = cairo_image_surface_get_stride(image);
    cairo_surface_flush(half.get());
    unsigned char* dst = cairo_image_surface_get_data(half.get());
    const int dstStride = cairo_image_surface_get_stride(half.get());
    for (int y = 0; y < hh; ++y) {
        for (int x = 0; x < hw; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            uint32_t count = 0;
            // With an odd width or height the last block has no second column or row. A width of 5
            // gives 3 output columns, the last averaging one source column, so count may be 4, 2
            // or 1 but not 0.
            for (int dy = 0; dy < 2 && 2 * y + dy < h; ++dy) {
                const unsigned char* row = src + static_cast<long>(2 * y + dy) * srcStride;
                for (int dx = 0; dx < 2 && 2 * x + dx < w; ++dx) {
                    const unsigned char* p = row + (2 * x + dx) * 4;
                    for (int c = 0; c < 4; ++c) {
                        sum[c] += p[c];
                    }
                    ++count;
                }
            }
            unsigned char* out = dst + static_cast<long>(y) * dstStride + x * 4;
            for (int c = 0; c < 4; ++c) {
                // Adding half of count rounds to nearest: a sum of 42 over 4 pixels gives 11
                // instead of 10.
                out[c] = static_cast<unsigned char>((sum[c] + count / 2) / count);
            }
        }
    }
    cairo_surface_mark_dirty(half.get());
    return half;
}

std::filesystem::path halfSizePath(const std::filesystem::path& file) {
    // "art/star.png" becomes "art/half/star.png".
    return file.parent_path() / "half" / file.filename();
}

}  // namespace picgen
