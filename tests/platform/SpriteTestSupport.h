#pragma once
// Shared by the sprite-frame, nine-slice and label tests: a headless director
// over a temporary data root, small pictures written as PNG, and frame
// read-back.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/BMFontConfiguration.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"
#include "support/HeadlessDirector.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace platform::testsupport {

namespace fs = std::filesystem;

using support::at;
using support::fillRect;
using support::getPixel;
using support::kBlack;
using support::kBlue;
using support::kClear;
using support::kGreen;
using support::kRed;
using support::kWhite;
using support::near;
using support::newSurface;
using support::setPixel;
using support::Surface;

// A headless window of the given size running an empty scene, with a fresh
// temporary directory as the data root.
class HeadlessFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override {
        root = dataDir_.path();
        FileUtils::getInstance().setDataRoot(root.string());
        FileUtils::getInstance().resetSearchPaths();
        ASSERT_TRUE(support::startHeadlessDirector(kWidth, kHeight));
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
    }

    static Director& director() { return Director::getInstance(); }

    // Writes a file under the data root (folders made as needed).
    void writeFile(const std::string& name, const std::string& content) {
        dataDir_.write(name, content);
    }

    void savePng(SDL_Surface* s, const std::string& name) {
        fs::path path = root / name;
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(support::savePng(s, path.string()));
    }

    // Draws one frame and reads it back through a screenshot.
    Surface frame() { return support::screenshot((root / "frame.png").string()); }

    fs::path root;
    Scene::Ptr scene;

private:
    TempDir dataDir_;
};

}  // namespace platform::testsupport
