/*
 * Builds layout records as JSON and runs them through the real parser, so the bars find their
 * elements by name as they would in a game layout. Small helpers each make one kind of record, and
 * barsLayout joins them into one tree under a single root. The fixture prepares the process-wide
 * services in SetUp, and a test then calls loadLayout and moves time on in whole frames. TearDown
 * puts those services back, so the order of the tests does not matter. Log lines are collected all
 * along and printed only when a test fails.
 */
#pragma once
// Shared set-up of the bar tests: a headless director with fixed 1/60 s
// frames running a scene layer on a 1080 x 1920 window, the built data root
// on the search paths (particles, action data, fonts), a temporary directory
// for the fixture layout, settings and saved data, and a small layout that
// holds every element the bars look up.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/actions/ActionOperator.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/EventCenter.h"
#include "engine/core/XLog.h"
#include "engine/layout/LayoutFactory.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/layout/WidgetFactories.h"
#include "engine/services/GameSetup.h"
#include "engine/services/Helper.h"
#include "engine/store/UserDefault.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"
#include "support/TempDir.h"

namespace barstest {

using json = nlohmann::json;

// Takes the record by value, so the caller's stays unchanged. The position type names the key that
// holds the coordinate, which is why "posx" appears both as a value and as a key.
inline json place(json record, double x, double y) {
    record["PositionTypeX"] = "posx";
    record["posx"] = x;
    record["PositionTypeY"] = "posy";
    record["posy"] = y;
    return record;
}

inline json node(int id, int parent, const std::string& name, double x = 0, double y = 0) {
    return place({{"type", "Node"}, {"id", id}, {"parent", parent}, {"name", name}}, x, y);
}

// The sprites share the one frame box.png that SetUp registers, so no picture file is needed. The
// size each bar works with comes from the record's width and height.
inline json sprite(int id, int parent, const std::string& name, double w, double h, double x = 0,
                   double y = 0) {
    return place({{"type", "Sprite"},
                  {"id", id},
                  {"parent", parent},
                  {"name", name},
                  {"img", "box.png"},
                  {"width", w},
                  {"height", h}},
                 x, y);
}

inline json label(int id, int parent, const std::string& name, double x = 0, double y = 0) {
    return place({{"type", "StrokeTTFFont"},
                  {"id", id},
                  {"parent", parent},
                  {"name", name},
                  {"fontsize", 40},
                  {"fontfile", "arial"},
                  {"fonttext", "0"}},
                 x, y);
}

// Every element of the score, skill and goal bars, the shooter figure, the
// wall-hit figure and the star row of the dialogs.
inline json barsLayout() {
    // The records form a flat list, and the tree comes from their `parent` ids. An id must
    // therefore be unique: the groups start at 10, 30, 50, 60, 70 and 80 to leave room for their
    // members.
    json c = json::array();
    // Score bar: the strip is 600 wide, the first empty star 100 wide.
    c.push_back(node(10, 1, "ScoreBar", 100, 1800));
    c.push_back(sprite(11, 10, "ScoreContainer", 600, 40));
    c.push_back(sprite(12, 11, "proBar", 600, 40));
    c.push_back(label(13, 10, "scoreNumber", 300, 60));
    const char* filled[] = {"firstStar", "secondStar", "thirdStar"};
    const char* empty[] = {"firstemptyStar", "secondemptyStar", "thirdemptyStar"};
    // The filled stars take ids 14 to 16 and the empty ones 17 to 19. They lie on the same spot
    // until the score bar places them.
    for (int i = 0; i < 3; ++i) {
        c.push_back(sprite(14 + i, 10, filled[i], 100, 100));
        c.push_back(sprite(17 + i, 10, empty[i], 100, 100));
    }
    // Skill bar with its five stages, the glow, the air ball and the button.
    c.push_back(node(30, 1, "SkillBar", 900, 300));
    // The six pictures take ids 31 to 36, so the air ball follows with 37.
    for (int i = 1; i <= 6; ++i) {
        c.push_back(sprite(30 + i, 30, "skillbar_" + std::to_string(i), 60, 200));
    }
    c.push_back(sprite(37, 30, "airBall", 80, 80, 0, 250));
    c.push_back(place({{"type", "XButton"},
                       {"id", 38},
                       {"parent", 30},
                       {"name", "Skillbutton"},
                       {"BtnLabelText", ""},
                       {"BtnBackground", "box.png"},
                       {"BtnBackgroundWidth", 100},
                       {"BtnBackgroundHeight", 100}},
                      0, -100));
    // Goal bar.
    c.push_back(node(50, 1, "SnowBar", 100, 1600));
    c.push_back(sprite(51, 50, "SnowBarsnow", 50, 50));
    c.push_back(label(52, 50, "CurrentCount"));
    c.push_back(label(53, 50, "TotalCount"));
    c.push_back(node(54, 50, "BigSnowBar"));
    c.push_back(label(55, 54, "CurrentBigCount"));
    c.push_back(label(56, 54, "TotalBigCount"));
    // Shooter figure.
    c.push_back(node(60, 1, "shooter_123", 540, 150));
    const char* parts[] = {"snowman1_body", "snowman1_lefthand", "snowman1_righthand",
                           "snowman2_lefthand", "snowman2_righthand"};
    // Ids 61 to 65, in the order of the names above.
    for (int i = 0; i < 5; ++i) {
        c.push_back(sprite(61 + i, 60, parts[i], 40, 40));
    }
    // Wall-hit figure: 100 wide, so it keeps 75 points from the edges.
    c.push_back(sprite(70, 1, "hitWallActor", 100, 50, -500, -500));
    // Star row of the dialogs.
    c.push_back(node(80, 1, "LevelStarContainer"));
    c.push_back(sprite(81, 80, "LevelStarFull", 100, 100));
    c.push_back(sprite(82, 80, "LevelStarEmpty", 100, 100));
    c.push_back(node(83, 1, "CompleteLevelStarNode", 540, 960));
    // These are plain nodes with ids 84 to 86 at x 150, 300 and 450 within their container. They
    // draw nothing themselves; the width and height are added to the record by hand, as node()
    // does not set them.
    for (int i = 1; i <= 3; ++i) {
        json p = node(83 + i, 83, "LevelStar" + std::to_string(i), 150.0 * i, 0);
        p["width"] = 120;
        p["height"] = 120;
        c.push_back(p);
    }
    // The root has id 1, the parent that the top-level records above refer to.
    return {{"type", "Layer"}, {"id", 1}, {"isRootLayer", true}, {"name", "root"}, {"children", c}};
}

class BarsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its drivers when it is initialised, so these must be set before the director
        // starts. The dummy drivers need neither a display nor a sound device, and the final 1
        // replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        platform::DirectorOptions options;
        options.width = 64;
        options.height = 64;
        options.headless = true;
        options.fixedStep = true;
        ASSERT_TRUE(platform::Director::getInstance().init(options));
        // The screen size is static and outlives the test, so the old one is saved here and put
        // back in TearDown.
        savedW_ = DeviceScreen::width;
        savedH_ = DeviceScreen::height;
        DeviceScreen::setSize(1080, 1920);
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);
        // Names and the action starter left by an earlier test are dropped before the factories
        // are registered.
        ObjectCreator::clear();
        ObjectCreator::setActionStarter({});
        LayoutFactory::resetToDefaults();
        WidgetFactories::registerAll();
        Helper::addSearchPath(std::string(HEXPOP_DATA_ROOT) + "/", true);
        platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
        UserDefault::resetForTesting(dir.path() + "/");
        // Sets only the values the bars read here. A test that needs others calls writeSettings
        // again.
        writeSettings(json::object({{"FullSkillCount", 30},
                                    {"SkillInLevel", 3},
                                    {"HitWallCount", 2},
                                    {"ParticleFlyTime", 0.6}}));
        // The sink captures this fixture, so TearDown has to remove it before the object is
        // destroyed.
        XLog::setSink([this](const std::string& line) { logs.push_back(line); });
        EventCenter::init();
        // Needs the director's renderer to make the texture, and must come before a layout that
        // names box.png is parsed.
        addFrame("box.png", 100, 50);
        scene = platform::Scene::create();
        layer = platform::Layer::create();
        scene->addChild(layer);
        platform::Director::getInstance().runWithScene(scene);
        // One frame passes first, so a test body starts with a scene that is already running.
        frames(1);
    }

    void TearDown() override {
        // The sink is removed first, so nothing logged during the clean-up reaches the list while
        // it is being printed.
        XLog::setSink({});
        if (HasFailure()) {
            for (const auto& line : logs) {
                std::printf("log: %s\n", line.c_str());
            }
        }
        // The nodes are released from the inside out, and before the frames and the director they
        // depend on are gone.
        root.reset();
        layer.reset();
        scene.reset();
        platform::FileUtils::getInstance().removeSearchPath(dir.path());
        Helper::removeSearchPath(std::string(HEXPOP_DATA_ROOT) + "/");
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::Director::purge();
        DeviceScreen::setSize(savedW_, savedH_);
        UiLayoutParser::reset();
    }

    void writeSettings(const json& settings) {
        GameSetup::resetForTesting(dir.write("setup.json", settings.dump()));
    }

    // Parses the fixture layout and adds its root to the scene layer at z-order 4.
    void loadLayout(const json& layout = barsLayout()) {
        root = UiLayoutParser::parseContent(layout, "bars.json");
        ASSERT_NE(root, nullptr);
        layer->addChild(root, 4);
    }

    // Makes a white texture of the given size and registers it whole under the name, so layouts
    // can refer to it like a shipped picture.
    static void addFrame(const std::string& name, int w, int h) {
        auto texture = platform::Texture2D::createWhite(
            platform::Director::getInstance().getRenderer().sdl(), w, h);
        platform::SpriteFrameCache::getInstance().addSpriteFrame(
            platform::SpriteFrame::create(texture), name);
    }

    // Whole frames of 1/60 s.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform::Director::getInstance().runFrame(1.0 / 60);
        }
    }
    // Rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20.
    static void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

    // Matches part of a line, so a test need not know the full wording of a message.
    bool logged(const std::string& part) const {
        for (const auto& line : logs) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Declared first and so destroyed last: the directory outlives the other members, and TearDown
    // has already taken it off the search paths by then.
    TempDir dir;
    std::vector<std::string> logs;
    platform::Scene::Ptr scene;
    platform::Node::Ptr layer;
    platform::Node::Ptr root;

private:
    double savedW_ = 0, savedH_ = 0;
};

}  // namespace barstest
