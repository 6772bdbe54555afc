// The score bar: stars from the score against the level's star scores, the
// strip and the star marks, coins from the score.

#include <gtest/gtest.h>

#include "engine/services/HelperSound.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/BarsFixture.h"
#include "level/hud/ScoreBar.h"
#include "level/hud/ScoreRules.h"

namespace {

using barstest::BarsFixture;

// The rules for stars, coins and progress are tested first as plain functions, then the bar that
// applies them to its label, strip and star marks. A star score counts as reached when the score
// equals it. The bar tests start from star scores 1000, 2000 and 3000, and changeScore() adds to
// the score instead of setting it, so the expected values are running sums. resetScore() starts a
// new level on the same bar with new star scores.
TEST(ScoreRulesTest, StarsFromScoreAtTheBoundaries) {
    const ScoreRules::StarScores stars{1000, 2000, 3000};
    struct Case {
        long long score;
        int stars;
    };
    const Case cases[] = {{0, 0},    {999, 0},  {1000, 1}, {1999, 1},
                          {2000, 2}, {2999, 2}, {3000, 3}, {1000000, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreRules::starsForScore(c.score, stars), c.stars) << "score " << c.score;
    }
    // Equal star scores: reaching them gives the highest.
    EXPECT_EQ(ScoreRules::starsForScore(500, {500, 500, 500}), 3);
}

// A negative score gives no coins: -40 is held at 0, where a plain division would give -4.
TEST(ScoreRulesTest, CoinsAreATenthOfTheScoreRoundedDown) {
    struct Case {
        long long score, coins;
    };
    const Case cases[] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {1234, 123}, {99999, 9999}, {-40, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreRules::coinsForScore(c.score), c.coins) << "score " << c.score;
    }
}

// 1500 of 3000 is 50 percent, and 9000 would be 300 but is held at 100. A third star score of 0
// gives 0 and is never divided by.
TEST(ScoreRulesTest, ProgressIsCappedAndNeedsAPositiveThirdStar) {
    EXPECT_DOUBLE_EQ(ScoreRules::progressPercent(1500, {1000, 2000, 3000}), 50);
    EXPECT_DOUBLE_EQ(ScoreRules::progressPercent(9000, {1000, 2000, 3000}), 100);
    EXPECT_DOUBLE_EQ(ScoreRules::progressPercent(10, {0, 0, 0}), 0);
}

class ScoreBarTest : public BarsFixture {
protected:
    void SetUp() override {
        BarsFixture::SetUp();
        loadLayout();
        bar = ScoreBar::create({1000, 2000, 3000});
        ASSERT_NE(bar, nullptr);
    }
    // Reads the text on screen, so a label left behind by the score is noticed.
    std::string shown() const { return StrokeTTFFont::from(bar->getScoreLabel())->getString(); }

    ScoreBar::Ptr bar;
};

TEST_F(ScoreBarTest, StarMarksStandAtTheStarScoresAlongTheStrip) {
    // Strip 600 wide, first empty star 100 wide: d = 20.
    const double expected[] = {1000.0 / 3000 * 600 - 20, 2000.0 / 3000 * 600 - 20, 600 - 20};
    // Stars are numbered from 1, the expected places from 0. They work out at 180, 380 and 580,
    // and the filled mark lies exactly over the empty one.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(bar->getStarNode(i)->getPositionX(), expected[i - 1]);
        EXPECT_DOUBLE_EQ(bar->getEmptyStarNode(i)->getPositionX(), expected[i - 1]);
        EXPECT_FALSE(bar->getStarNode(i)->isVisible());
    }
    // New star scores move the marks: 500 of 2000 is a quarter of the strip, so 150 - 20 = 130.
    bar->resetScore(500, 1000, 2000);
    EXPECT_DOUBLE_EQ(bar->getStarNode(1)->getPositionX(), 130);
}

TEST_F(ScoreBarTest, OneChangePassingTwoStarScoresShowsBoth) {
    // The pool is shared by the whole program, so a star sound left by an earlier test would spoil
    // the count of 0 below.
    Helper::AudioEffectIdPool.clear();
    bar->changeScore(500);
    EXPECT_FALSE(bar->getStarNode(1)->isVisible());
    EXPECT_EQ(Helper::AudioEffectIdPool.count("star.wav"), 0u);
    // 500 + 1700 = 2200 passes both 1000 and 2000 in one step. Lighting just the next star per
    // change would leave the second mark dark.
    bar->changeScore(1700);
    EXPECT_TRUE(bar->getStarNode(1)->isVisible());
    EXPECT_TRUE(bar->getStarNode(2)->isVisible());
    EXPECT_FALSE(bar->getStarNode(3)->isVisible());
    EXPECT_EQ(Helper::AudioEffectIdPool.count("star.wav"), 1u);
    EXPECT_EQ(shown(), "2200");
    EXPECT_EQ(bar->getStar(), 2);
    seconds(1);
    EXPECT_TRUE(bar->getStarNode(2)->isVisible()) << "a shown star stays shown";
}

TEST_F(ScoreBarTest, TheStripStaysFullPastTheThirdStarScore) {
    bar->changeScore(1500);
    EXPECT_DOUBLE_EQ(bar->getProgress()->getProgress(), 50);
    // The sum is 5500, about 183 percent of the third star score, and the strip stops at 100.
    // Further score must not move it either.
    bar->changeScore(4000);
    EXPECT_DOUBLE_EQ(bar->getProgress()->getProgress(), 100);
    bar->changeScore(10);
    EXPECT_DOUBLE_EQ(bar->getProgress()->getProgress(), 100);
}

TEST_F(ScoreBarTest, ALevelStartForgetsScoreStarsAndScoreOnItsWay) {
    bar->changeScore(2500);
    // Score still on its way, which the reset has to drop together with the 2500 already shown.
    bar->setToAddScore(50);
    bar->resetScore(100, 200, 300);
    EXPECT_EQ(bar->getScore(), 0);
    EXPECT_EQ(bar->getStar(), 0);
    EXPECT_EQ(bar->getToAddCount(), 0u);
    EXPECT_EQ(shown(), "0");
    EXPECT_DOUBLE_EQ(bar->getProgress()->getProgress(), 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(bar->getStarNode(i)->isVisible());
    }
    bar->changeScorebyToAddScore();
    EXPECT_EQ(bar->getScore(), 0) << "the old level's flight finds nothing to apply";
    // Stars light again in the new level.
    bar->changeScore(150);
    EXPECT_TRUE(bar->getStarNode(1)->isVisible());
}

// A mark's place is its share of the third star score, which does not exist when that is 0. The
// marks therefore keep their old places, and the strip stays at 0 whatever the score.
TEST_F(ScoreBarTest, AZeroThirdStarScoreLeavesTheMarksAndIsLogged) {
    const double before = bar->getStarNode(1)->getPositionX();
    bar->resetScore(0, 0, 0);
    EXPECT_TRUE(logged("third star score 0"));
    EXPECT_DOUBLE_EQ(bar->getStarNode(1)->getPositionX(), before);
    bar->changeScore(10);
    EXPECT_DOUBLE_EQ(bar->getProgress()->getProgress(), 0);
}

// Unlike ScoreBarTest it does not load the layout, so the bar finds none of its nodes.
class ScoreBarBareTest : public BarsFixture {};

TEST_F(ScoreBarBareTest, WithoutItsElementsTheScoreIsStillKept) {
    auto bar = ScoreBar::create({10, 20, 30});
    ASSERT_NE(bar, nullptr);
    // 25 lies between the star scores 20 and 30, so two stars are counted although there is no
    // mark to light and no label to write.
    bar->changeScore(25);
    EXPECT_EQ(bar->getScore(), 25);
    EXPECT_EQ(bar->getStar(), 2);
    EXPECT_TRUE(logged("no label \"scoreNumber\""));
}

}  // namespace
