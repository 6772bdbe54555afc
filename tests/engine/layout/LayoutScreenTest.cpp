// A whole screen built from a layout file and drawn headless at 540 x 960,
// compared with a checked-in golden picture: atlas sprites of UI1, UI2 and
// the bubble sheet, nine-slice panels, outlined TrueType and bitmap-font
// labels, buttons, a particle fountain with a fixed seed and running action
// sequences, all after a fixed number of frames.
//
// To regenerate the golden after a meant change of the look:
//   HEXPOP_UPDATE_GOLDEN=1 build/<dir>/tests/hexpop_engine_tests
//       --gtest_filter='LayoutScreen*'
// (see support/GoldenImage.h).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/actions/ActionOperator.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/XLog.h"
#include "engine/layout/LayoutFactory.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/layout/WidgetFactories.h"
#include "engine/sprites/XParticleSystemQuad.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SpriteFrameCache.h"
#include "support/GoldenImage.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFrames = 40;  // 2/3 s: sequences and the fountain mid-way
constexpr uint64_t kSeed = 20240611;

const char* const kSearchDirs[] = {"", "/hd", "/scene", "/data"};
const std::string kFixtures = HEXPOP_SOURCE_DIR "/tests/engine/fixtures";
const std::string kGolden = HEXPOP_SOURCE_DIR "/tests/engine/golden/test_screen_540x960.png";

// Beside the build's data root, so a failed comparison leaves the picture in
// the build tree for inspection.
std::string actualPath() {
    const auto dir = std::filesystem::path(HEXPOP_DATA_ROOT).parent_path() / "golden-actual";
    std::filesystem::create_directories(dir);
    return (dir / "test_screen_540x960.png").string();
}

// The records of the fixture that enter the named registry.
size_t namedRecordCount() {
    std::ifstream in(kFixtures + "/test_screen.json");
    const auto root = nlohmann::json::parse(in, nullptr, false);
    size_t count = 0;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& r) {
        for (const auto& child : r.value("children", nlohmann::json::array())) {
            count += child.value("name", "unknown") != "unknown";
            walk(child);
        }
    };
    walk(root);
    return count;
}

class LayoutScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::DirectorOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.headless = true;
        options.fixedStep = true;
        ASSERT_TRUE(director().init(options));
        savedW_ = DeviceScreen::width;
        savedH_ = DeviceScreen::height;
        DeviceScreen::setSize(kWidth, kHeight);
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);
        auto& files = platform::FileUtils::getInstance();
        files.addSearchPath(kFixtures, true);
        for (const char* sub : kSearchDirs) {
            files.addSearchPath(std::string(HEXPOP_DATA_ROOT) + sub);
        }
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        WidgetFactories::registerAll();
        ActionOperator::reset();
        ActionOperator::install();
        XLog::setSink([this](const std::string& line) { logs_.push_back(line); });
        auto& frames = platform::SpriteFrameCache::getInstance();
        for (const char* atlas : {"UI1.plist", "UI2.plist", "bubbles.plist"}) {
            ASSERT_TRUE(frames.addSpriteFramesWithFile(atlas)) << atlas;
        }
    }

    void TearDown() override {
        XLog::setSink({});
        if (HasFailure()) {
            for (const auto& line : logs_) {
                std::printf("log: %s\n", line.c_str());
            }
        }
        ObjectCreator::setActionStarter({});
        ActionOperator::reset();
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        auto& files = platform::FileUtils::getInstance();
        files.removeSearchPath(kFixtures);
        for (const char* sub : kSearchDirs) {
            files.removeSearchPath(std::string(HEXPOP_DATA_ROOT) + sub);
        }
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::Director::purge();
        DeviceScreen::setSize(savedW_, savedH_);
        UiLayoutParser::reset();
    }

    static platform::Director& director() { return platform::Director::getInstance(); }

    std::vector<std::string> logs_;

private:
    double savedW_ = 0, savedH_ = 0;
};

TEST_F(LayoutScreenTest, TestScreenMatchesTheGolden) {
    UiLayoutParser::NamedNodes named;
    auto root = UiLayoutParser::parse("test_screen.json", &named);
    ASSERT_NE(root, nullptr);
    // Every record of the fixture but the root is a named node; a lost one
    // shows here before it shows as a picture difference.
    EXPECT_EQ(named.size(), namedRecordCount());

    auto fountainAnchor = ObjectCreator::getObjectByName("fountain");
    ASSERT_NE(fountainAnchor, nullptr);
    platform::seedRandom(kSeed);
    auto fountain = XParticleSystemQuad::create("complete.plist");
    ASSERT_TRUE(fountain->isActive());
    fountainAnchor->addChild(fountain);

    auto scene = platform::Scene::create();
    scene->addChild(root);
    director().runWithScene(scene);
    for (int i = 0; i < kFrames; ++i) {
        director().runFrame(1.0 / 60);
    }
    const std::string actual = actualPath();
    ASSERT_TRUE(director().getRenderer().saveScreenshot(actual));
    EXPECT_TRUE(golden::matchesGolden(actual, kGolden));
}

}  // namespace
