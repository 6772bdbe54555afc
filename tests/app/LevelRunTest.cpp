// A level played from start to end by the game process itself: --level 1
// with a replay of touches and a fixed seed, in a temporary working
// directory, then the record line and the saved data read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ReplayScript.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"

namespace fs = std::filesystem;

namespace {

using replayscript::Shot;

class LevelRun : public ::testing::Test {
protected:
    void SetUp() override { dir = replayscript::freshRunDir("levelrun"); }
    void TearDown() override {
        UserDefault::resetForTesting();
        fs::remove_all(dir);
    }

    // One touch per shot, 2 s apart from 3 s on (after the go banner).
    void writeReplay(const std::vector<Shot>& shots) {
        replayscript::writeReplay(dir / "replay.json", shots);
    }

    int runLevel(int frames, const std::string& extra = "") {
        std::string cmd = "cd " + dir.string() +
                          " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + HEXPOP_BINARY +
                          " --headless --fixed-step --seed 7 --window 540x960 --level 1 --frames " +
                          std::to_string(frames) + " --writable-dir " + (dir / "w").string() +
                          " --replay " + (dir / "replay.json").string() + " --offline " + extra +
                          " > " + (dir / "out.txt").string() + " 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string record() const {
        std::ifstream in(dir / "levelrecord.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The run's saved data, read through the engine's store.
    void openStore() { UserDefault::resetForTesting((dir / "w").string() + "/"); }

    fs::path dir;
};

TEST_F(LevelRun, WonLevelAppendsItsRecordAndSavesStarsScoreCoinsAndTheNextLevel) {
    writeReplay({{40, 290}, {300, 240}});
    ASSERT_EQ(runLevel(720), 0);
    const std::string line = record();
    std::smatch m;
    const std::regex form(
        "level:1, bubble count:(\\d+),remain bullet:(\\d+),star:(\\d),score:(\\d+), totoal "
        "score:(\\d+)\n");
    ASSERT_TRUE(std::regex_match(line, m, form)) << line;
    const int remain = std::stoi(m[2]);
    const int star = std::stoi(m[3]);
    const int score = std::stoi(m[4]);
    EXPECT_GT(std::stoi(m[1]), 0);
    EXPECT_LT(remain, 20);
    EXPECT_EQ(m[4], m[5]);
    EXPECT_GE(star, 1);

    openStore();
    EXPECT_EQ(DataHelper::getLevelStar(1), star);
    EXPECT_EQ(DataHelper::getLevelScore(1), score);
    EXPECT_EQ(DataHelper::getCoin(), score / 10);
    EXPECT_EQ(DataHelper::getLevelStar(2), 0);
    EXPECT_EQ(UserDefault::getKeyValue(DataHelper::kCurrentLevelKey), 2);
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT);
}

TEST_F(LevelRun, TheSameReplayAndSeedGiveTheSameRecord) {
    writeReplay({{40, 290}, {300, 240}});
    ASSERT_EQ(runLevel(720), 0);
    const std::string first = record();
    fs::remove(dir / "levelrecord.txt");
    fs::remove_all(dir / "w");
    ASSERT_EQ(runLevel(720), 0);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(record(), first);
}

TEST_F(LevelRun, RunningOutOfShotsLosesALifeAndSavesNoResult) {
    // A data root whose level 1 has a single shot.
    const fs::path root = dir / "res";
    fs::copy(HEXPOP_DATA_ROOT, root, fs::copy_options::recursive);
    nlohmann::json config;
    std::ifstream(root / "data" / "levelconfig.json") >> config;
    config[0]["bc"] = 1;
    std::ofstream(root / "data" / "levelconfig.json", std::ios::trunc) << config.dump();
    // One shot into the middle of the board: it does not reach the goal. The
    // extra-shots offer then waits for the player, who closes it.
    writeReplay({{300, 240}});
    nlohmann::json replay;
    std::ifstream(dir / "replay.json") >> replay;
    replay.push_back({{"t", 5.5}, {"phase", "began"}, {"x", 445}, {"y", 315}});
    replay.push_back({{"t", 5.55}, {"phase", "ended"}, {"x", 445}, {"y", 315}});
    std::ofstream(dir / "replay.json", std::ios::trunc) << replay.dump();
    ASSERT_EQ(runLevel(600, "--data-root " + root.string()), 0);
    EXPECT_EQ(record(), "");
    std::ifstream out(dir / "out.txt");
    std::stringstream log;
    log << out.rdbuf();
    EXPECT_NE(log.str().find("OverDialog: level 1 failed"), std::string::npos);

    openStore();
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    EXPECT_EQ(DataHelper::getLevelStar(1), 0);
    EXPECT_EQ(DataHelper::getLevelScore(1), 0);
    EXPECT_EQ(DataHelper::getCoin(), 0);
    EXPECT_EQ(DataHelper::getLevelStar(2), -1);
}

}  // namespace
