#pragma once
// Shared set-up of the dialog tests: a headless director with fixed 1/60 s
// frames on a 1080 x 1920 window running an empty scene, the built data root
// on the search paths (action data, atlases), settings and saved data in a
// temporary directory, and the log lines collected.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ActionOperator.h"
#include "engine/DeviceScreen.h"
#include "engine/EventCenter.h"
#include "engine/GameSetup.h"
#include "engine/Helper.h"
#include "engine/LayoutFactory.h"
#include "engine/ObjectCreator.h"
#include "engine/UiLayoutParser.h"
#include "engine/UserDefault.h"
#include "engine/WidgetFactories.h"
#include "engine/XLog.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"
#include "support/TempDir.h"

namespace dialogtest {

using json = nlohmann::json;

inline json place(json record, double x, double y) {
    record["PositionTypeX"] = "posx";
    record["posx"] = x;
    record["PositionTypeY"] = "posy";
    record["posy"] = y;
    return record;
}

inline json node(int id, int parent, const std::string& name, std::optional<int> z = {}) {
    json r = place({{"type", "Node"}, {"id", id}, {"parent", parent}, {"name", name}}, 540, 960);
    if (z) {
        r["zorder"] = *z;
    }
    return r;
}

inline json layer(int id, int parent, const std::string& name, std::optional<int> z = {}) {
    json r = place({{"type", "LayerColor"},
                    {"id", id},
                    {"parent", parent},
                    {"name", name},
                    {"width", 1080},
                    {"height", 1920},
                    {"opacity", 120}},
                   0, 0);
    if (z) {
        r["zorder"] = *z;
    }
    return r;
}

inline json root(json children) {
    return {{"type", "Layer"},
            {"id", 1},
            {"isRootLayer", true},
            {"name", "root"},
            {"children", std::move(children)}};
}

class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::DirectorOptions options;
        options.width = 64;
        options.height = 64;
        options.headless = true;
        options.fixedStep = true;
        ASSERT_TRUE(platform::Director::getInstance().init(options));
        savedW_ = DeviceScreen::width;
        savedH_ = DeviceScreen::height;
        DeviceScreen::setSize(1080, 1920);
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        WidgetFactories::registerAll();
        ActionOperator::reset();
        Helper::addSearchPath(std::string(HEXPOP_DATA_ROOT) + "/", true);
        UserDefault::resetForTesting(dir.path() + "/");
        GameSetup::resetForTesting(dir.write("setup.json", settings().dump()));
        XLog::setSink([this](const std::string& line) { logs.push_back(line); });
        EventCenter::init();
        scene = platform::Scene::create();
        platform::Director::getInstance().runWithScene(scene);
        frames(1);
    }

    void TearDown() override {
        XLog::setSink({});
        if (HasFailure()) {
            for (const auto& line : logs) {
                std::printf("log: %s\n", line.c_str());
            }
        }
        layout.reset();
        scene.reset();
        Helper::removeSearchPath(std::string(HEXPOP_DATA_ROOT) + "/");
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        ActionOperator::reset();
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::Director::purge();
        DeviceScreen::setSize(savedW_, savedH_);
        UiLayoutParser::reset();
    }

    virtual json settings() const { return json::object({{"CancelInfectCoin", 40}}); }

    void parse(const json& content) {
        layout = UiLayoutParser::parseContent(content, "dialogs.json");
        ASSERT_NE(layout, nullptr);
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform::Director::getInstance().runFrame(1.0 / 60);
        }
    }
    static void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

    static int childrenNamed(const platform::Node& parent, const platform::Node* child) {
        int n = 0;
        for (const auto& c : parent.getChildren()) {
            n += c.get() == child ? 1 : 0;
        }
        return n;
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
    platform::Node::Ptr layout;

private:
    double savedW_ = 0, savedH_ = 0;
};

}  // namespace dialogtest
