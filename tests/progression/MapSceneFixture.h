#pragma once
// Shared set-up of the world-map tests: a headless 540 x 960 director with
// fixed 1/60 s frames, the built data root on the search paths (the map's
// layout "WorldScene.json", the action data, fonts and animations), saved
// data and settings in a temporary directory, the game's own wiring
// (Composition::wire), and a clock for the lives that the test sets.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Composition.h"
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
#include "engine/sprites/XBatchAnimation.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "engine/widgets/ShieldLayer.h"
#include "level/GameScene.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/hud/LevelStarBar.h"
#include "online/screens/RankDialog.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"
#include "progression/award/DailyAwardPad.h"
#include "progression/lives/LifeBar.h"
#include "progression/map/MapScene.h"
#include "progression/shop/NoLifeDialog.h"
#include "progression/shop/NotEnoughMoneyDialog.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartScene.h"
#include "support/HeadlessDirector.h"
#include "support/TempDir.h"

namespace maptest {

using json = nlohmann::json;

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
// The daily award's clock in the map tests, in seconds.
inline constexpr double kAwardClock = 1.0e9;

class MapSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The map as the game wires it: its online dialogs, strip and pictures.
        Composition::wire();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(support::startHeadlessDirector(kWidth, kHeight));
        savedW_ = DeviceScreen::width;
        savedH_ = DeviceScreen::height;
        DeviceScreen::setSize(kWidth, kHeight);
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionNoBorder);
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        WidgetFactories::registerAll();
        ActionOperator::reset();
        Helper::addSearchPath(std::string(HEXPOP_DATA_ROOT) + "/", true);
        platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
        UserDefault::resetForTesting(dir.path() + "/");
        GameSetup::resetForTesting(dir.write("setup.json", settings().dump()));
        XLog::setSink([this](const std::string& line) { logs.push_back(line); });
        EventCenter::init();
        ShieldLayer::init();
        // The map's first sheet stands loaded: the layout's pictures are
        // logged and drawn empty, which the tests do not look at.
        support::addWhiteFrame("ditu_1.png", 16, 16);
        LifeBar::setClock([this] { return now; });
        // Today's daily award stands collected, so its pad leaves the map free.
        DailyAwardPad::setClock([] { return kAwardClock; });
        UserDefault::setKeyValue(DailyAwardPad::kStoreKey,
                                 json{{"day", 1}, {"currentTime", kAwardClock}}.dump());
        // The tutorials stand done, so their masks leave the map free too.
        markTutorialsDone();
        ChartboosterUtil::resetForTesting();
        Composition::wire();
    }

    void TearDown() override {
        XLog::setSink({});
        if (HasFailure()) {
            for (const auto& line : logs) {
                std::printf("log: %s\n", line.c_str());
            }
        }
        GameScene::purge();
        MapScene::purge();
        RankDialog::purge();
        NoLifeDialog::purge();
        NotEnoughMoneyDialog::purge();
        LoadingScene::purge();
        StartScene::purge();
        BuyBoosterDialog::reset();
        LevelStarBar::resetTemplate();
        ShieldLayer::purge();
        ChartboosterUtil::resetForTesting();
        Composition::unwire();
        LifeBar::setClock({});
        DailyAwardPad::setClock({});
        platform::FileUtils::getInstance().removeSearchPath(dir.path());
        Helper::removeSearchPath(std::string(HEXPOP_DATA_ROOT) + "/");
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        ActionOperator::reset();
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::Director::purge();
        XBatchAnimationLoader::clear();
        DeviceScreen::setSize(savedW_, savedH_);
        UiLayoutParser::reset();
    }

    virtual json settings() const {
        return {{"LevelCount", 22},
                {"WorldSubMapCount", 8},
                {"MapAnimationCount", 20},
                {"StarOneLevel", 3}};
    }

    static void frames(int n) { support::runFrames(n); }

    // Saves the last tutorial of the shipped chain as done.
    static void markTutorialsDone() {
        auto text = platform::FileUtils::getInstance().getDataFromFile("tutorial.json");
        const json file = text ? json::parse(*text, nullptr, false) : json();
        if (file.is_object() && file.contains("stepchain") && file["stepchain"].is_array() &&
            !file["stepchain"].empty() && file["stepchain"].back().is_string()) {
            DataHelper::setLastCompleteTutorial(file["stepchain"].back().get<std::string>());
        }
    }

    // Builds the map and brings it to the front (its entry sequence runs).
    MapScene::Ptr enterMap() {
        Helper::enterMapScene();
        frames(2);
        return MapScene::getInstance();
    }

    // A tap in window points (y up) held for a few frames.
    static void tap(platform::Vec2 p) {
        auto& touches = platform::Director::getInstance().getTouchDispatcher();
        touches.dispatch(platform::TouchPhase::Began, p);
        frames(1);
        touches.dispatch(platform::TouchPhase::Ended, p);
        frames(1);
    }

    // The centre of a node in window points.
    static platform::Vec2 centreOf(const platform::Node& n) {
        const platform::Size& s = n.getContentSize();
        return n.convertToWorldSpace(platform::Vec2(s.width / 2, s.height / 2));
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
    long long now = 1'000'000;

private:
    double savedW_ = 0, savedH_ = 0;
};

}  // namespace maptest
