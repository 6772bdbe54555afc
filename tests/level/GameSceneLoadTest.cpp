// What a level load leaves behind on the level scene built from the shipped
// layout, and the special bubbles' steps at the end of a shot and of a level.

#include "GameSceneFixture.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/BulletColors.h"
#include "board/InfectBubble.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/LevelConfigUtil.h"
#include "level/boosters/ToolBar.h"
#include "platform/Sprite.h"

namespace scenetest {
namespace {

// Runs the real load, shot and loss calls on the scene that the fixture has already entered at
// level 1, then reads the results back from the scene, its labels and the saved data. Infection
// counters live in the InfectBubble singleton and the drawable colours in BulletColors, both
// outside the scene object, so the tests look there as well. Tests that need play to have begun
// call untilPlaying first, because a fresh load waits in STATE_READY for the go banner.
class GameSceneLoadTest : public GameSceneFixture {
protected:
    // A plain bubble on the board that starts counting down.
    Bubble* countingBubble() {
        // Takes the first normal bubble in the set, so callers must not rely on its position or
        // colour. Null means that the board holds no normal bubble, and callers assert on that
        // before they read the clock.
        auto set = scene->bubbles()->getBubblesFromMatrix();
        for (const auto& entry : *set) {
            Bubble* b = entry.value;
            if (b && InfectBubble::isNormalBubble(*b)) {
                InfectBubble::getInstance().addClock(b);
                return b;
            }
        }
        return nullptr;
    }

    // Gives -1 for a bubble without a counter, which cannot be mistaken for the CLOCK_NUMBER
    // values the tests compare with.
    int clockOf(const Bubble& b) const {
        auto label = InfectBubble::getInstance().isHasClock(b);
        return label ? InfectBubble::getInstance().clockNumber(label.get()) : -1;
    }
};

TEST_F(GameSceneLoadTest, LoadSetsTheLevelUp) {
    const auto config = LevelConfigUtil::getLevelConfig(1);
    ASSERT_TRUE(config);
    EXPECT_EQ(scene->getLevel(), 1);
    EXPECT_EQ(scene->getShootCount(), config->bc);
    EXPECT_EQ(text("ShootCountLabel"), std::to_string(config->bc));
    EXPECT_EQ(text("gameSceneLevel"), "lv.1");
    EXPECT_EQ(scene->scorebar()->getScore(), 0);
    EXPECT_FALSE(scene->auxiliary().node()->isVisible());
    // Checked first so that the equality below cannot hold merely because both counts are zero.
    EXPECT_GT(scene->getBubbleCountAtLoad(), 0);
    EXPECT_EQ(static_cast<std::size_t>(scene->getBubbleCountAtLoad()),
              scene->bubbles()->getBubblesFromMatrix()->size());
    // The background shows the level's own picture over the whole screen.
    auto bg =
        std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName("Background"));
    ASSERT_TRUE(bg);
    ASSERT_TRUE(bg->getTexture());
    EXPECT_EQ(bg->getTexture()->pixelsWide(), 1080);
    EXPECT_EQ(bg->getTexture()->pixelsHigh(), 1920);
    // The picture may be larger than the 270 x 480 window but must not leave a gap; the small
    // tolerance absorbs rounding in the scale.
    EXPECT_GE(bg->getContentSize().width * bg->getScaleX(), 270 - 1e-6);
    EXPECT_GE(bg->getContentSize().height * bg->getScaleY(), 480 - 1e-6);
}

TEST_F(GameSceneLoadTest, ReplayClearsWhatTheLastTryLeft) {
    untilPlaying();
    // Everything up to the reload dirties state that a try can leave behind: a booster use, score,
    // the infection flag, no shots and a declined offer. The level key is set to 4 for the
    // opposite reason, as the reload has to leave it alone.
    DataHelper::setChartboosterUsedCount(ToolBar::BOOSTER_NAME_CHANGE_COLOR, 3);
    UserDefault::setKeyValue(DataHelper::kCurrentLevelKey, 4);
    scene->changeScore(300);
    scene->setHoneyColorInfected(true);
    scene->setShootCount(0);
    scene->notBuyBullet();
    ASSERT_TRUE(scene->isnotBuyBullet());

    ASSERT_TRUE(scene->loadLevel(1));
    EXPECT_EQ(scene->getState(), GameScene::STATE_READY);
    EXPECT_FALSE(scene->isnotBuyBullet());
    EXPECT_FALSE(scene->isHoneyColorInfected());
    EXPECT_FALSE(scene->isAutoShoot());
    EXPECT_FALSE(scene->isShootingNow());
    EXPECT_EQ(scene->scorebar()->getScore(), 0);
    EXPECT_EQ(scene->getShootCount(), LevelConfigUtil::getLevelConfig(1)->bc);
    EXPECT_EQ(DataHelper::getChartboosterUsedCount(ToolBar::BOOSTER_NAME_CHANGE_COLOR), 0);
    // Loading never opens or unlocks levels.
    EXPECT_EQ(UserDefault::getKeyValue(DataHelper::kCurrentLevelKey), 4);
    // The lost try's delayed clearing does not reach the new board.
    const std::size_t bubbles = scene->bubbles()->getBubblesFromMatrix()->size();
    // Three seconds give a delayed clearing time to strike and also outlast the go banner, which
    // is why the state is STATE_GAMING at the end and no longer STATE_READY.
    seconds(3);
    EXPECT_EQ(scene->bubbles()->getBubblesFromMatrix()->size(), bubbles);
    EXPECT_EQ(scene->getState(), GameScene::STATE_GAMING);
}

TEST_F(GameSceneLoadTest, LevelWithoutConfigurationIsRefused) {
    untilPlaying();
    // Levels count from 1, so 0 lies just below the range and 100000 far above it. A refusal
    // returns false and leaves the running level in play.
    EXPECT_FALSE(scene->loadLevel(0));
    EXPECT_FALSE(scene->loadLevel(100000));
    EXPECT_EQ(scene->getLevel(), 1);
    EXPECT_EQ(scene->getState(), GameScene::STATE_GAMING);
}

TEST_F(GameSceneLoadTest, ShotCompletionTicksTheInfectionCounters) {
    untilPlaying();
    Bubble* b = countingBubble();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(clockOf(*b), InfectBubble::CLOCK_NUMBER);
    // Called directly, without a bullet in flight: each call stands for one finished shot and
    // takes one off the counter.
    scene->shootComplete();
    EXPECT_EQ(clockOf(*b), InfectBubble::CLOCK_NUMBER - 1);
    EXPECT_FALSE(scene->isShootingNow());
    scene->shootComplete();
    EXPECT_EQ(clockOf(*b), InfectBubble::CLOCK_NUMBER - 2);
}

TEST_F(GameSceneLoadTest, InfectedGoalBubbleStopsPlayAtTheNextCount) {
    untilPlaying();
    auto set = scene->bubbles()->getBubblesFromMatrix();
    ASSERT_FALSE(set->empty());
    // The first bubble of the set will do, since honeyInfected is handed the bubble directly; what
    // matters here is the flag that it raises on the scene.
    Bubble* honey = set->begin()->value;
    scene->honeyInfected(*honey);
    EXPECT_TRUE(scene->isHoneyColorInfected());
    // Counters stand still while play waits for the cure.
    Bubble* b = countingBubble();
    ASSERT_NE(b, nullptr);
    // The same call lowers the counter by one in the test above; here the raised flag holds it at
    // CLOCK_NUMBER.
    scene->shootComplete();
    EXPECT_EQ(clockOf(*b), InfectBubble::CLOCK_NUMBER);
    // Shots are still left, so it is the infection flag alone that ends play here.
    scene->checkBulletCount();
    EXPECT_EQ(scene->getState(), GameScene::STATE_OVER);
}

TEST_F(GameSceneLoadTest, LosingRemovesEveryInfectionCounter) {
    untilPlaying();
    Bubble* b = countingBubble();
    ASSERT_NE(b, nullptr);
    scene->notBuyBullet();
    // Both views are checked: the container of counted bubbles and the lookup for this one bubble.
    EXPECT_TRUE(InfectBubble::getInstance().bubbleContainer().empty());
    EXPECT_FALSE(InfectBubble::getInstance().isHasClock(*b));
}

TEST_F(GameSceneLoadTest, PauseButtonPausesAndIsAListedControl) {
    untilPlaying();
    auto button = std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName("PauseButton"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(ObjectCreator::getObjectByName("ToolBar"));
    // The tutorials switch every listed control off and on again.
    GameScene::selectButtonEnabled(scene);
    EXPECT_FALSE(button->isEnable());
    GameScene::relieveAllButtons();
    EXPECT_TRUE(button->isEnable());
    // A tap on it pauses the level.
    const platform::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
    auto& director = platform::Director::getInstance();
    // Began and Ended at the same point make a tap. The button's position is relative to its
    // parent, so the parent converts it to window coordinates.
    director.injectTouch(platform::TouchPhase::Began, at.x, at.y);
    director.injectTouch(platform::TouchPhase::Ended, at.x, at.y);
    support::runFrames(1);
    EXPECT_EQ(scene->getState(), GameScene::STATE_PAUSE);
}

TEST_F(GameSceneLoadTest, BulletsComeFromEveryColourOnlyWhileAColourCyclingBubbleStays) {
    // Level 11 holds colour-cycling multi-cell bubbles.
    ASSERT_TRUE(scene->loadLevel(11));
    const auto& big = scene->bubbles()->bigBubbleInGame;
    const bool cycling =
        std::any_of(big.begin(), big.end(), [](const auto& b) { return b->isChangeColor(); });
    // Without a cycling bubble in the level, the first expectation on the bullet colour would have
    // nothing to test.
    ASSERT_TRUE(cycling);
    // Only colour 1 is left to draw from.
    BulletColors::setAllColor({"10000000.png"});
    // Colour 5 is not among the drawable colours, yet it comes back unchanged while a cycling
    // bubble remains.
    EXPECT_EQ(scene->bulletQueue().ensureBulletColor("50000000.png"), "50000000.png");
    // Once every cycling bubble is on its way out, colours follow the board.
    for (const auto& b : big) {
        if (b->isChangeColor()) {
            // Only the flag is set and the bubble stays in bigBubbleInGame, so the queue has to
            // look at removed and not just at what the list holds.
            b->removed = true;
        }
    }
    // Repeated so that a colour which slips through only on some draws would still show.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(scene->bulletQueue().ensureBulletColor("50000000.png"), "10000000.png");
    }
}

}  // namespace
}  // namespace scenetest
