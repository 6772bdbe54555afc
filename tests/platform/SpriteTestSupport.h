#pragma once
// Shared by the sprite-frame, nine-slice and label tests: a headless director
// over a temporary data root, small pictures written as PNG, and frame
// read-back.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/BMFontConfiguration.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"

namespace platform::testsupport {

namespace fs = std::filesystem;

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

inline Surface newSurface(int w, int h, Color4B fill = kClear) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
    return s;
}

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

inline void fillRect(SDL_Surface* s, int x, int y, int w, int h, Color4B c) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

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

// A headless window of the given size running an empty scene, with a fresh
// temporary directory as the data root.
class HeadlessFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        root = fs::temp_directory_path() /
               ("hexpop-sprites-" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
        FileUtils::getInstance().setDataRoot(root.string());
        FileUtils::getInstance().resetSearchPaths();
        DirectorOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.headless = true;
        options.fixedStep = true;
        ASSERT_TRUE(director().init(options));
        director().setClearColor(kBlack);
        scene = Scene::create();
        director().runWithScene(scene);
    }

    void TearDown() override {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        BMFontConfiguration::purgeCache();
        scene.reset();
        Director::purge();
        FileUtils::getInstance().resetSearchPaths();
        FileUtils::getInstance().setDataRoot(".");
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    static Director& director() { return Director::getInstance(); }

    // Writes a file under the data root (folders made as needed).
    void writeFile(const std::string& name, const std::string& content) {
        fs::path path = root / name;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << content;
    }

    void savePng(SDL_Surface* s, const std::string& name) {
        fs::path path = root / name;
        fs::create_directories(path.parent_path());
        ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    }

    // Draws one frame and reads it back through a screenshot.
    Surface frame() {
        director().runFrame(1.0 / 60);
        std::string path = (root / "frame.png").string();
        EXPECT_TRUE(director().getRenderer().saveScreenshot(path));
        Surface loaded(IMG_Load(path.c_str()));
        if (!loaded) {
            ADD_FAILURE() << IMG_GetError();
            return newSurface(kWidth, kHeight);
        }
        return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }

    // The colour at a window point given y up.
    static Color4B at(SDL_Surface* s, int x, int yUp) { return getPixel(s, x, kHeight - 1 - yUp); }

    fs::path root;
    Scene::Ptr scene;
};

}  // namespace platform::testsupport
