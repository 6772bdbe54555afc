#pragma once
// Pictures for the drawing tests: RGBA surfaces owned by a handle, pixel
// access, a colour comparison with a tolerance, PNG output and a drawn frame
// read back through a screenshot.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Director.h"
#include "platform/Geometry.h"

namespace support {

using platform::Color4B;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kClear{0, 0, 0, 0};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A w x h RGBA32 surface filled with `fill`.
inline Surface newSurface(int w, int h, Color4B fill = kClear) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) {
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
    }
    return s;
}

// Pixel access on RGBA32 surfaces; y counts rows from the top.
inline void setPixel(SDL_Surface* s, int x, int y, Color4B c) {
    auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

inline Color4B getPixel(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The colour at a window point given y up.
inline Color4B at(SDL_Surface* s, int x, int yUp) {
    return getPixel(s, x, s->h - 1 - yUp);
}

inline void fillRect(SDL_Surface* s, int x, int y, int w, int h, Color4B c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

// Red, green and blue each within `tolerance` (alpha is not compared).
inline ::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 8) {
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
               << ") expected (" << int(expected.r) << "," << int(expected.g) << ","
               << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult savePng(SDL_Surface* s, const std::string& path) {
    if (!s) {
        return ::testing::AssertionFailure() << "no picture for " << path;
    }
    if (IMG_SavePNG(s, path.c_str()) != 0) {
        return ::testing::AssertionFailure() << path << ": " << IMG_GetError();
    }
    return ::testing::AssertionSuccess();
}

// Draws one frame of `dt` seconds, saves it at `path` and reads it back as
// RGBA32; a blank picture of the window's size (failure added) when that fails.
inline Surface screenshot(const std::string& path, double dt = 1.0 / 60) {
    auto& director = platform::Director::getInstance();
    director.runFrame(dt);
    EXPECT_TRUE(director.getRenderer().saveScreenshot(path));
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        ADD_FAILURE() << IMG_GetError();
        return newSurface(director.options().width, director.options().height);
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace support
