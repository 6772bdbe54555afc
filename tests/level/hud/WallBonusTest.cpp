// The wall-hit bonus: which bounces earn it, the figure held inside the
// window, 50 points per figure through the score on its way, cancelled
// flights at a level reset, and completion while figures fly.

#include <gtest/gtest.h>

#include "board/BoardHost.h"
#include "level/BarsFixture.h"
#include "level/hud/ScoreBar.h"
#include "level/hud/WallBonus.h"

namespace {

using barstest::json;

// A bounce earns once its number reaches the setting, so with 2 the second and every later one
// pays. A setting of 0 behaves like 1, and a missing setting pays nothing, even for bounce 9.
TEST(WallBonusRuleTest, BouncesFromHitWallCountOnEarnTheBonus) {
    struct Case {
        int bounce;
        std::optional<int> setting;
        bool earns;
    };
    const Case cases[] = {{1, 2, false},
                          {2, 2, true},
                          {3, 2, true},
                          {7, 2, true},
                          {1, 1, true},
                          {1, 0, true},
                          {2, 3, false},
                          {3, 3, true},
                          {1, std::nullopt, false},
                          {9, std::nullopt, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(WallBonus::earnsBonus(c.bounce, c.setting), c.earns)
            << "bounce " << c.bounce << " setting " << c.setting.value_or(-1);
    }
}

class WallBonusTest : public barstest::BarsFixture {
protected:
    void SetUp() override {
        BarsFixture::SetUp();
        loadLayout();
        score = ScoreBar::create({100, 200, 300});
        // The bonus asks for the state through this function instead of keeping a copy, so a test
        // can change the member between bounces or in the middle of a flight.
        bonus = WallBonus::create(layer, score, [this] { return state; });
    }
    void TearDown() override {
        bonus.reset();
        score.reset();
        BarsFixture::TearDown();
    }
    ScoreBar::Ptr score;
    WallBonus::Ptr bonus;
    int state = STATE_GAMING;
};

// This form without a setting argument looks the value up itself: the fixture's settings pay from
// bounce 2, and the empty settings written afterwards count at the next call, with no reload in
// between.
TEST_F(WallBonusTest, TheSettingDecidesWhichBouncesEarn) {
    EXPECT_FALSE(WallBonus::earnsBonus(1));
    EXPECT_TRUE(WallBonus::earnsBonus(2));
    writeSettings(json::object());
    EXPECT_FALSE(WallBonus::earnsBonus(5));
}

// The right limit is 1080 - 75 = 1005, so 1050 and 1080 both end there, while 540 is left alone.
// No time passes between the cases, so earlier figures stay in flight and case i is found at index
// i.
TEST_F(WallBonusTest, TheFigureIsHeldInsideTheWindow) {
    // 100 wide at layout scale 1: kept 75 points from either edge.
    struct Case {
        double x, shownX;
    };
    const Case cases[] = {{0, 75}, {40, 75}, {75, 75}, {540, 540}, {1050, 1005}, {1080, 1005}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        bonus->playHitWallAction(cases[i].x, 800);
        ASSERT_EQ(bonus->inFlightCount(), i + 1);
        EXPECT_DOUBLE_EQ(bonus->inFlight(i)->getPositionX(), cases[i].shownX) << cases[i].x;
        EXPECT_DOUBLE_EQ(bonus->inFlight(i)->getPositionY(), 800);
        EXPECT_EQ(bonus->inFlight(i)->getParent(), layer.get());
        EXPECT_EQ(bonus->inFlight(i)->getLocalZOrder(), 5);
    }
}

// The bounces start at 0, 0.1 and 0.2 s and take 1.2 s to land, at 1.2, 1.3 and 1.4 s. The clock
// stands at 1.15 s when the loop begins, so its checks fall midway between landings. getScore
// holds the whole 150 from the start, while getCurrentScore follows the landings; passing 100
// lights the first star.
TEST_F(WallBonusTest, ThreeBouncesAdd50EachOnArrival) {
    bonus->playHitWallAction(0, 700);
    seconds(0.1);
    bonus->playHitWallAction(1080, 900);
    seconds(0.1);
    bonus->playHitWallAction(0, 1100);
    EXPECT_EQ(score->getScore(), 150) << "counted for the level while they fly";
    EXPECT_EQ(score->getCurrentScore(), 0);
    const long long expected[] = {50, 100, 150};
    seconds(0.95);  // just before 1.2 s after the first bounce
    for (long long shown : expected) {
        EXPECT_EQ(score->getCurrentScore(), shown - 50);
        seconds(0.1);
        EXPECT_EQ(score->getCurrentScore(), shown);
    }
    EXPECT_EQ(bonus->inFlightCount(), 0u);
    EXPECT_EQ(bonus->pooledCount(), 5u);
    EXPECT_TRUE(score->getStarNode(1)->isVisible());
}

TEST_F(WallBonusTest, OnlyPlayEarnsTheBonus) {
    for (int s : {STATE_PAUSE, STATE_READY, STATE_COMPLETE, STATE_OVER, STATE_SHOPING}) {
        state = s;
        bonus->playHitWallAction(500, 500);
    }
    EXPECT_EQ(bonus->inFlightCount(), 0u);
    seconds(2);
    EXPECT_EQ(score->getScore(), 0);
}

TEST_F(WallBonusTest, ALevelResetCancelsEveryFlight) {
    bonus->playHitWallAction(10, 500);
    bonus->playHitWallAction(20, 600);
    seconds(0.7);
    // The cancel comes at 0.7 s, before the landing at 1.2 s, and the figures go back to the pool.
    // The two seconds that follow would show a landing that had survived the reset.
    bonus->resetAllHitWallActor();
    score->resetScore(100, 200, 300);
    EXPECT_EQ(bonus->inFlightCount(), 0u);
    EXPECT_EQ(bonus->pooledCount(), 5u);
    seconds(2);
    EXPECT_EQ(score->getScore(), 0);
    EXPECT_EQ(score->getCurrentScore(), 0);
    // Even without a score reset, a cancelled flight leaves nothing on its way.
    bonus->playHitWallAction(10, 500);
    seconds(0.3);
    // Here the score is not reset, so the 50 points counted at the bounce must be taken back by
    // the cancel itself.
    bonus->resetAllHitWallActor();
    EXPECT_EQ(score->getScore(), 0);
}

// Eight figures fly at once, more than the five the other tests find in the pool, so new ones must
// be made and no bounce is lost. They start together and land before 1.3 s: 8 x 50 = 400.
TEST_F(WallBonusTest, ManyBouncesGrowThePool) {
    for (int i = 0; i < 8; ++i) {
        bonus->playHitWallAction(500, 300 + 10.0 * i);
    }
    EXPECT_EQ(bonus->inFlightCount(), 8u);
    seconds(1.3);
    EXPECT_EQ(score->getCurrentScore(), 400);
    EXPECT_EQ(bonus->inFlightCount(), 0u);
}

// The 50 is already in the score when play ends: 80 + 50 = 130, past the first star at 100.
// Settling raises the shown score to 130 at once, and the figure that lands later must not add its
// 50 a second time.
TEST_F(WallBonusTest, CompletionWhileAFigureFliesSavesTheScoreShown) {
    score->changeScore(80);
    bonus->playHitWallAction(0, 700);
    seconds(0.5);
    state = STATE_COMPLETE;
    // The completion reads stars and score after settling what is on its way.
    score->settleToAddScore();
    const long long saved = score->getScore();
    const int stars = score->getStar();
    EXPECT_EQ(saved, 130);
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(score->getCurrentScore(), saved);
    seconds(1.5);  // the figure lands after the dialog opened
    EXPECT_EQ(score->getCurrentScore(), saved);
    EXPECT_EQ(bonus->inFlightCount(), 0u);
}

}  // namespace
