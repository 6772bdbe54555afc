// The development aids that nothing in the game calls yet: counting the
// running scene's nodes by class, the timing report, reloading a data
// module, the frame-rate functions, the desktop scaling of a layer and the
// engine's descriptive values.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Common.h"
#include "engine/core/Globals.h"
#include "engine/devtools/Profiler.h"
#include "engine/services/GameSetup.h"
#include "engine/services/Helper.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "platform/Director.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "support/CapturedLog.h"
#include "support/HeadlessDirector.h"
#include "support/TempDir.h"

namespace {

// These helpers keep their state in statics, so the fixture hands UserDefault a temporary
// directory on the way in and puts the shared values back on the way out.
class DevelopmentAidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(support::startHeadlessDirector(200, 100));
        support::captureLog(logs);
        UserDefault::resetForTesting(dir.path());
    }
    void TearDown() override {
        support::releaseLog(logs);
        // The receiver set by the frame-rate test refers to a local vector of that test, so it is
        // dropped before a later rate change could call it.
        Helper::setFrameRateReceiver({});
        Helper::fps = 60;
        Helper::fpsscale = 1;
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
        platform::Director::purge();
    }
    TempDir dir;
    std::vector<std::string> logs;
};

TEST_F(DevelopmentAidsTest, MemorySizeLookReturnsTheResult) {
    EXPECT_EQ(Common::memorySizeLook(
                  "sum", [](int a, int b) { return a + b; }, 2, 3),
              5);
}

TEST_F(DevelopmentAidsTest, TheRunningScenesNodesAreCountedByClass) {
    auto scene = platform::Scene::create();
    auto layer = platform::Layer::create();
    layer->addChild(platform::Sprite::create());
    layer->addChild(platform::Sprite::create());
    scene->addChild(layer);
    platform::Director::getInstance().runWithScene(scene);
    const auto counts = Common::getTypeCount();
    // The sprites sit two levels below the scene, so the count has to walk the whole tree. A class
    // with no nodes gives 0 when asked for by name, as with Button below, whereas at() on the map
    // would throw for a missing key.
    EXPECT_EQ(counts.at("Sprite"), 2);
    EXPECT_EQ(counts.at("Layer"), 1);
    EXPECT_EQ(Common::getTypeCount("Sprite"), 2);
    EXPECT_EQ(Common::getTypeCount("Button"), 0);
}

TEST_F(DevelopmentAidsTest, ProfileStopWritesTheTimingReport) {
    Profiler::time("load", [] {});
    Profiler::time("load", [] {});
    // The report lands in the working directory, so the process id keeps test processes running
    // side by side from overwriting each other's file.
    const std::string file = "hexpop-profile-" + std::to_string(::getpid()) + ".txt";
    ASSERT_TRUE(Common::profileStop(file));
    EXPECT_TRUE(support::anyLineHas(logs, "profile out to:./" + file));
    std::ifstream in(file);
    const std::string report{std::istreambuf_iterator<char>(in), {}};
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The two timings of "load" are summed into one line with the count 2; the time after it
    // varies and is not compared.
    EXPECT_EQ(report.rfind("load\t2\t", 0), 0u) << report;
    std::filesystem::remove(file);
    EXPECT_EQ(Profiler::stop(), "");  // the totals start again
}

TEST_F(DevelopmentAidsTest, ReloadReadsADataModuleAgain) {
    const std::string setup = dir.write("setup.json", R"({"CostCoin": 10})");
    GameSetup::resetForTesting(setup);
    EXPECT_EQ(GameSetup::getCostCoin(), 10);
    // The temporary stream is closed at the end of this statement, so the new content is on disk
    // before the next read.
    std::ofstream(setup) << R"({"CostCoin": 20})";
    EXPECT_EQ(GameSetup::getCostCoin(), 10);  // read once
    EXPECT_TRUE(Common::reload("GameSetup"));
    EXPECT_EQ(GameSetup::getCostCoin(), 20);
    EXPECT_FALSE(Common::reload("NoSuchModule"));
}

TEST_F(DevelopmentAidsTest, FrameRatesFromTheSwitchAndHandedToTheLevelScene) {
    EXPECT_EQ(Helper::getConfigedFPS(), 60);
    EXPECT_DOUBLE_EQ(Helper::fpsscale, 1);
    // The switch is looked up at the time of the call: the same function now gives 30 and changes
    // fpsscale from 1 to 2 as a side effect.
    UserDefault::setKeyValue(DataHelper::kSmoothModeKey, true);
    EXPECT_EQ(Helper::getConfigedFPS(), 30);
    EXPECT_DOUBLE_EQ(Helper::fpsscale, 2);

    std::vector<int> handed;
    Helper::setFrameRateReceiver([&](int rate) { handed.push_back(rate); });
    Helper::changeFPS(50);
    Helper::changeFPS(0);  // refused
    // One entry shows that the refused 0 never reached the receiver. The rate, the scale of 55 /
    // 50 = 1.1 and the interval of 1 / 50 second also still belong to the accepted call.
    EXPECT_EQ(handed, std::vector<int>{50});
    EXPECT_EQ(Helper::fps, 50);
    EXPECT_DOUBLE_EQ(Helper::fpsscale, 55.0 / 50);
    EXPECT_DOUBLE_EQ(platform::Director::getInstance().getAnimationInterval(), 1.0 / 50);
}

TEST_F(DevelopmentAidsTest, ScaleLayerShowsALayerAtTheDesktopScaleInTheMiddle) {
    Helper::getScale();
    auto layer = platform::Layer::create();
    layer->setContentSize(platform::Size(200, 100));
    Helper::ScaleLayer(layer);
    // At half scale the 200 x 100 layer shows as 100 x 50 in a window of 200 x 100. Half of the
    // space left over is (200 - 100) / 2 = 50 and (100 - 50) / 2 = 25, which is the position
    // expected next.
    EXPECT_DOUBLE_EQ(layer->getScaleX(), 0.5);
    EXPECT_EQ(layer->getPosition(), platform::Vec2(50, 25));
}

TEST_F(DevelopmentAidsTest, TheEngineDescribesItself) {
    EXPECT_STREQ(ENGINE_PACKAGE_NAME, "engine/");
    EXPECT_STREQ(ENGINE_VERSION, "1.0");
    EXPECT_EQ(ENGINE_GLOBALS, nlohmann::json::object());
}

}  // namespace
