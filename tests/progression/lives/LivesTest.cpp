// Lives: regeneration over wall-clock time with a clock the test sets, the
// countdown, the cap of regeneration at MAX_LIFE_COUNT and the floor at 0.

#include "progression/MapSceneFixture.h"

#include "engine/widgets/StrokeTTFFont.h"
#include "level/LevelLives.h"

namespace {

using maptest::MapSceneFixture;

class LivesTest : public MapSceneFixture {
protected:
    // A counter without its layout: it counts and keeps its texts.
    LifeBar::Ptr bar() {
        if (!lifebar) {
            lifebar = LifeBar::create();
        }
        return lifebar;
    }
    void TearDown() override {
        lifebar.reset();
        MapSceneFixture::TearDown();
    }
    LifeBar::Ptr lifebar;
};

struct TickCase {
    const char* what;
    int lives;
    std::optional<long long> bornAgo;  // absent: nothing counting (-1)
    int livesAfter;
    std::optional<long long> bornAgoAfter;
    bool countdown;
    const char* shows;  // the countdown's text when shown
};

TEST_F(LivesTest, OneTickAddsTheLivesDueAndShowsWhatIsLeftOfThePeriod) {
    const TickCase cases[] = {
        {"first run", 10, {}, 10, {}, false, ""},
        {"one due, capped at the maximum", 9, 1250, 10, {}, false, ""},
        {"two due, the run part counts on", 7, 1250, 9, 50, true, "09:10"},
        {"nothing due yet", 8, 599, 8, 599, true, "00:01"},
        {"a fresh period", 8, {}, 8, 0, true, "10:00"},
        {"clock set back", 5, -5, 5, -5, true, "00:05"},
        {"empty, long closed", 0, 3 * 600 + 30, 3, 30, true, "09:30"},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.what);
        lifebar.reset();
        DataHelper::setLifeCount(c.lives);
        DataHelper::setLastLifeBornTime(c.bornAgo ? static_cast<double>(now - *c.bornAgo) : -1);
        bar()->updateLifeTimer();
        EXPECT_EQ(DataHelper::getLifeCount(), c.livesAfter);
        EXPECT_EQ(bar()->lifeNumber(), c.livesAfter);
        EXPECT_EQ(DataHelper::getLastLifeBornTime(),
                  c.bornAgoAfter ? static_cast<double>(now - *c.bornAgoAfter) : -1.0);
        EXPECT_EQ(bar()->isStatusShown(), c.countdown);
        EXPECT_EQ(bar()->isTimerRunning(), c.livesAfter < LifeBar::MAX_LIFE_COUNT);
        if (c.countdown) {
            EXPECT_EQ(bar()->statusText(), c.shows);
        }
    }
}

TEST_F(LivesTest, TheTimerBearsALifePerPeriodUntilFull) {
    DataHelper::setLifeCount(8);
    bar()->updateLifeTimer();
    ASSERT_TRUE(bar()->isTimerRunning());
    now += 600;
    frames(65);
    EXPECT_EQ(DataHelper::getLifeCount(), 9);
    EXPECT_EQ(bar()->statusText(), "10:00");
    now += 600;
    frames(65);
    EXPECT_EQ(DataHelper::getLifeCount(), 10);
    EXPECT_FALSE(bar()->isTimerRunning());
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), -1.0);
    // Stopped: more time adds nothing beyond the maximum.
    now += 6000;
    frames(65);
    EXPECT_EQ(DataHelper::getLifeCount(), 10);
}

TEST_F(LivesTest, ChangesKeepTheCountAtZeroOrMoreWithoutAnUpperLimit) {
    DataHelper::setLifeCount(0);
    bar()->changeLife(-1);
    EXPECT_EQ(DataHelper::getLifeCount(), 0);

    // Full, then a mail: 11 without a countdown; failing gives 10, still none.
    lifebar.reset();
    DataHelper::setLifeCount(10);
    DataHelper::setLastLifeBornTime(-1);
    bar()->changeLife(1);
    EXPECT_EQ(DataHelper::getLifeCount(), 11);
    EXPECT_FALSE(bar()->isStatusShown());
    bar()->changeLife(-1);
    EXPECT_EQ(DataHelper::getLifeCount(), 10);
    EXPECT_FALSE(bar()->isStatusShown());
    EXPECT_FALSE(bar()->isTimerRunning());
}

TEST_F(LivesTest, LosingALifeAtFullStartsAFreshPeriod) {
    DataHelper::setLifeCount(10);
    bar()->changeLife(-1);
    EXPECT_EQ(DataHelper::getLifeCount(), 9);
    EXPECT_TRUE(bar()->isTimerRunning());
    EXPECT_TRUE(bar()->isStatusShown());
    EXPECT_EQ(bar()->statusText(), "10:00");
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), static_cast<double>(now));
}

TEST_F(LivesTest, AChangeIsWrittenToTheFileAtOnceAndARefreshIsNot) {
    // Held in memory only: a refresh (no change) leaves the file alone.
    DataHelper::setLifeCount(5);
    bar()->changeLife(0);
    lifebar.reset();
    UserDefault::resetForTesting(dir.path() + "/");
    EXPECT_EQ(DataHelper::getLifeCount(), 10);

    DataHelper::setLifeCount(10);
    bar()->changeLife(-1);
    // A fresh store reads what the file holds.
    UserDefault::resetForTesting(dir.path() + "/");
    EXPECT_EQ(DataHelper::getLifeCount(), 9);
}

TEST_F(LivesTest, TheBirthTimeIsSavedWithTheLivesItGrants) {
    struct Case {
        const char* what;
        int lives;
        int livesAfter;
        std::optional<long long> bornAgoAfter;  // absent: nothing counting
    };
    const Case cases[] = {
        {"two of three periods granted", 7, 9, 50},
        {"capped at the maximum", 9, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataHelper::setLifeCount(c.lives);
        DataHelper::setLastLifeBornTime(static_cast<double>(now - 1250));
        DataHelper::flush();
        bar()->updateLifeTimer();
        // The process ends right after the tick: a restart reads the file.
        lifebar.reset();
        UserDefault::resetForTesting(dir.path() + "/");
        EXPECT_EQ(DataHelper::getLifeCount(), c.livesAfter);
        EXPECT_EQ(DataHelper::getLastLifeBornTime(),
                  c.bornAgoAfter ? static_cast<double>(now - *c.bornAgoAfter) : -1.0);
        // Started again at the same moment, nothing more is due.
        bar()->updateLifeTimer();
        EXPECT_EQ(DataHelper::getLifeCount(), c.livesAfter);
        lifebar.reset();
    }
}

TEST_F(LivesTest, TheLevelsLivesGoThroughTheMapsCounter) {
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->lifebar, nullptr);
    EXPECT_FALSE(map->lifebar->isTimerRunning());
    LevelLives::changeLife(-1);
    EXPECT_EQ(LevelLives::getLifeCount(), 9);
    EXPECT_EQ(map->lifebar->lifeNumber(), 9);
    EXPECT_TRUE(map->lifebar->isTimerRunning());
    EXPECT_TRUE(map->lifebar->isStatusShown());
    // The counter's label shows the count.
    auto* label = StrokeTTFFont::from(ObjectCreator::getObjectByName("MapLifeCountLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "9");
}

}  // namespace
