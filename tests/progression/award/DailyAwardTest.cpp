// The daily award: the rule that makes it due, and the pad on the map that
// pays the day's coins and saves the record.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/widgets/StrokeTTFFont.h"
#include "progression/MapSceneFixture.h"
#include "progression/award/DailyAwardPad.h"
#include "progression/award/DailyAwardRule.h"

namespace {

using maptest::json;
using maptest::kAwardClock;
using maptest::MapSceneFixture;

// The rule's own interval, in seconds as the table's 3600 for an hour shows, so the cases follow
// the constant if it changes.
constexpr double kDay = DailyAwardRule::DailyAwardTimeInterval;

// One row of the rule's table: the saved state on the left, the offer expected from it on the
// right.
struct RuleCase {
    const char* what;
    std::optional<int> savedDay;
    std::optional<double> sinceCollection;  // absent: nothing collected yet
    bool due;
    int day;
    // Expected only when a run is broken by a skipped day. A saved day outside 1 to 7 also falls
    // back to day 1, but without this flag.
    bool resetToFirst;
};

TEST(DailyAwardRuleTest, DueDayByTheClock) {
    const double now = kAwardClock;
    // Both limits belong to the earlier state: exactly kDay is not yet due, and exactly 2 * kDay
    // still keeps day 3. One second more gives day 3 as due in the first case, and day 1 with a
    // reset in the second.
    const RuleCase cases[] = {
        {"first run ever", std::nullopt, std::nullopt, true, 1, false},
        {"first day saved, nothing collected", 1, std::nullopt, true, 1, false},
        {"same day", 3, 3600, false, 3, false},
        {"exactly one day", 3, kDay, false, 3, false},
        {"next day", 3, kDay + 1, true, 3, false},
        {"exactly two days", 3, 2 * kDay, true, 3, false},
        {"a skipped day", 3, 2 * kDay + 1, true, 1, true},
        {"a skipped week", 6, 8 * kDay, true, 1, true},
        {"clock set back an hour", 3, -3600, false, 3, false},
        {"clock set back two days", 3, -2 * kDay, false, 3, false},
        {"saved day beyond the run", 9, kDay + 1, true, 1, false},
        {"saved day below the run", 0, kDay + 1, true, 1, false},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<double> saved;
        if (c.sinceCollection) {
            // Turns the age into a moment on the clock. A negative age lies in the future: -3600
            // gives now + 3600, as after the clock was set back an hour. Without an age, saved
            // stays empty.
            saved = now - *c.sinceCollection;
        }
        const DailyAwardRule::Offer offer = DailyAwardRule::decide(c.savedDay, saved, now, 7);
        EXPECT_EQ(offer.due, c.due);
        EXPECT_EQ(offer.day, c.day);
        EXPECT_EQ(offer.resetToFirst, c.resetToFirst);
    }
}

// The step taken after collecting: 6 leads to 7, 7 wraps to 1, and a missing, zero or negative day
// starts at 1.
TEST(DailyAwardRuleTest, TheRunWalksUpToSevenAndBack) {
    EXPECT_EQ(DailyAwardRule::nextDay(std::nullopt, 7), 1);
    EXPECT_EQ(DailyAwardRule::nextDay(0, 7), 1);
    EXPECT_EQ(DailyAwardRule::nextDay(1, 7), 2);
    EXPECT_EQ(DailyAwardRule::nextDay(6, 7), 7);
    EXPECT_EQ(DailyAwardRule::nextDay(7, 7), 1);
    EXPECT_EQ(DailyAwardRule::nextDay(-4, 7), 1);
}

class DailyAwardTest : public MapSceneFixture {
protected:
    static void saveRecord(const json& record) {
        // The store holds the record as JSON text, not as an object, so savedRecord has to parse
        // it again.
        UserDefault::setKeyValue(DailyAwardPad::kStoreKey, record.dump());
    }
    static void forgetRecord() { UserDefault::setKeyValue(DailyAwardPad::kStoreKey, nullptr); }
    static json savedRecord() {
        const json text = UserDefault::getKeyValue(DailyAwardPad::kStoreKey);
        // Without stored text this gives a null json, which equals none of the expected records,
        // instead of a parse error.
        return text.is_string() ? json::parse(text.get<std::string>()) : json();
    }
    // The record as written to the file, read back by a fresh store.
    json flushedRecord() {
        // From here on the whole store comes from the file, so coins read after this call are the
        // written ones too.
        UserDefault::resetForTesting(dir.path() + "/");
        return savedRecord();
    }
    // Looked up on each call, since some tests purge the map and build a new one with a new pad.
    std::shared_ptr<DailyAwardPad> pad() { return MapScene::getInstance()->dailyAwardPad; }
    // The tile the frame of the day due stands on (1 to 7; 0 for none).
    int framedDay() {
        // The frame is one named node, so its parent tells the day: a visible frame on items[3]
        // means day 4. A hidden frame counts as none.
        platform::Node::Ptr frame = ObjectCreator::getObjectByName("rewardDay");
        const auto& items = pad()->items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (frame && frame->getParent() == items[i].get() && frame->isVisible()) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }
    void tapReceive() {
        frames(60);  // the pad's entry
        platform::Node::Ptr receive = ObjectCreator::getObjectByName("Receive");
        // A failed ASSERT leaves only this helper; the calling test runs on and fails at its own
        // checks.
        ASSERT_TRUE(receive);
        tap(centreOf(*receive));
        frames(60);  // the pad's exit
    }
};

TEST_F(DailyAwardTest, FirstEntryOffersDayOneAndReceivePaysAndSaves) {
    forgetRecord();
    // changeCoin takes a difference, so this brings the balance to exactly 100 whatever it was;
    // day one's 500 then makes 600.
    DataHelper::changeCoin(100 - DataHelper::getCoin());
    enterMap();
    ASSERT_TRUE(pad()->hasData());
    EXPECT_TRUE(pad()->isShow());
    EXPECT_TRUE(ShieldLayer::isShown());
    EXPECT_EQ(framedDay(), 1);
    // The offer alone already saves the day, but no currentTime: that is added by collecting.
    EXPECT_EQ(savedRecord(), json({{"day", 1}}));
    // Collecting is the only way out: the back key stays on the map.
    MapScene::getInstance()->onBackKeyClicked();
    frames(2);
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), MapScene::getScene());

    tapReceive();
    EXPECT_FALSE(pad()->isShow());
    EXPECT_FALSE(ShieldLayer::isShown());
    EXPECT_EQ(DataHelper::getCoin(), 600);
    auto* coins = StrokeTTFFont::from(ObjectCreator::getObjectByName("MapCoinLabel"));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getString(), "600");
    const json expected = {{"day", 2}, {"currentTime", kAwardClock}};
    EXPECT_EQ(flushedRecord(), expected);
    EXPECT_EQ(DataHelper::getCoin(), 600);  // the flush wrote the coins too
}

TEST_F(DailyAwardTest, EachDayPaysItsCoinsAndTheRunWrapsAfterDaySeven) {
    struct Case {
        int day;
        int coins;
        int next;
    };
    enterMap();
    // The record is written after the map was entered, so the payout must follow the record at the
    // time of the call, not the day the pad opened with. Coins add up over the rounds, hence the
    // difference to before.
    for (const Case& c : {Case{1, 500, 2}, Case{4, 1500, 5}, Case{6, 2500, 7}, Case{7, 5000, 1}}) {
        SCOPED_TRACE(c.day);
        saveRecord({{"day", c.day}, {"currentTime", kAwardClock - kDay - 1}});
        const int before = DataHelper::getCoin();
        pad()->getAward();
        EXPECT_EQ(DataHelper::getCoin() - before, c.coins);
        EXPECT_EQ(flushedRecord(), json({{"day", c.next}, {"currentTime", kAwardClock}}));
    }
}

TEST_F(DailyAwardTest, TheDayDueIsFramedAndTheDaysBeforeAreStamped) {
    // One second past a day is inside the due window, so day 4 is offered unchanged.
    saveRecord({{"day", 4}, {"currentTime", kAwardClock - kDay - 1}});
    enterMap();
    ASSERT_TRUE(pad()->isShow());
    EXPECT_EQ(framedDay(), 4);
    const auto& items = pad()->items();
    ASSERT_EQ(items.size(), 7u);
    // A collected tile carries the dark pad and the stamp besides its picture,
    // caption and amount.
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        int stamps = 0;
        for (const auto& child : items[static_cast<std::size_t>(day - 1)]->getChildren()) {
            auto* label = StrokeTTFFont::from(child);
            if (label && child->isVisible() && label->getString() == "Received") {
                ++stamps;
            }
        }
        // With day 4 due, tiles 1 to 3 carry one stamp each and tiles 4 to 7 none.
        EXPECT_EQ(stamps, day < 4 ? 1 : 0);
    }
}

TEST_F(DailyAwardTest, OfferedOnlyWhenDueAndNeverOverTheLevelStartDialog) {
    struct Case {
        const char* what;
        double since;
        bool withStartDialog;
        bool shown;
        int framed;
        int savedDay;
    };
    // All rows start from day 3. In the last one five days have passed, which would reset the run
    // to day 1; the saved 3 shows that the start dialog leaves the record untouched as well as the
    // pad hidden.
    const Case cases[] = {
        {"same day", 3600, false, false, 0, 3},
        {"next day", kDay + 1, false, true, 3, 3},
        {"a skipped day", 2 * kDay + 1, false, true, 1, 1},
        {"clock set back", -kDay, false, false, 0, 3},
        {"level start dialog opening", 5 * kDay, true, false, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saveRecord({{"day", 3}, {"currentTime", kAwardClock - c.since}});
        MapScene::purge();
        // A round that showed the pad ends without collecting, so its shield could still be up.
        ShieldLayer::removeShieldLayer();
        // Made before the entry, so that playNewLevel can ask for the start dialog before the map
        // comes to the front.
        MapScene::create();
        if (c.withStartDialog) {
            MapScene::getInstance()->playNewLevel(1);
        }
        enterMap();
        EXPECT_EQ(pad()->isShow(), c.shown);
        if (c.shown) {
            EXPECT_EQ(framedDay(), c.framed);
        }
        EXPECT_EQ(savedRecord()["day"], c.savedDay);
        Helper::enterStartScene();
        frames(2);
    }
}

TEST_F(DailyAwardTest, ABrokenDataFileIsLoggedAndGivesNoAward) {
    // Three ways to be broken: text cut off in the middle, a well-formed list with a single sparse
    // entry, and an object in place of the list.
    for (const char* content : {"[{\"des\": \"Day 1\"",
                                "[{\"des\": \"Day 1\", \"res\": \"coin.png\"}]", "{\"des\": 1}"}) {
        SCOPED_TRACE(content);
        dir.write("dailyAward.json", content);
        // Without a record day 1 would be due, so a missing award can only come from the data
        // file.
        forgetRecord();
        // Otherwise the message of the previous round would satisfy the check below.
        logs.clear();
        MapScene::purge();
        const int before = DataHelper::getCoin();
        enterMap();
        EXPECT_TRUE(logged("dailyAward.json")) << content;
        EXPECT_FALSE(pad()->hasData());
        EXPECT_FALSE(pad()->isShow());
        EXPECT_FALSE(ShieldLayer::isShown());
        EXPECT_EQ(DataHelper::getCoin(), before);
        Helper::enterStartScene();
        frames(2);
    }
}

TEST_F(DailyAwardTest, AnUndecodableSavedRecordStartsTheRunAfresh) {
    // This is still a string, so it gets as far as decoding, unlike the null of forgetRecord.
    UserDefault::setKeyValue(DailyAwardPad::kStoreKey, "{not json");
    enterMap();
    EXPECT_TRUE(logged("award record"));
    EXPECT_TRUE(pad()->isShow());
    EXPECT_EQ(framedDay(), 1);
    EXPECT_EQ(savedRecord(), json({{"day", 1}}));
}

}  // namespace
