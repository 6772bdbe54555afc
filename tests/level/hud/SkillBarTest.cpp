// The skill bar: stages, charge from removals through flying trails, the
// full state and the skill button, the end-of-level bonus, the idle bar
// below "SkillInLevel".

#include <gtest/gtest.h>

#include "level/BarsFixture.h"
#include "level/hud/EnegryParticlePool.h"
#include "level/hud/ScoreBar.h"
#include "level/hud/SkillBar.h"

namespace {

using barstest::json;

// The boundaries belong to the higher stage: above 0 and below 40 is stage 1, and from there a new
// stage starts at 40, 60, 80 and 100. Stage 1 spans 40 points, so 19.9 and 39.9 give the same
// result, and a negative percentage counts as empty.
TEST(SkillBarStageTest, StageForEachPercentage) {
    struct Case {
        double percent;
        int stage;
    };
    const Case cases[] = {{0, 0},  {-5, 0}, {0.1, 1},  {19.9, 1}, {39.9, 1}, {40, 2},
                          {59, 2}, {60, 3}, {79.9, 3}, {80, 4},   {99.9, 4}, {100, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(SkillBar::stageForPercent(c.percent), c.stage) << c.percent << "%";
    }
}

// A count above the capacity is held at 100, so 130 of 100 does not read as 130 percent. A
// capacity of 0 gives 0 instead of a division by zero.
TEST(SkillBarStageTest, PercentFromCount) {
    EXPECT_DOUBLE_EQ(SkillBar::percentForCount(45, 100), 45);
    EXPECT_DOUBLE_EQ(SkillBar::percentForCount(1, 100), 1);
    EXPECT_DOUBLE_EQ(SkillBar::percentForCount(130, 100), 100);
    EXPECT_DOUBLE_EQ(SkillBar::percentForCount(5, 0), 0);
}

class SkillBarTest : public barstest::BarsFixture {
protected:
    // The order matters: the settings are written before they are reloaded, and the layout and the
    // pool of three particles exist before the bar is made and charged. The last step enters level
    // 5, above the SkillInLevel of 3, so every test here starts with an active, empty bar.
    void SetUp() override {
        BarsFixture::SetUp();
        writeSettings(
            json::object({{"FullSkillCount", 100}, {"SkillInLevel", 3}, {"ParticleFlyTime", 0.6}}));
        SkillBar::reloadSettings();
        loadLayout();
        EnegryParticlePool::create(3);
        score = ScoreBar::create({1000, 2000, 3000});
        bar = SkillBar::create(layer, score);
        // Both hooks capture the fixture, so a test can flip canUse after the bar is made and the
        // next press sees the new value. The second hook counts how often a skill bullet was asked
        // for.
        bar->setHooks({[this] { return canUse; }, [this] { ++skillsLoaded; }});
        bar->reset(5);
    }
    // The pool is a static instance and the settings are static to SkillBar, so both are dropped
    // here; otherwise the next test would start with this one's particles and numbers. The bar
    // goes first, while the pool still exists.
    void TearDown() override {
        bar.reset();
        score.reset();
        EnegryParticlePool::instance.reset();
        SkillBar::reloadSettings();
        BarsFixture::TearDown();
    }
    // Particles of the pool now in the scene.
    static std::size_t flying() {
        // A particle counts as flying until it is handed back, which is later than its arrival at
        // the bar because its emission has to end first.
        auto& pool = EnegryParticlePool::instance;
        return pool->madeCount() - pool->available();
    }
    void charge(int count, bool complete = false) {
        bar->particlebulletshoot({300, 900}, std::string("20000000.png"), count, complete);
    }

    ScoreBar::Ptr score;
    SkillBar::Ptr bar;
    bool canUse = true;
    int skillsLoaded = 0;
};

// The count rises at the shot, but the picture waits for the flight of 0.6 s: at 0.55 s the stage
// is still 0, at 0.65 s it is 2, since 45 percent lies between 40 and 60.
TEST_F(SkillBarTest, ATrailCarriesTheChargeToTheBar) {
    charge(45);
    EXPECT_EQ(bar->getCurrentCount(), 45);
    EXPECT_EQ(flying(), 1u);
    EXPECT_EQ(bar->shownStage(), 0) << "the stage changes when the trail arrives";
    seconds(0.55);
    EXPECT_EQ(bar->shownStage(), 0);
    seconds(0.1);
    EXPECT_EQ(bar->shownStage(), 2);
    EXPECT_DOUBLE_EQ(bar->getCurrentPercent(), 45);
    // The trail ends its emission and goes back to the pool.
    seconds(1.5);
    EXPECT_EQ(flying(), 0u);
    EXPECT_EQ(EnegryParticlePool::instance->available(), 3u);
}

// 90 + 15 gives 105: the count is not cut to the capacity, but once it is reached the later 20 and
// 3 are dropped. The closing trail leaves after one second and the last check comes 0.7 s later,
// just past its 0.6 s flight. Until then skillbarWillFull is true while isFull is still false.
TEST_F(SkillBarTest, ReachingTheCapacitySendsOneTrailAndTakesNoMore) {
    charge(90);
    seconds(1);
    charge(15);
    EXPECT_TRUE(bar->skillbarWillFull());
    EXPECT_FALSE(bar->isFull());
    seconds(0.1);
    charge(20);
    charge(3);
    EXPECT_EQ(bar->getCurrentCount(), 105);
    seconds(0.6);
    EXPECT_TRUE(bar->isFull());
    EXPECT_EQ(bar->shownStage(), 5);
    EXPECT_TRUE(bar->fullSprite()->isVisible());
    seconds(2);
    EXPECT_EQ(flying(), 0u);
}

// With the complete flag the filling charge skips the flight, so the bar is full in the same call
// and no particle leaves the pool. Other tests use this as a quick way to a full bar.
TEST_F(SkillBarTest, ReachingTheCapacityAsTheLevelCompletesFillsAtOnce) {
    charge(100, true);
    EXPECT_TRUE(bar->isFull());
    EXPECT_EQ(bar->shownStage(), 5);
    EXPECT_EQ(flying(), 0u);
    // A charge that completes the level without filling still flies.
    bar->reset(5);
    charge(10, true);
    EXPECT_EQ(flying(), 1u);
}

TEST_F(SkillBarTest, TheSkillButtonLoadsTheSkillBulletOnlyWhenFullAndAllowed) {
    std::vector<EventArgs> clicks;
    EventCenter::registerHandler("ClickButton", "test",
                                 [&clicks](const EventCenter::Responder&, const EventArgs& args) {
                                     clicks.push_back(args);
                                 });
    bar->preCreateSkillBullet();
    EXPECT_EQ(skillsLoaded, 0) << "not full";
    charge(100, true);
    canUse = false;
    bar->preCreateSkillBullet();
    EXPECT_EQ(skillsLoaded, 0) << "the scene says no";
    EXPECT_TRUE(bar->isFull());
    canUse = true;
    bar->preCreateSkillBullet();
    EXPECT_EQ(skillsLoaded, 1);
    EXPECT_FALSE(bar->isFull());
    EXPECT_FALSE(bar->skillbarWillFull());
    EXPECT_EQ(bar->getCurrentCount(), 0);
    EXPECT_EQ(bar->shownStage(), 0);
    EXPECT_FALSE(bar->fullSprite()->isVisible());
    // Three presses leave one event: the two refused presses, not full and not allowed, send none.
    ASSERT_EQ(clicks.size(), 1u);
    ASSERT_EQ(clicks[0].size(), 3u);
    EXPECT_EQ(std::get<int>(clicks[0][0]), 5);
    EXPECT_EQ(std::get<std::string>(clicks[0][1]), "Skillbutton");
    // Charging starts again from empty.
    charge(1, true);
    seconds(0.7);
    EXPECT_EQ(bar->shownStage(), 1);
}

// Measured from playAddScoreAction, the checks fall at 0.6, 1.6, 2.9 and 3.1 s. The bar stops
// being full early, but the 200 points arrive between the last two checks, taking 500 to 700.
TEST_F(SkillBarTest, AFullBarAtCompletionPays200AboutThreeSecondsLater) {
    charge(100, true);
    score->changeScore(500);
    bar->playAddScoreAction();
    EXPECT_TRUE(bar->airball()->isVisible());
    seconds(0.6);  // the trail reaches the air ball; the ball grows, the bar drains
    EXPECT_FALSE(bar->isFull());
    seconds(1.0);
    EXPECT_EQ(bar->shownStage(), 0) << "drained in a second";
    EXPECT_EQ(score->getScore(), 500);
    seconds(1.3);
    EXPECT_EQ(score->getScore(), 500);
    seconds(0.2);
    EXPECT_EQ(score->getScore(), 700);
    EXPECT_FALSE(bar->airball()->isVisible());
    // A bar that is not full pays nothing.
    bar->playAddScoreAction();
    seconds(4);
    EXPECT_EQ(score->getScore(), 700);
}

// Level 2 is below the SkillInLevel of 3. The reset clears the full state but leaves the old count
// of 100 standing, so an unchanged 100 after charge(50) is the proof that the charge was ignored.
TEST_F(SkillBarTest, BelowSkillInLevelTheBarIsHiddenAndIdle) {
    charge(100, true);
    ASSERT_TRUE(bar->isFull());
    bar->reset(2);
    EXPECT_FALSE(bar->node()->isVisible());
    EXPECT_FALSE(bar->airball()->isVisible());
    EXPECT_FALSE(bar->isFull()) << "an earlier level's full bar does not carry over";
    charge(50);
    EXPECT_EQ(bar->getCurrentCount(), 100) << "nothing added";
    EXPECT_EQ(flying(), 0u);
    bar->preCreateSkillBullet();
    EXPECT_EQ(skillsLoaded, 0);
    score->changeScore(10);
    bar->playAddScoreAction();
    seconds(4);
    EXPECT_EQ(score->getScore(), 10);
}

TEST_F(SkillBarTest, ALevelLoadCancelsTrailsInFlight) {
    charge(45);
    EXPECT_EQ(flying(), 1u);
    seconds(0.2);
    // The recall comes 0.2 s into a flight of 0.6 s and before the bar is reset, as at a level
    // load. The second that follows runs past the moment the trail would have arrived.
    EnegryParticlePool::instance->recallAll();
    bar->reset(5);
    EXPECT_EQ(flying(), 0u);
    seconds(1);
    EXPECT_EQ(bar->shownStage(), 0) << "the cancelled trail brings no charge";
}

// The second argument of reset is an offset from the layout position, not from the current one, so
// a later 0 brings the bar back to its starting height instead of leaving it 150 up.
TEST_F(SkillBarTest, TheBarRisesAboveTheBanner) {
    const double y = bar->node()->getPositionY();
    bar->reset(5, 150);
    EXPECT_DOUBLE_EQ(bar->node()->getPositionY(), y + 150);
    bar->reset(6, 0);
    EXPECT_DOUBLE_EQ(bar->node()->getPositionY(), y);
}

class SkillBarSettingsTest : public barstest::BarsFixture {};

// Level 50 and a completing charge would favour an active bar, so the idle result comes from the
// missing settings alone. The bar is also made without a score here. The reload at the end keeps
// the empty settings from reaching later tests.
TEST_F(SkillBarSettingsTest, MissingSettingsLeaveTheBarIdle) {
    writeSettings(json::object());
    SkillBar::reloadSettings();
    loadLayout();
    auto bar = SkillBar::create(layer, nullptr);
    bar->reset(50);
    bar->particlebulletshoot({0, 0}, std::nullopt, 10, true);
    EXPECT_EQ(bar->getCurrentCount(), 0);
    EXPECT_FALSE(bar->node()->isVisible());
    EXPECT_TRUE(logged("\"FullSkillCount\" is missing"));
    SkillBar::reloadSettings();
}

}  // namespace
