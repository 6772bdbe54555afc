/*
 * Converts a page of straight-alpha pixels to cairo's premultiplied form, row by row, and has
 * cairo encode it as PNG. Failures come back as false with the file name in error.
 */
#include "PagePng.h"

#include "../picgen/CairoHandles.h"

#include <cstring>

namespace fontgen {

bool writePagePng(const std::vector<std::uint32_t>& pixels, int width, int height,
                  const std::filesystem::path& file, std::string& error) {
    // The loops below index pixels by width and height alone, so a mismatch would read past the
    // vector.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
        error = file.string() + ": page size does not match its pixels";
        return false;
    }
    picgen::SurfacePtr s = picgen::makeImage(width, height);
    cairo_surface_flush(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    // cairo keeps premultiplied colour.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<size_t>(y * width + x)];
            const std::uint32_t a = p >> 24;
            // Adding 127 rounds to nearest: c = 200 with a = 128 gives 25727 / 255 = 100. Alpha
            // 255 leaves c unchanged and alpha 0 gives 0.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            const std::uint32_t out = (a << 24) | (pre((p >> 16) & 0xff) << 16) |
                                      (pre((p >> 8) & 0xff) << 8) | pre(p & 0xff);
            std::memcpy(data + y * stride + x * 4, &out, 4);
        }
    }
    // Tells cairo that the pixels were changed behind its back, before it reads them for the PNG.
    cairo_surface_mark_dirty(s.get());
    const cairo_status_t status = cairo_surface_write_to_png(s.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = file.string() + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace fontgen
