#pragma once
// A headless director running one scene, a design resolution for a window
// of a given size, a temporary directory at the front of the search paths
// and captured log lines: the set-up of the node, flight, particle and
// animation tests.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/DeviceScreen.h"
#include "engine/UiLayoutParser.h"
#include "engine/XLog.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"

class NodeSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::DirectorOptions options;
        options.width = 64;
        options.height = 64;
        options.headless = true;
        options.fixedStep = true;
        ASSERT_TRUE(platform::Director::getInstance().init(options));
        savedW_ = DeviceScreen::width;
        savedH_ = DeviceScreen::height;
        setWindow(1080, 1920);
        platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
        XLog::setSink([this](const std::string& line) { logs.push_back(line); });
        scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
    }

    void TearDown() override {
        XLog::setSink({});
        if (HasFailure()) {
            for (const auto& line : logs) {
                std::printf("log: %s\n", line.c_str());
            }
        }
        scene.reset();
        platform::FileUtils::getInstance().removeSearchPath(dir.path());
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::Director::purge();
        DeviceScreen::setSize(savedW_, savedH_);
        UiLayoutParser::reset();
    }

    static void setWindow(double w, double h) {
        DeviceScreen::setSize(w, h);
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);
    }

    // Runs whole frames of 1/60 s.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform::Director::getInstance().runFrame(1.0 / 60);
        }
    }

    // A sprite frame of a plain w x h texture.
    static void addFrame(const std::string& name, int w, int h) {
        auto texture = platform::Texture2D::createWhite(
            platform::Director::getInstance().getRenderer().sdl(), w, h);
        platform::SpriteFrameCache::getInstance().addSpriteFrame(
            platform::SpriteFrame::create(texture), name);
    }

    // A w x h PNG picture in the fixture directory.
    void writePng(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0xffffffff);
        EXPECT_EQ(IMG_SavePNG(s, dir.file(name).c_str()), 0);
        SDL_FreeSurface(s);
    }

    bool logged(const std::string& part) const {
        for (const auto& line : logs) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TempDir dir;
    std::vector<std::string> logs;
    platform::Scene::Ptr scene;

private:
    double savedW_ = 0, savedH_ = 0;
};
