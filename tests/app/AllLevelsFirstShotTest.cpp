// Every shipped level loads into the level scene, and its first shot flies,
// lands and resolves without a fault reaching the top-level handler.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/services/Helper.h"

namespace fs = std::filesystem;

namespace {

TEST(AllLevels, EachLevelsFirstShotResolves) {
    // The process id keeps the save folders of parallel runs apart; clearing the folder first
    // removes leftovers of an earlier process with the same id.
    fs::path dir = fs::temp_directory_path() / ("hexpop-alllevels-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    DesktopOptions options;
    options.width = 270;  // small window: the board scales, drawing stays cheap
    options.height = 480;
    options.headless = true;
    options.fixedStep = true;
    options.seed = 11;
    options.online = false;
    options.dataRoot = HEXPOP_DATA_ROOT;
    options.writableDir = (dir / "save").string();
    ASSERT_TRUE(gameprocess::start(options));

    std::vector<std::string> faults;
    ErrorContainer().clear();
    // A fault does not stop the run here. Its message is collected and checked after each level's
    // shot.
    Trackback::setReporter(
        [&](const std::string& message, const std::string&) { faults.push_back(message); });

    auto& director = platform::Director::getInstance();
    for (int i = 0; i < 3; ++i) {
        director.runFrame(1.0 / 60);
    }
    Helper::cacheResource();
    // An unreadable count becomes 0 and fails the check below; otherwise the loop would run no
    // level and the test would pass.
    int levels = GameSetup::getLevelCount().value_or(0);
    ASSERT_GE(levels, 10);
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Helper::enterGameScene(level);
        auto scene = GameScene::getInstance();
        int frame = 0;
        // The limit of 900 frames at 1/60 second is 15 seconds of game time, so a level that never
        // becomes playable fails instead of hanging the test.
        for (; frame < 900 && scene->getState() != GameScene::STATE_GAMING; ++frame) {
            director.runFrame(1.0 / 60);
        }
        ASSERT_EQ(scene->getState(), GameScene::STATE_GAMING);
        int shotsBefore = scene->getShootCount();
        // Aim straight up from the launcher (window points, y up).
        director.injectTouch(platform::TouchPhase::Began, 135, 300);
        director.runFrame(1.0 / 60);
        director.injectTouch(platform::TouchPhase::Ended, 135, 300);
        bool flew = false;
        for (frame = 0; frame < 900; ++frame) {
            director.runFrame(1.0 / 60);
            // Remembers that the shot was once in flight. Before the launch isShootingNow is false
            // too, so without this the loop could stop on its first frame.
            flew = flew || scene->isShootingNow();
            if (flew && !scene->isShootingNow() && !scene->isRemoveTriggerPending()) {
                break;
            }
        }
        EXPECT_TRUE(flew);
        EXPECT_FALSE(scene->isShootingNow());
        // Only a change in the count is asked for, not its direction.
        EXPECT_NE(scene->getShootCount(), shotsBefore);
        // The list is not emptied between levels, so a fault in level 3 fails the later ones too.
        // The streamed message is evaluated only on failure, so front is not called on an empty
        // list.
        EXPECT_TRUE(faults.empty()) << faults.front();
    }

    gameprocess::stop();
    fs::remove_all(dir);
}

}  // namespace
