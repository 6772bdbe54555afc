/*
 * Measures a picture from its bytes, which FileUtils loads whole. PNG and JPEG are told by their
 * first bytes and measured from header fields alone; anything else, including a PNG too short for
 * its header, is decoded by SDL_image just to read the surface's size. Each failure is logged and
 * gives nullopt.
 */
#include "platform/ImageInfo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/FileUtils.h"
#include "platform/LogSink.h"

namespace platform {

namespace {

// Reads big-endian; the caller makes sure that i + 3 is within b. The casts through uint8_t stop a
// signed char of 0x80 or more from spreading its sign over the higher bytes.
uint32_t be32(const std::string& b, size_t i) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(b[i])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[i + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b[i + 2])) << 8) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[i + 3]));
}

int be16(const std::string& b, size_t i) {
    return (static_cast<uint8_t>(b[i]) << 8) | static_cast<uint8_t>(b[i + 1]);
}

// The size in a JPEG's start-of-frame segment; nullopt when there is none.
std::optional<Size> jpegSize(const std::string& b) {
    // Skips the two-byte start marker that the caller has checked.
    size_t i = 2;
    // Nine bytes reach from the marker through the width of a frame header: marker 2, length 2,
    // precision 1, height 2, width 2.
    while (i + 9 <= b.size()) {
        if (static_cast<uint8_t>(b[i]) != 0xFF) {
            return std::nullopt;
        }
        const uint8_t marker = static_cast<uint8_t>(b[i + 1]);
        if (marker == 0xFF) {
            ++i;  // fill byte
            continue;
        }
        // C4, C8 and CC lie in the same range but do not start a frame.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            const int h = be16(b, i + 5), w = be16(b, i + 7);
            if (w == 0 || h == 0) {
                return std::nullopt;
            }
            return Size(w, h);
        }
        // These markers stand alone, with no length field after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
            i += 2;
        } else {
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 ends at 20. Even a length of 0 moves i on, so the loop ends.
            i += 2 + static_cast<size_t>(be16(b, i + 2));
        }
    }
    return std::nullopt;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

std::optional<Size> imagePixelSize(const std::string& file) {
    auto bytes = FileUtils::getInstance().getDataFromDataName(file);
    if (!bytes) {
        platform::logFormat("imagePixelSize: cannot read %s", file.c_str());
        return std::nullopt;
    }
    const std::string& b = *bytes;
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() >= 24 && b.compare(0, 8, kPng, 8) == 0 && b.compare(12, 4, "IHDR") == 0) {
        const uint32_t w = be32(b, 16), h = be32(b, 20);
        if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) {
            platform::logFormat("imagePixelSize: %s declares a bad size", file.c_str());
            return std::nullopt;
        }
        return Size(w, h);
    }
    if (b.size() >= 4 && static_cast<uint8_t>(b[0]) == 0xFF && static_cast<uint8_t>(b[1]) == 0xD8) {
        // Never decoded: a small file may declare a picture of gigabytes.
        auto size = jpegSize(b);
        if (!size) {
            platform::logFormat("imagePixelSize: %s is a broken JPEG", file.c_str());
        }
        return size;
    }
    // Other formats are rare here (the game's pictures are PNG) and small.
    SDL_RWops* rw = SDL_RWFromConstMem(b.data(), static_cast<int>(b.size()));
    if (rw == nullptr) {
        platform::logFormat("imagePixelSize: cannot read %s: %s", file.c_str(), SDL_GetError());
        return std::nullopt;
    }
    // The 1 makes SDL_image close rw, also on failure. The stream reads straight from b, so bytes
    // must outlive this call.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> image(IMG_Load_RW(rw, 1));
    if (!image) {
        platform::logFormat("imagePixelSize: cannot decode %s: %s", file.c_str(), IMG_GetError());
        return std::nullopt;
    }
    return Size(image->w, image->h);
}

}  // namespace platform
