#pragma once
// Shared set-up of the layout tests: a headless director, a temporary
// directory at the front of the search paths for fixture layouts and
// pictures, a window size with the start-up design resolution, a sprite
// frame "box.png" of 100 x 50, empty registries and captured log lines.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "engine/DeviceScreen.h"
#include "engine/LayoutFactory.h"
#include "engine/LayoutInfo.h"
#include "engine/ObjectCreator.h"
#include "engine/UiLayoutParser.h"
#include "engine/XLog.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/SpriteFrameCache.h"

class LayoutFixture : public ::testing::Test {
protected:
    using json = nlohmann::json;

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
        ObjectCreator::clear();
        ObjectCreator::setActionStarter({});
        LayoutFactory::resetToDefaults();
        platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
        XLog::setSink([this](const std::string& line) { logs.push_back(line); });
        addFrame("box.png", 100, 50);
    }

    void TearDown() override {
        XLog::setSink({});
        if (HasFailure()) {
            for (const auto& line : logs) {
                std::printf("log: %s\n", line.c_str());
            }
        }
        platform::FileUtils::getInstance().removeSearchPath(dir.path());
        ObjectCreator::clear();
        ObjectCreator::setActionStarter({});
        LayoutFactory::resetToDefaults();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::Director::purge();
        DeviceScreen::setSize(savedW_, savedH_);
        UiLayoutParser::reset();
    }

    static void setWindow(double w, double h) {
        DeviceScreen::setSize(w, h);
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);
    }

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

    // A root layer record holding `children`.
    static json rootWith(json children, json id = 1) {
        return {{"type", "Layer"},
                {"id", id},
                {"isRootLayer", true},
                {"name", "root"},
                {"children", children}};
    }

    platform::Node::Ptr parseJson(const std::string& file, const json& layout) {
        dir.write(file, layout.dump());
        return UiLayoutParser::parse(file);
    }

    bool logged(const std::string& part) const {
        for (const auto& line : logs) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static LayoutInfo& info(const platform::Node::Ptr& node) { return LayoutInfo::of(*node); }

    TempDir dir;
    std::vector<std::string> logs;

private:
    double savedW_ = 0, savedH_ = 0;
};
