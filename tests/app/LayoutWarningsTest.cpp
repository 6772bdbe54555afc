// The game's log at start-up, on the world map and in a level carries no
// warning of the layout machinery: every shipped layout gives each record
// what its kind needs, so a real fault in a layout is not buried.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/services/Helper.h"
#include "support/CapturedLog.h"

namespace fs = std::filesystem;

namespace {

// The places that build screens from layout files and play their sequences.
const char* const kLayoutPlaces[] = {
    "UiLayoutParser",   "ObjectCreator",        "ObjectOperator",
    "LayoutFactory",    "ActionOperator",       "ActionSequenceTable",
    "RepeatSprite",     "StrokeTTFFont",        "LineNode",
    "Button",           "Common.loadSceneFile", "DataDecoder",
    "SpriteFrameCache", "FontAliases",          "Scale9Sprite",
    "Sprite:",
};

std::vector<std::string> layoutWarnings(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        for (const char* place : kLayoutPlaces) {
            if (line.rfind(place, 0) == 0) {
                out.push_back(line);
                break;
            }
        }
    }
    return out;
}

class LayoutWarningsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hexpop-layoutwarnings-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override {
        gameprocess::stop();
        fs::remove_all(dir_);
    }
    DesktopOptions options(int w, int h) const {
        DesktopOptions o;
        o.width = w;
        o.height = h;
        o.headless = true;
        o.fixedStep = true;
        o.seed = 5;
        o.online = false;
        o.dataRoot = HEXPOP_DATA_ROOT;
        o.writableDir = (dir_ / "save").string();
        return o;
    }
    static void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            platform::Director::getInstance().runFrame(1.0 / 60);
        }
    }
    fs::path dir_;
};

TEST_F(LayoutWarningsTest, StartMapAndLevelLogNoLayoutWarning) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        std::vector<std::string> lines;
        support::captureLog(lines);
        ASSERT_TRUE(gameprocess::start(options(w, h)));
        seconds(0.25);  // the loading scene, then the start scene
        Helper::loadingMapResource();
        Helper::enterMapScene();
        seconds(0.25);
        Helper::enterGameScene(1);
        seconds(0.5);
        support::releaseLog(lines);
        EXPECT_TRUE(support::anyLineHas(lines, "read file: GameScene.json"));
        EXPECT_TRUE(support::anyLineHas(lines, "read file: WorldScene.json"));
        EXPECT_TRUE(support::anyLineHas(lines, "read file: StartScene.json"));
        const auto warnings = layoutWarnings(lines);
        EXPECT_TRUE(warnings.empty())
            << warnings.size()
            << " layout warnings, first: " << (warnings.empty() ? "" : warnings.front());
        gameprocess::stop();
    }
}

}  // namespace
