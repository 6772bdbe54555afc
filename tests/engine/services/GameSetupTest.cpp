/*
 * Checks how the game's settings are read from a JSON file, cached, typed and kept in range. A
 * test writes a file, points the settings at it with a reset, and then asks for values; until the
 * next reset the answers come from what was read first, even if that was nothing. A reset without
 * a path goes back to setup.json under the data root. The settings, the data root and the search
 * paths are shared by the process, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/services/GameSetup.h"
#include "platform/FileUtils.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

// Saves the data root and search paths of the one FileUtils instance, because some tests replace
// them. All tests save and restore, so none has to know which ones did.
class GameSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = platform::FileUtils::getInstance();
        savedRoot_ = files.getDataRoot();
        savedPaths_ = files.getSearchPaths();
    }
    void TearDown() override {
        auto& files = platform::FileUtils::getInstance();
        files.setDataRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        // Drops the cached settings, which would otherwise still answer from this test's temporary
        // file in the next test.
        GameSetup::resetForTesting();
    }

    TempDir dir;

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(GameSetupTest, ReadsTheFileOnceForEveryRequest) {
    const std::string path = dir.write("setup.json", R"({"LevelCount": 20, "CostCoin": 60})");
    GameSetup::resetForTesting(path);
    EXPECT_EQ(GameSetup::getLevelCount(), 20);

    // The second file changes two values and adds a key. A second read would show up as 99, 1 or a
    // HitWallCount of 2, so the absent count below also proves that the file was not merged in
    // later.
    dir.write("setup.json", R"({"LevelCount": 99, "CostCoin": 1, "HitWallCount": 2})");
    EXPECT_EQ(GameSetup::getLevelCount(), 20);
    EXPECT_EQ(GameSetup::getCostCoin(), 60);
    EXPECT_FALSE(GameSetup::getHitWallCount());

    // Only a reset makes the changed file visible, even though the path is the same.
    GameSetup::resetForTesting(path);
    EXPECT_EQ(GameSetup::getLevelCount(), 99);
}

// A value of the wrong kind is treated like a missing one and is not converted: the text "twenty"
// gives no count, and the number 2 gives no string.
TEST_F(GameSetupTest, MissingKeysAndWrongKindsAreAbsent) {
    GameSetup::resetForTesting(dir.write("setup.json", R"({
        "StarOneLevel": 2, "ParticleFlyTime": 0.6, "LogServer": "127.0.0.1:8091",
        "LevelCount": "twenty", "FullSkillCount": null})"));
    EXPECT_EQ(GameSetup::Get("StarOneLevel"), nlohmann::json(2));
    EXPECT_FALSE(GameSetup::Get("RankInfoListNumber"));
    EXPECT_EQ(GameSetup::GetDouble("ParticleFlyTime"), 0.6);
    EXPECT_EQ(GameSetup::GetString("LogServer"), "127.0.0.1:8091");
    EXPECT_FALSE(GameSetup::GetString("StarOneLevel"));
    EXPECT_FALSE(GameSetup::getLevelCount());
    EXPECT_FALSE(GameSetup::getFullSkillCount());
    // A member that is present but null is still present for Get.
    EXPECT_EQ(GameSetup::Get("FullSkillCount"), nlohmann::json());
}

// A failed read is cached like a good one. Each case asks once, puts a valid file in the same
// place and asks again; a retry would then find 20.
TEST_F(GameSetupTest, MissingOrBrokenFilesGiveNoSettingsAndAreNotRetried) {
    struct Case {
        const char* what;
        const char* content;  // null: no file
    };
    const Case cases[] = {
        {"missing", nullptr}, {"broken", R"({"LevelCount": )"}, {"not an object", "[1, 2, 3]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file(std::string(c.what) + ".json");
        if (c.content != nullptr) {
            dir.write(std::string(c.what) + ".json", c.content);
        }
        // Needed for each case, or the cached result of the case before would answer and this file
        // would never be read.
        GameSetup::resetForTesting(path);
        EXPECT_FALSE(GameSetup::getLevelCount());
        dir.write(std::string(c.what) + ".json", R"({"LevelCount": 20})");
        EXPECT_FALSE(GameSetup::getLevelCount());
    }
}

// Both folders hold a setup.json with a different AppServer, so the value returned tells which one
// was read. Looking the file up through the search paths would give the package's value.
TEST_F(GameSetupTest, ReadsFromTheDataRootNotTheSearchPaths) {
    dir.write("root/setup.json", R"({"AppServer": "127.0.0.1:1"})");
    dir.write("package/setup.json", R"({"AppServer": "evil.example:80"})");
    auto& files = platform::FileUtils::getInstance();
    files.setDataRoot(dir.file("root"));
    files.setSearchPaths({dir.file("package"), ""});
    GameSetup::resetForTesting();
    EXPECT_EQ(GameSetup::GetString("AppServer"), "127.0.0.1:1");
}

// Pins the values in the shipped file, so a deliberate change to one of these settings has to be
// made here too.
TEST_F(GameSetupTest, ShippedFileHoldsEverySetting) {
    platform::FileUtils::getInstance().setDataRoot(HEXPOP_DATA_ROOT);
    GameSetup::resetForTesting();
    EXPECT_EQ(GameSetup::getLevelCount(), 22);
    EXPECT_EQ(GameSetup::getWorldSubMapCount(), 8);
    EXPECT_EQ(GameSetup::getMapAnimationCount(), 20);
    EXPECT_EQ(GameSetup::getShortModeAuxCount(), 12);
    EXPECT_EQ(GameSetup::getHitWallCount(), 2);
    EXPECT_EQ(GameSetup::getFullSkillCount(), 30);
    EXPECT_EQ(GameSetup::getSkillInLevel(), 3);
    EXPECT_EQ(GameSetup::getCostCoin(), 60);
    EXPECT_EQ(GameSetup::getCancelInfectCostCoin(), 40);
    // These are only checked to be present as numbers, so tuning them does not break the test.
    for (const char* key :
         {"ParticleFlyTime", "LoadMoveInSpeed", "LightHeight", "StarOneLevel", "SocialIconNumber",
          "RankInfoListNumber", "RankMoveDistance", "mailContainerNumber", "sendContainerCount"}) {
        EXPECT_TRUE(GameSetup::GetDouble(key)) << key;
    }
    // The shipped settings name no servers; a copied data root sets them.
    for (const char* key : {"StracyServer", "LogServer", "AppServer"}) {
        EXPECT_EQ(GameSetup::GetString(key), "") << key;
    }
    EXPECT_EQ(GameSetup::GetString("AppId"), "27046");
    EXPECT_FALSE(GameSetup::Get("DebugServer"));
}

// The counts that decide how much the game builds are kept in their ranges
// when the file is read (a level count of two billion would log for hours,
// a star count of 2^31 - 1 would fill the memory); other values stay.
TEST_F(GameSetupTest, CountsAreKeptInTheirRanges) {
    std::vector<std::string> lines;
    // Capturing starts before the reset so that the messages written while the file is read are
    // caught.
    support::captureLog(lines);
    GameSetup::resetForTesting(
        dir.write("setup.json",
                  R"({"StarOneLevel": 2147483647, "LevelCount": 2e9, "WorldSubMapCount": 0,
            "MapAnimationCount": -4, "mailContainerNumber": 20, "CostCoin": 5000000})"));
    // Too large drops to the upper limit (2147483647 to 10, 2e9 to 2000) and too small rises to
    // the lower one (0 to 1, -4 to 0). 2e9 is a floating-point number in JSON and still has to be
    // limited as a count.
    EXPECT_EQ(GameSetup::GetInt("StarOneLevel"), 10);
    EXPECT_EQ(GameSetup::getLevelCount(), 2000);
    EXPECT_EQ(GameSetup::getWorldSubMapCount(), 1);
    EXPECT_EQ(GameSetup::getMapAnimationCount(), 0);
    EXPECT_EQ(GameSetup::GetInt("mailContainerNumber"), 20);
    EXPECT_EQ(GameSetup::getCostCoin(), 5000000);  // a price, not a count
    // The log writes into a local vector, so it must be released before the test returns. The
    // checks above are EXPECT, not ASSERT, so a failure cannot skip this line.
    support::releaseLog(lines);
    EXPECT_TRUE(
        support::anyLineHas(lines, "GameSetup: setting StarOneLevel 2147483647 is outside"));
    // One message for each adjusted count: StarOneLevel, LevelCount, WorldSubMapCount and
    // MapAnimationCount. Asking for the values adds no more, and the 20 and the price are not
    // reported.
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("is outside") != std::string::npos; }),
              4);
}

// The shipped counts are inside their ranges.
TEST_F(GameSetupTest, ShippedCountsAreInRange) {
    platform::FileUtils::getInstance().setDataRoot(HEXPOP_DATA_ROOT);
    std::vector<std::string> lines;
    support::captureLog(lines);
    GameSetup::resetForTesting();
    // Walks the range table itself, so a range added later is covered without touching this test.
    // The values are ignored; asking is what gets the file read, and an adjustment would show in
    // the log.
    for (const auto& r : GameSetup::countRanges()) {
        GameSetup::Get(r.key);
    }
    support::releaseLog(lines);
    EXPECT_FALSE(support::anyLineHas(lines, "is outside"));
}

}  // namespace
