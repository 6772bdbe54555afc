#pragma once
// Compares a rendered PNG with a checked-in golden picture, with a tolerance:
// a pixel matches when each of its four channels differs by at most
// `tolerance`, and the pictures match when at least `minMatch` of all pixels
// do. Small differences in font rasterising or blending between library
// versions stay below that; a missing or moved element does not.
//
// Regenerating a golden: run the test with HEXPOP_UPDATE_GOLDEN=1 in the
// environment, e.g.
//   HEXPOP_UPDATE_GOLDEN=1 build/<dir>/tests/hexpop_engine_tests
//       --gtest_filter='LayoutScreen*'
// The rendered picture then replaces the golden (look at it before
// committing). On a mismatch the rendered picture stays where the test saved
// it, with a "<name>_diff.png" beside it that marks the differing pixels red.
//
// Header-only so any test program can include it as "support/GoldenImage.h".

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace golden {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row after row, 4 bytes a pixel

    const uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                      static_cast<size_t>(x)) *
                     4];
    }
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

inline std::optional<Image> loadPng(const std::string& path, std::string& error) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return std::nullopt;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = "cannot convert " + path + ": " + SDL_GetError();
        return std::nullopt;
    }
    Image img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.rgba.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < img.height; ++y) {
        std::copy(src + static_cast<ptrdiff_t>(y) * rgba->pitch,
                  src + static_cast<ptrdiff_t>(y) * rgba->pitch + img.width * 4,
                  img.rgba.begin() + static_cast<ptrdiff_t>(y) * img.width * 4);
    }
    return img;
}

inline bool savePng(const Image& img, const std::string& path) {
    SurfacePtr s(
        SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) {
        return false;
    }
    auto* dst = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < img.height; ++y) {
        std::copy(img.pixel(0, y), img.pixel(0, y) + img.width * 4,
                  dst + static_cast<ptrdiff_t>(y) * s->pitch);
    }
    return IMG_SavePNG(s.get(), path.c_str()) == 0;
}

struct Comparison {
    bool sameSize = false;
    double matchFraction = 0;  // pixels within the tolerance, 0 to 1
    int maxDifference = 0;     // largest channel difference seen
    Image diff;                // differing pixels red over a faded copy
};

inline Comparison compare(const Image& actual, const Image& expected, int tolerance) {
    Comparison c;
    c.sameSize = actual.width == expected.width && actual.height == expected.height;
    if (!c.sameSize || actual.width == 0 || actual.height == 0) {
        return c;
    }
    c.diff.width = actual.width;
    c.diff.height = actual.height;
    c.diff.rgba.resize(actual.rgba.size());
    size_t matching = 0;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const uint8_t* a = actual.pixel(x, y);
            const uint8_t* e = expected.pixel(x, y);
            int worst = 0;
            for (int ch = 0; ch < 4; ++ch) {
                worst = std::max(worst, std::abs(int(a[ch]) - int(e[ch])));
            }
            c.maxDifference = std::max(c.maxDifference, worst);
            uint8_t* d = &c.diff.rgba[(static_cast<size_t>(y) * actual.width + x) * 4];
            if (worst <= tolerance) {
                ++matching;
                const uint8_t grey = static_cast<uint8_t>((a[0] + a[1] + a[2]) / 12 + 160);
                d[0] = d[1] = d[2] = grey;
            } else {
                d[0] = 255;
                d[1] = d[2] = 0;
            }
            d[3] = 255;
        }
    }
    c.matchFraction = double(matching) / (double(actual.width) * actual.height);
    return c;
}

struct Options {
    int tolerance = 8;        // per channel, 0 to 255
    double minMatch = 0.995;  // share of pixels that must be within the tolerance
};

inline bool updateRequested() {
    const char* v = std::getenv("HEXPOP_UPDATE_GOLDEN");
    return v != nullptr && std::string(v) == "1";
}

// The rendered picture at `actualPng` against the golden at `goldenPng`; with
// HEXPOP_UPDATE_GOLDEN=1 the golden is replaced instead.
inline ::testing::AssertionResult matchesGolden(const std::string& actualPng,
                                                const std::string& goldenPng,
                                                const Options& options = {}) {
    namespace fs = std::filesystem;
    std::string error;
    const std::optional<Image> actual = loadPng(actualPng, error);
    if (!actual) {
        return ::testing::AssertionFailure() << error;
    }
    if (updateRequested()) {
        std::error_code ec;
        fs::create_directories(fs::path(goldenPng).parent_path(), ec);
        fs::copy_file(actualPng, goldenPng, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            return ::testing::AssertionFailure()
                   << "cannot update the golden " << goldenPng << ": " << ec.message();
        }
        std::printf("golden: updated %s from %s\n", goldenPng.c_str(), actualPng.c_str());
        return ::testing::AssertionSuccess();
    }
    const std::optional<Image> expected = loadPng(goldenPng, error);
    if (!expected) {
        return ::testing::AssertionFailure()
               << error << " (run with HEXPOP_UPDATE_GOLDEN=1 to create it from " << actualPng
               << ")";
    }
    const Comparison c = compare(*actual, *expected, options.tolerance);
    if (!c.sameSize) {
        return ::testing::AssertionFailure()
               << actualPng << " is " << actual->width << "x" << actual->height << ", the golden "
               << goldenPng << " is " << expected->width << "x" << expected->height;
    }
    char figure[160];
    std::snprintf(figure, sizeof figure,
                  "%.3f%% of pixels within %d per channel (need %.3f%%), largest difference %d",
                  c.matchFraction * 100, options.tolerance, options.minMatch * 100,
                  c.maxDifference);
    if (c.matchFraction >= options.minMatch) {
        return ::testing::AssertionSuccess() << figure;
    }
    const fs::path a(actualPng);
    const std::string diffPng = (a.parent_path() / (a.stem().string() + "_diff.png")).string();
    const bool diffSaved = savePng(c.diff, diffPng);
    return ::testing::AssertionFailure()
           << figure << "; rendered picture: " << actualPng
           << (diffSaved ? "; differences: " + diffPng : std::string()) << "; golden: " << goldenPng
           << " (HEXPOP_UPDATE_GOLDEN=1 replaces it if the change is meant)";
}

}  // namespace golden
