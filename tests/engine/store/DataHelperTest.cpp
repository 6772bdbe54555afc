/*
 * Checks DataHelper, the typed getters and setters over the key-value store that UserDefault keeps
 * in one JSON file. Most setters checked here change only memory; the file follows on a flush, on
 * going to the background, or at once for a few setters. The tests therefore look from two sides:
 * through the getters, and through onDisk, which opens the file afresh. Calling
 * UserDefault::resetForTesting drops the values in memory, so the next getter has to load the
 * file, and anything not yet written is lost.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/StoreTestFiles.h"
#include "engine/services/GameSetup.h"
#include "engine/services/Helper.h"
#include "engine/store/DataHelper.h"
#include "engine/store/FileAccesser.h"
#include "engine/store/UserDefault.h"
#include "platform/FileUtils.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

// Each test gets its own writable directory and a store not yet read.
class DataHelperTest : public ::testing::Test {
protected:
    // The old path is saved before it is replaced, and the store is reset last, so that its first
    // read goes to the new directory.
    void SetUp() override {
        auto& files = platform::FileUtils::getInstance();
        savedWritable_ = files.getWritablePath();
        files.setWritablePath(writable.path());
        UserDefault::resetForTesting();
    }
    // The store, the writable path, the game setup and the booster source are shared by the whole
    // process. Each is put back here, or the next test would start with this one's values.
    void TearDown() override {
        UserDefault::resetForTesting();
        platform::FileUtils::getInstance().setWritablePath(savedWritable_);
        GameSetup::resetForTesting();
        DataHelper::setChartboosterEnableLevelSource(nullptr);
    }

    // This must be the name the store itself uses; with another one, the checks that nothing was
    // written would pass without proving anything.
    std::string storePath() const { return writable.file("GameConfig.json"); }
    // What a fresh process would read from the file now.
    json onDisk(const std::string& key) const { return FileAccesser(storePath()).getKeyValue(key); }

    TempDir writable;

private:
    std::string savedWritable_;
};

TEST_F(DataHelperTest, FirstRunDefaults) {
    // The getters return different types, so each result is turned into json to fit one table.
    // Optional values are reduced to whether they are present.
    struct Case {
        const char* what;
        std::function<json()> get;
        json expected;
    };
    // Level 1 starts with 0 stars and the others with -1. The difference matters to getMaxLevel,
    // which counts a level with 0 stars but not one with -1.
    const Case cases[] = {
        {"MusicEnable", [] { return DataHelper::getMusicEnable(); }, true},
        {"SoundEnable", [] { return DataHelper::getSoundEnable(); }, true},
        {"levelstar_1", [] { return DataHelper::getLevelStar(1); }, 0},
        {"levelstar_2", [] { return DataHelper::getLevelStar(2); }, -1},
        {"levelstar_50", [] { return DataHelper::getLevelStar(50); }, -1},
        {"levelscore_1", [] { return DataHelper::getLevelScore(1); }, 0},
        {"coin", [] { return DataHelper::getCoin(); }, 0},
        {"lifecount", [] { return DataHelper::getLifeCount(); }, MAX_LIFE_COUNT},
        {"borntime", [] { return DataHelper::getLastLifeBornTime(); }, -1},
        {"chartbooster_selected_", [] { return DataHelper::isChartboosterSelected("MoreBubble"); },
         false},
        {"chartbooster_count_", [] { return DataHelper::getChartboosterCount("bombBubble"); }, 10},
        {"chartbooster_used_count_",
         [] { return DataHelper::getChartboosterUsedCount("lightBubble"); }, 0},
        {"lasttutorial", [] { return json(DataHelper::getLastCompleteTutorial().has_value()); },
         false},
        {"LogCache", [] { return DataHelper::getCachedLog(); }, json::array()},
        {"MaskScoreisUpdate__",
         [] { return DataHelper::getMaskScoreIsUpdate("MaskScoreisUpdate__3_p1"); }, false},
        {"UpdateMaskScore_", [] { return DataHelper::getUpdateMaskScore(3, "p1"); }, nullptr},
        {"MailInfoList", [] { return json(DataHelper::getMailInfoList().has_value()); }, false},
        {"SendLifeTime_", [] { return DataHelper::getSendLifeTime("p1"); }, -1},
        {"UpdateSendCountTime", [] { return DataHelper::getUpdateSendCountTime(); }, -1},
        {"SendLifeCount", [] { return DataHelper::getSendLifeCount(); }, 0},
        {"searchpath", [] { return json(DataHelper::getSearchPath().has_value()); }, false},
        {"purchasedorder_", [] { return DataHelper::getPurchasedOrder("order-1"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.get(), c.expected);
    }
    // The lifecount case compares the getter with the same constant, so the number itself is
    // pinned here.
    EXPECT_EQ(MAX_LIFE_COUNT, 10);
    EXPECT_FALSE(storetest::exists(storePath()));  // reading writes nothing
}

TEST_F(DataHelperTest, StoredFalseReadsFalseAfterAFreshLoad) {
    // Both switches default to true. A getter that took a stored false for an absent value would
    // return true here.
    DataHelper::setMusicEnable(false);
    DataHelper::setSoundEnable(false);
    DataHelper::setChartboosterSelect("ChangeColor", true);
    DataHelper::setMaskScoreIsUpdate("MaskScoreisUpdate__4_p9", true);
    // The flush has to come before the reset, which drops whatever is only in memory.
    ASSERT_TRUE(DataHelper::flush());
    UserDefault::resetForTesting();

    EXPECT_FALSE(DataHelper::getMusicEnable());
    EXPECT_FALSE(DataHelper::getSoundEnable());
    EXPECT_TRUE(DataHelper::isChartboosterSelected("ChangeColor"));
    EXPECT_TRUE(DataHelper::getMaskScoreIsUpdate("MaskScoreisUpdate__4_p9"));
}

TEST_F(DataHelperTest, ValuesAndTheirKeysRoundTripThroughTheFile) {
    DataHelper::setLevelStar(7, 3);
    DataHelper::setLevelScore(7, 12345);
    // Coins are changed by a difference, not set: 0 + 50 - 20 leaves the 30 expected below.
    DataHelper::changeCoin(50);
    DataHelper::changeCoin(-20);
    DataHelper::setLifeCount(4);
    DataHelper::setLastLifeBornTime(1700000000);
    DataHelper::setChartboosterCount("MoreBubble", 3);
    DataHelper::setChartboosterUsedCount("MoreBubble", 8);
    DataHelper::setLastCompleteTutorial(std::string("tutorial_3"));
    DataHelper::setUpdateMaskScore(2, "p1", json{{"score", 9}});
    DataHelper::setMailInfoList(json::array({json{{"id", 1}}}));
    // A fraction of .5 is exact in binary, so the value can be compared for equality after its
    // trip through the file.
    DataHelper::setSendLifeTime("p2", 1700000123.5);
    DataHelper::setUpdateSendCountTime(1700000000);
    DataHelper::setSendLifeCount(2);
    ASSERT_TRUE(DataHelper::flush());

    // The keys are spelled out because they are the file's format: under a renamed key, values
    // already saved would read as absent.
    const std::pair<const char*, json> stored[] = {
        {"levelstar_7", 3},
        {"levelscore_7", 12345},
        {"coin", 30},
        {"lifecount", 4},
        {"borntime", 1700000000},
        {"chartbooster_count_MoreBubble", 3},
        {"chartbooster_used_count_MoreBubble", 8},
        {"lasttutorial", "tutorial_3"},
        {"UpdateMaskScore_2_p1", json{{"score", 9}}},
        {"MailInfoList", json::array({json{{"id", 1}}})},
        {"SendLifeTime_p2", 1700000123.5},
        {"UpdateSendCountTime", 1700000000},
        {"SendLifeCount", 2},
    };
    for (const auto& [key, value] : stored) {
        SCOPED_TRACE(key);
        EXPECT_EQ(onDisk(key), value);
    }
    // Whole seconds stay integers in the file.
    EXPECT_TRUE(onDisk("borntime").is_number_integer());

    // Now the other direction: with memory dropped, the getters must find the same values in the
    // file.
    UserDefault::resetForTesting();
    EXPECT_EQ(DataHelper::getCoin(), 30);
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), 1700000000);
    EXPECT_EQ(DataHelper::getSendLifeTime("p2"), 1700000123.5);
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), "tutorial_3");

    // Absent forgets.
    DataHelper::setLastCompleteTutorial(std::nullopt);
    DataHelper::setMailInfoList(nullptr);
    ASSERT_TRUE(DataHelper::flush());
    EXPECT_TRUE(onDisk("lasttutorial").is_null());
    EXPECT_TRUE(onDisk("MailInfoList").is_null());
    EXPECT_FALSE(DataHelper::getMailInfoList().has_value());
}

TEST_F(DataHelperTest, OnlyTheMarkedSettersWriteAtOnce) {
    struct Case {
        const char* key;
        std::function<void()> set;
        bool flushes;
    };
    // The last column says whether the setter alone, with no flush after it, must have reached the
    // file.
    const Case cases[] = {
        {"levelstar_3", [] { DataHelper::setLevelStar(3, 2); }, true},
        // The report cache batches its writes itself (ReportCache).
        {"LogCache",
         [] {
             DataHelper::setCachedLog(json::array({json{{"type", "x"}}}));
         },
         false},
        {"searchpath", [] { DataHelper::setSearchPath(std::string("/anywhere/")); }, true},
        {"purchasedorder_o1", [] { DataHelper::setPurchasedOrder("o1", true); }, true},
        {"needconsume_gem",
         [] {
             DataHelper::setNeedConsumeItem("gem", json{{"token", "t"}});
         },
         true},
        {"coin", [] { DataHelper::changeCoin(5); }, false},
        {"MusicEnable", [] { DataHelper::setMusicEnable(false); }, false},
        {"lifecount", [] { DataHelper::setLifeCount(1); }, false},
        {"levelscore_3", [] { DataHelper::setLevelScore(3, 10); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case starts with an empty store and no file. Otherwise a value left in memory by
        // one case could be written by the next, or an old file could be read as a fresh write.
        UserDefault::resetForTesting();
        std::filesystem::remove(storePath());
        c.set();
        // A null from the file means the key was not written, so every setter in the table stores
        // something other than null.
        EXPECT_EQ(!onDisk(c.key).is_null(), c.flushes);
    }
}

TEST_F(DataHelperTest, GoingToTheBackgroundSavesTheData) {
    DataHelper::changeCoin(77);
    // Shows that the coins are still only in memory, so the write seen below comes from
    // enterBackground.
    EXPECT_TRUE(onDisk("coin").is_null());
    Helper::enterBackground();
    EXPECT_EQ(onDisk("coin"), 77);
}

TEST_F(DataHelperTest, MaxLevelCountsDownFromTheLevelCount) {
    // The level count is lowered to 5, which puts level 9 out of range further down.
    GameSetup::resetForTesting(writable.write("setup.json", R"({"LevelCount": 5})"));
    EXPECT_EQ(DataHelper::getMaxLevel(), 1);
    // Zero stars are enough: the search goes down from 5, passes 5 and 4 at their default of -1
    // and stops at 3.
    DataHelper::setLevelStar(3, 0);
    EXPECT_EQ(DataHelper::getMaxLevel(), 3);
    DataHelper::setLevelStar(9, 2);  // beyond the level count
    EXPECT_EQ(DataHelper::getMaxLevel(), 3);
    // Level 1 defaults to 0, so it has to be set to -1 explicitly before no level counts; the
    // result is then -1, not 0.
    DataHelper::setLevelStar(1, -1);
    DataHelper::setLevelStar(3, -1);
    EXPECT_EQ(DataHelper::getMaxLevel(), -1);
}

TEST_F(DataHelperTest, ValuesOfTheWrongKindReadAsTheDefault) {
    // The file is written before any getter runs. SetUp left the store unread, so the first getter
    // below loads this text.
    storetest::writeEncrypted(
        storePath(),
        R"({"coin": "many", "MusicEnable": 0, "lifecount": 3.0, "LogCache": {"a": 1},
            "searchpath": 12, "lasttutorial": [1], "levelstar_1": 1e30})");
    EXPECT_EQ(DataHelper::getCoin(), 0);
    // The number 0 is not a boolean, so the default true applies; it is not taken as false.
    EXPECT_TRUE(DataHelper::getMusicEnable());
    // A real number with a whole value is accepted as an integer: 3.0 reads as 3.
    EXPECT_EQ(DataHelper::getLifeCount(), 3);
    EXPECT_EQ(DataHelper::getCachedLog(), json::array());
    EXPECT_FALSE(DataHelper::getSearchPath().has_value());
    EXPECT_FALSE(DataHelper::getLastCompleteTutorial().has_value());
    // A value of 1e30 fits no integer type, and converting it directly would be undefined
    // behaviour in C++, so the default 0 is returned.
    EXPECT_EQ(DataHelper::getLevelStar(1), 0);
}

TEST_F(DataHelperTest, SearchPathMustLieInsideTheWritableDirectory) {
    TempDir elsewhere;
    const std::string root = platform::FileUtils::getInstance().getWritablePath();
    // This directory has to exist for the path that climbs out of it again; notyetmade is left out
    // to show that a directory may be remembered before it is created.
    std::filesystem::create_directories(root + "abc123");
    std::filesystem::create_symlink(elsewhere.path(), root + "link");

    struct Case {
        std::string dir;
        bool accepted;
    };
    // Comparing the start of the text is not enough: "abc123/../../" and "link/" both begin with
    // the root, yet the first climbs above it and the second leads to another directory. The root
    // itself is refused too, so a path must lie strictly below it.
    const Case cases[] = {
        {root + "abc123/", true},        {root + "notyetmade/", true},
        {elsewhere.path() + "/", false}, {root + "../", false},
        {root + "abc123/../../", false}, {root, false},
        {root + "link/", false},  // a link that leads out
        {"relative/dir/", false},        {"/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        DataHelper::setSearchPath(c.dir);
        // The setter reports nothing, so a refusal shows only as an absent value here.
        auto got = DataHelper::getSearchPath();
        EXPECT_EQ(got.has_value(), c.accepted);
        if (c.accepted) {
            // The text comes back as it was given, with its closing slash, not as a resolved path.
            EXPECT_EQ(*got, c.dir);  // returned as remembered
        }
    }
    DataHelper::setSearchPath(std::nullopt);
    EXPECT_FALSE(DataHelper::getSearchPath().has_value());
    // No flush is needed before looking at the file, since this setter writes at once, also when
    // it forgets.
    EXPECT_TRUE(onDisk("searchpath").is_null());
}

TEST_F(DataHelperTest, PurchasesAreRememberedAndForgotten) {
    DataHelper::setPurchasedOrder("A-1", true);
    DataHelper::setNeedConsumeItem("coins100", json{{"orderId", "A-1"}});
    // There is deliberately no flush before the reset: a purchase must survive the process ending
    // right after the setter returns.
    UserDefault::resetForTesting();
    EXPECT_TRUE(DataHelper::getPurchasedOrder("A-1"));
    EXPECT_FALSE(DataHelper::getPurchasedOrder("A-2"));
    EXPECT_EQ(onDisk("needconsume_coins100"), (json{{"orderId", "A-1"}}));
    // A null item removes the pending entry, again straight in the file.
    DataHelper::setNeedConsumeItem("coins100", nullptr);
    EXPECT_TRUE(onDisk("needconsume_coins100").is_null());
}

TEST_F(DataHelperTest, BoosterAvailabilityComesFromTheCatalogue) {
    // With no source installed, no enabling level is known and the booster counts as not
    // available, even at level 20.
    EXPECT_FALSE(DataHelper::isChartboosterEnabled("MoreBubble", 20));
    // The source answers with the level at which a booster becomes available, or nullopt for a
    // name it does not know.
    DataHelper::setChartboosterEnableLevelSource([](const std::string& name) -> std::optional<int> {
        if (name == "MoreBubble") {
            return 5;
        }
        return std::nullopt;
    });
    EXPECT_FALSE(DataHelper::isChartboosterEnabled("MoreBubble", 4));
    // The enabling level itself is included: 4 is too low, 5 is enough.
    EXPECT_TRUE(DataHelper::isChartboosterEnabled("MoreBubble", 5));
    // An unknown name stays unavailable however high the level is.
    EXPECT_FALSE(DataHelper::isChartboosterEnabled("unknown", 99));
}

}  // namespace
