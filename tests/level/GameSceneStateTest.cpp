// The level scene's states and their transitions, the removal trigger and
// `resume`, on the scene built from the shipped layout with level 1 loaded.

#include "GameSceneFixture.h"

#include "engine/store/DataHelper.h"
#include "level/boosters/ToolBar.h"
#include "platform/Actions.h"
#include "support/BoosterCatalogue.h"

namespace scenetest {
namespace {

using State = int;

// Drives one scene through many cases, so the table tests load level 1 again before each case to
// drop what the last one left. The fixture's enter then waits for play and reaches the wanted
// state through the scene's own calls. Time passes only as frames are run, at 1/60 s each, which
// makes the waits repeatable. The booster test also rewrites the saved selection and stock before
// each load, because the load itself spends them.
class GameSceneStateTest : public GameSceneFixture {};

TEST_F(GameSceneStateTest, LoadingIsReadyUntilTheGoBannerEnds) {
    EXPECT_EQ(scene->getState(), GameScene::STATE_READY);
    // Touches neither aim nor fire before play begins.
    EXPECT_FALSE(scene->onTouchBegan(135, 300));
    untilPlaying();
    EXPECT_EQ(scene->getState(), GameScene::STATE_GAMING);
}

TEST_F(GameSceneStateTest, TransitionsFollowTheirTriggers) {
    struct Case {
        const char* name;
        State from;
        std::function<void(GameScene&)> trigger;
        State to;
    };
    // Rows whose two states are equal matter as much as the others: they show that a late or
    // repeated trigger is ignored. A second completion, for example, must not restart the ending,
    // and a pause must not cover an open offer.
    const std::vector<Case> cases = {
        {"pause in play", GameScene::STATE_GAMING, [](GameScene& s) { s.pause(); },
         GameScene::STATE_PAUSE},
        {"pause while paused", GameScene::STATE_PAUSE, [](GameScene& s) { s.pause(); },
         GameScene::STATE_PAUSE},
        {"pause after completion", GameScene::STATE_COMPLETE, [](GameScene& s) { s.pause(); },
         GameScene::STATE_COMPLETE},
        {"pause with an offer open", GameScene::STATE_OVER, [](GameScene& s) { s.pause(); },
         GameScene::STATE_OVER},
        {"completion in play", GameScene::STATE_GAMING, [](GameScene& s) { s.levelComplete(); },
         GameScene::STATE_COMPLETE},
        {"completion twice", GameScene::STATE_COMPLETE, [](GameScene& s) { s.levelComplete(); },
         GameScene::STATE_COMPLETE},
        {"no shots left", GameScene::STATE_GAMING,
         [](GameScene& s) {
             // Setting the count does not end the level by itself; the check that follows reads it
             // and moves the state.
             s.setShootCount(0);
             s.checkBulletCount();
         },
         GameScene::STATE_OVER},
        {"goal bubble infected", GameScene::STATE_GAMING,
         [](GameScene& s) {
             // Shots are left in this case, so only the flag can lead to STATE_OVER.
             s.setHoneyColorInfected(true);
             s.checkBulletCount();
         },
         GameScene::STATE_OVER},
        {"shots counted after completion", GameScene::STATE_COMPLETE,
         [](GameScene& s) {
             // The same two calls end a level in play, but after completion they must not turn a
             // win into a loss.
             s.setShootCount(0);
             s.checkBulletCount();
         },
         GameScene::STATE_COMPLETE},
        {"shots counted with an offer open", GameScene::STATE_OVER,
         [](GameScene& s) { s.checkBulletCount(); }, GameScene::STATE_OVER},
        {"shots left in play", GameScene::STATE_GAMING, [](GameScene& s) { s.checkBulletCount(); },
         GameScene::STATE_GAMING},
        {"offer declined", GameScene::STATE_OVER, [](GameScene& s) { s.notBuyBullet(); },
         GameScene::STATE_OVER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before enter, which waits for STATE_GAMING and would time out in a scene left
        // paused or completed by the case before.
        ASSERT_TRUE(scene->loadLevel(1));
        enter(c.from);
        c.trigger(*scene);
        EXPECT_EQ(scene->getState(), c.to);
    }
}

TEST_F(GameSceneStateTest, ResumeAndLoadingLeaveEveryState) {
    const State states[] = {GameScene::STATE_PAUSE, GameScene::STATE_GAMING,
                            GameScene::STATE_READY, GameScene::STATE_COMPLETE,
                            GameScene::STATE_OVER,  GameScene::STATE_SHOPING};
    for (State from : states) {
        SCOPED_TRACE("resume from state " + std::to_string(from));
        ASSERT_TRUE(scene->loadLevel(1));
        enter(from);
        // From STATE_READY this starts play at once, without waiting for the go banner to end.
        scene->resume();
        EXPECT_EQ(scene->getState(), GameScene::STATE_GAMING);
    }
    // A separate pass, since resume has already brought the scene back to play in the first one
    // and would hide a state that loading cannot leave.
    for (State from : states) {
        SCOPED_TRACE("load from state " + std::to_string(from));
        ASSERT_TRUE(scene->loadLevel(1));
        enter(from);
        ASSERT_TRUE(scene->loadLevel(1));
        EXPECT_EQ(scene->getState(), GameScene::STATE_READY);
        // The go banner runs also when the level was left paused.
        untilPlaying();
    }
}

TEST_F(GameSceneStateTest, PausedSceneStopsItsActionsUntilResumed) {
    untilPlaying();
    auto probe = platform::Node::create();
    scene->addWidgetToScene(probe, 1);
    // Moves 100 units in one second, so half a second of running would show as 50.
    probe->runAction(platform::MoveBy::create(1.0, platform::Vec2(100, 0)));
    scene->pause();
    seconds(0.5);
    EXPECT_DOUBLE_EQ(probe->getPositionX(), 0);
    scene->resume();
    // Slightly more than the action's full second, so the move has ended at exactly 100 and has
    // not lost the time spent paused.
    seconds(1.1);
    EXPECT_NEAR(probe->getPositionX(), 100, 1e-6);
    probe->removeFromParent();
}

TEST_F(GameSceneStateTest, TwoRemovalsWithinTheDelayArmOneTrigger) {
    untilPlaying();
    scene->playBubbleRemoveAnimation();
    EXPECT_TRUE(scene->isRemoveTriggerPending());
    seconds(0.2);
    // A second landing 0.2 s later neither re-arms nor delays the trigger.
    scene->playBubbleRemoveAnimation();
    // This makes 0.35 s since the first landing but only 0.15 s since the second, so the trigger
    // must be timed from the first.
    seconds(0.15);
    EXPECT_FALSE(scene->isRemoveTriggerPending());
    EXPECT_FALSE(scene->shouldPlayBubbleRemoveAnimation());
    // Once fired, the next landing arms a fresh one.
    scene->playBubbleRemoveAnimation();
    EXPECT_TRUE(scene->isRemoveTriggerPending());
}

TEST_F(GameSceneStateTest, LoadingCancelsAPendingRemoval) {
    untilPlaying();
    scene->playBubbleRemoveAnimation();
    ASSERT_TRUE(scene->loadLevel(1));
    EXPECT_FALSE(scene->isRemoveTriggerPending());
    // Longer than the 0.35 s within which the test above sees the trigger fire, so a trigger that
    // survived the load would have gone off by now.
    seconds(0.5);
    EXPECT_FALSE(scene->shouldPlayBubbleRemoveAnimation());
}

TEST_F(GameSceneStateTest, LongLineBoosterAtLevelStart) {
    const char* name = ToolBar::BOOSTER_NAME_LONG_LINE;
    // The callback gives the level at which a booster unlocks; 1 makes each of them usable in
    // level 1.
    support::useCatalogueUnlockedAt(dir, [](const std::string&) { return 1; });
    struct Case {
        const char* name;
        bool selected;
        int count;
        bool longMode;
        int countAfter;
        bool selectedAfter;
    };
    // A load takes one from a positive stock and keeps the selection, even when the last one goes:
    // 1 becomes 0 and stays selected. The next load then finds 0 and clears the selection, as in
    // the third case. A negative stock counts as none and is not corrected.
    const Case cases[] = {
        {"selected with stock", true, 2, true, 1, true},
        {"selected, last one", true, 1, true, 0, true},
        {"selected without stock", true, 0, false, 0, false},
        {"selected with a negative stock", true, -3, false, -3, false},
        {"not selected", false, 4, false, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Selection and stock are written before the load because loadLevel is where the booster
        // is used up.
        DataHelper::setChartboosterSelect(name, c.selected);
        DataHelper::setChartboosterCount(name, c.count);
        ASSERT_TRUE(scene->loadLevel(1));
        EXPECT_EQ(scene->auxiliary().isLongLineMode(), c.longMode);
        EXPECT_EQ(DataHelper::getChartboosterCount(name), c.countAfter);
        EXPECT_EQ(DataHelper::isChartboosterSelected(name), c.selectedAfter);
    }
    // Not yet enabled in the level: not used, the stock stays.
    support::useCatalogueUnlockedAt(dir, [](const std::string&) { return 2; });
    DataHelper::setChartboosterSelect(name, true);
    DataHelper::setChartboosterCount(name, 3);
    ASSERT_TRUE(scene->loadLevel(1));
    EXPECT_FALSE(scene->auxiliary().isLongLineMode());
    EXPECT_EQ(DataHelper::getChartboosterCount(name), 3);
}

TEST_F(GameSceneStateTest, CompletionFiresTheShotsLeftThenOpensTheDialog) {
    struct Case {
        int shots;
        double dialogAfter;  // seconds from completion, with a plain skill bar
    };
    // n shots 0.1 s apart, then 1.6 s (no shots), 0.3 - 0.1 n (above 0.1) and 0.5 s.
    const Case cases[] = {{0, 1.6 + 0.3 + 0.5}, {1, 0.1 + 0.2 + 0.5}, {3, 0.3 + 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE("shots left: " + std::to_string(c.shots));
        ASSERT_TRUE(scene->loadLevel(1));
        untilPlaying();
        scene->setShootCount(c.shots);
        scene->levelComplete();
        // Read before any frame runs, so the record holds the count at completion and not what the
        // automatic firing leaves.
        EXPECT_EQ(scene->getRecordShootCount(), c.shots);
        EXPECT_EQ(scene->getAutoShootAngle().size(), static_cast<std::size_t>(c.shots));
        EXPECT_TRUE(scene->isAutoShoot());
        // Stops 0.1 s before the dialog is due and, after the next wait, 0.1 s past it. The dialog
        // object must already exist at this point, only not be shown.
        seconds(c.dialogAfter - 0.1);
        ASSERT_TRUE(scene->completedialog());
        EXPECT_FALSE(scene->completedialog()->isShow());
        seconds(0.2);
        EXPECT_TRUE(scene->completedialog()->isShow());
        EXPECT_EQ(scene->getState(), GameScene::STATE_COMPLETE);
    }
}

}  // namespace
}  // namespace scenetest
