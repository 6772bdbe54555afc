// The level dialogs in the running game: the complete dialog of a won level,
// the extra-shots offer and its doubling price, the failed dialog of a
// declined offer, the cure offer, and the pause dialog's buttons, each
// checked against the saved data and the reports, and photographed.

#include <regex>

#include "DialogRunFixture.h"
#include "engine/HelperSound.h"
#include "level/BuyBulletDialog.h"

namespace {

using namespace dialogrun;

class DialogRunLevel : public DialogRun {
protected:
    // The offer has grown to its full size.
    bool offerShown() {
        auto d = scene().buyBulletDialog();
        if (!d || !d->isShow() || !onScreen(ObjectCreator::getObjectByName("buyBulletButton"))) {
            return false;
        }
        seconds(0.5);
        return true;
    }
    bool failedShown() {
        auto d = scene().overdialog();
        return d && d->isShow() && onScreen(ObjectCreator::getObjectByName("OverDialogMapButton"));
    }
    // A shot by touch at a point given as on the replay (y down).
    void fire(double x, double y) {
        auto& touches = platform::Director::getInstance().getTouchDispatcher();
        touches.dispatch(platform::TouchPhase::Began, platform::Vec2(x, 960 - y));
        seconds(0.05);
        touches.dispatch(platform::TouchPhase::Ended, platform::Vec2(x, 960 - y));
    }
    bool playing() { return scene().getState() == GameScene::STATE_GAMING; }
};

TEST_F(DialogRunLevel, AWonLevelShowsTheLevelTheScoreAndTheCoinsWon) {
    start(kWinningShots);
    ASSERT_TRUE(waitFor("CompleteNextButton", 30));
    EXPECT_TRUE(scene().completedialog()->isShow());
    const int score = DataHelper::getLevelScore(1);
    EXPECT_GT(score, 0);
    EXPECT_EQ(text("completeShowLevel"), "LEVEL1");
    EXPECT_EQ(text("CompleteLevelScoreLabel"), std::to_string(score));
    EXPECT_EQ(text("CompleteLevelCoinLabel"), "+" + std::to_string(score / 10));
    EXPECT_EQ(DataHelper::getCoin(), score / 10);
    seconds(2.5);  // the stars fill
    EXPECT_TRUE(matchesGolden("complete_dialog"));

    // Replay: the same level again, without touching the lives.
    tap("CompleteReplayButton");
    EXPECT_FALSE(scene().completedialog()->isShow());
    EXPECT_EQ(scene().getLevel(), 1);
    EXPECT_NE(scene().getState(), GameScene::STATE_COMPLETE);
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT);
}

TEST_F(DialogRunLevel, NextLeavesForTheMap) {
    start(kWinningShots);
    ASSERT_TRUE(waitFor("CompleteNextButton", 30));
    int opened = -1;
    DialogSeams::Hooks hooks;
    hooks.playNewLevel = [&](int level) { opened = level; };
    DialogSeams::setHooks(hooks);
    tap("CompleteNextButton");
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(scene().completedialog()->isShow());
    seconds(0.1);
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), MapScene::getScene());
}

TEST_F(DialogRunLevel, ExtraShotsCostTheSettingDoubleWithinTheLevelAndResetAtTheNextLoad) {
    start(kMissingShot, rootWithShots(1));
    DataHelper::changeCoin(500);
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && offerShown(); }, 10));
    EXPECT_EQ(scene().getState(), GameScene::STATE_OVER);
    EXPECT_EQ(text("buyButtonCost"), "60");
    EXPECT_EQ(text("explain"), "pay 60 coins for 5\nextra bubbles.");
    EXPECT_EQ(text("outBubbleCoinLabel"), "500");
    seconds(0.5);
    EXPECT_TRUE(matchesGolden("buy_bullet_dialog"));

    tap("buyBulletButton");
    EXPECT_EQ(DataHelper::getCoin(), 440);
    EXPECT_EQ(scene().getShootCount(), 5);
    ASSERT_TRUE(runUntil([&] { return playing(); }, 3));
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("buyBulletButton")));
    auto buys = reports("buysteps");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]["success"], true);
    EXPECT_EQ(buys[0]["coin"], 500);  // the balance before the purchase
    EXPECT_EQ(buys[0]["level"], 1);

    // The second offer of the level asks twice as much.
    scene().setShootCount(1);
    fire(300, 240);
    ASSERT_TRUE(runUntil([&] { return offerShown(); }, 10));
    EXPECT_EQ(text("buyButtonCost"), "120");
    EXPECT_EQ(text("outBubbleCoinLabel"), "440");
    tap("buyBulletButton");
    EXPECT_EQ(DataHelper::getCoin(), 320);
    buys = reports("buysteps");
    ASSERT_EQ(buys.size(), 2u);
    EXPECT_EQ(buys[1]["coin"], 440);
    EXPECT_EQ(BuyBulletDialog::price(), 240);
    // The charge waits for the next save: on disk is the balance that the
    // report (cached while offline, and saved) carried.
    UserDefault::resetForTesting((dir / "w").string() + "/");
    EXPECT_EQ(DataHelper::getCoin(), 440);

    // A level load brings the setting back.
    scene().replay();
    EXPECT_EQ(BuyBulletDialog::price(), 60);
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT);
}

TEST_F(DialogRunLevel, DecliningTheShotsLosesALifeAndTheFailedDialogGivesTheReason) {
    start(kMissingShot, rootWithShots(1));
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && offerShown(); }, 10));
    tap("buyBulletClose");
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    // 1.5 s to clear the board, 1 s to the dialog.
    seconds(2.3);
    EXPECT_FALSE(failedShown());
    ASSERT_TRUE(runUntil([&] { return failedShown(); }, 2));
    EXPECT_EQ(text("FailLevelLabel"), "Level 1");
    const BubbleMatrix& board = *scene().bubbles();
    ASSERT_GT(board.HoneyCount, 0);
    EXPECT_EQ(text("FailedReasonLabel"),
              std::to_string(board.HoneyCount - board.CurrentHoneyCount) + " / " +
                  std::to_string(board.HoneyCount));
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("InfectFailedIcon")));
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("ScoreBar")));
    if (scene().toolbar()) {
        EXPECT_FALSE(scene().toolbar()->isVisible());
    }
    EXPECT_EQ(reports("buysteps").size(), 0u);
    seconds(0.8);
    EXPECT_TRUE(matchesGolden("over_dialog"));

    // Trying again charges nothing more: losing took the life.
    tap("OverDialogReplayButton");
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("ScoreBar")));
    EXPECT_EQ(scene().getShootCount(), 1);
}

TEST_F(DialogRunLevel, WithoutTheCoinsTheShotsAreRefusedReportedAndTheLevelIsLost) {
    start(kMissingShot, rootWithShots(1));
    DataHelper::changeCoin(59);
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && offerShown(); }, 10));
    tap("buyBulletButton");
    EXPECT_EQ(DataHelper::getCoin(), 59);
    auto buys = reports("buysteps");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]["success"], false);
    // Without the map's dialog its close comes at once: the level is lost.
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    EXPECT_FALSE(BuyBulletDialog::isBuyBulletNoMoney());
    ASSERT_TRUE(runUntil([&] { return failedShown(); }, 5));
    EXPECT_EQ(BuyBulletDialog::price(), 60);
}

TEST_F(DialogRunLevel, TheCureCostsTheSettingRestoresPlayAndKeepsFiveShots) {
    start({});
    DataHelper::changeCoin(100);
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && playing(); }, 10));
    scene().setShootCount(3);
    scene().setHoneyColorInfected(true);
    scene().gameOver();
    ASSERT_TRUE(waitFor("buyCancelButton", 2));
    EXPECT_EQ(text("BuyCancelCost"), "40");
    EXPECT_EQ(text("InfectBubbleCoinLabel"), "100");
    seconds(0.5);
    EXPECT_TRUE(matchesGolden("cancel_infect_dialog"));
    tap("buyCancelButton");
    EXPECT_EQ(DataHelper::getCoin(), 60);
    EXPECT_FALSE(scene().isHoneyColorInfected());
    EXPECT_EQ(scene().getShootCount(), 5);
    EXPECT_EQ(scene().cancelInfectDialog()->price(), 80);
    ASSERT_TRUE(runUntil([&] { return playing(); }, 2));
    scene().replay();
    EXPECT_EQ(scene().cancelInfectDialog()->price(), 40);
}

TEST_F(DialogRunLevel, DecliningTheCureLosesTheLevelWithTheInfectionAsTheReason) {
    start({});
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && playing(); }, 10));
    scene().setHoneyColorInfected(true);
    scene().gameOver();
    ASSERT_TRUE(waitFor("CancelInfectCloseBubbton", 2));
    tap("CancelInfectCloseBubbton");
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    ASSERT_TRUE(runUntil([&] { return failedShown(); }, 5));
    EXPECT_EQ(text("FailedReasonLabel"), "Infected!");
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("InfectFailedIcon")));
}

class DialogRunPause : public DialogRunLevel {
protected:
    void SetUp() override {
        DialogRunLevel::SetUp();
        start({});
        ASSERT_TRUE(runUntil([&] { return GameScene::exists() && playing(); }, 10));
    }
    // The tool bar's pause button when the level has one.
    void pause() {
        if (onScreen(ObjectCreator::getObjectByName("PauseButton"))) {
            tap("PauseButton");
        } else {
            scene().pause();
        }
        ASSERT_EQ(scene().getState(), GameScene::STATE_PAUSE);
        ASSERT_TRUE(waitFor("PauseDialogResumeButton", 1));
    }
};

TEST_F(DialogRunPause, ResumeAndExitReturnToPlayWithoutCostingALife) {
    pause();
    EXPECT_TRUE(matchesGolden("pause_dialog"));
    for (const char* button : {"PauseDialogResumeButton", "PauseDialogExitButton"}) {
        tap(button);
        EXPECT_EQ(scene().getState(), GameScene::STATE_GAMING) << button;
        seconds(0.5);
        // Moved out: still attached, above the window.
        auto resume = ObjectCreator::getObjectByName("PauseDialogResumeButton");
        EXPECT_GT(resume->getParent()->convertToWorldSpace(resume->getPosition()).y, 960);
        pause();
    }
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT);
}

TEST_F(DialogRunPause, ReplayCostsALifeReportsAndReloadsTheLevel) {
    const int shots = scene().getShootCount();
    scene().setShootCount(shots - 2);
    pause();
    tap("PauseDialogReplayButton");
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    auto replays = reports("Replay");
    ASSERT_EQ(replays.size(), 1u);
    EXPECT_EQ(replays[0]["level"], 1);
    EXPECT_EQ(replays[0]["remainshoot"], shots - 2);
    EXPECT_EQ(scene().getShootCount(), shots);
    ASSERT_TRUE(runUntil([&] { return playing(); }, 5));
}

TEST_F(DialogRunPause, ReplayWithTheLastLifeKeepsItAndComesBackAfterTheNoLivesDialog) {
    DataHelper::setLifeCount(1);
    std::function<void()> movedIn, closed;
    DialogSeams::Hooks hooks;
    hooks.showNoLifeDialog = [&](platform::Node&, std::function<void()> m,
                                 std::function<void()> c) {
        movedIn = std::move(m);
        closed = std::move(c);
    };
    DialogSeams::setHooks(hooks);
    pause();
    tap("PauseDialogReplayButton");
    EXPECT_EQ(DataHelper::getLifeCount(), 1);
    ASSERT_TRUE(movedIn && closed);
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("PauseDialogResumeButton")));
    EXPECT_TRUE(scene().pausedialog()->isShow());
    movedIn();
    EXPECT_TRUE(ShieldLayer::isShown());
    closed();
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("PauseDialogResumeButton")));
    EXPECT_EQ(scene().getState(), GameScene::STATE_PAUSE);
    EXPECT_EQ(reports("Replay").size(), 1u);
}

TEST_F(DialogRunPause, TheMapCostsALifeReportsAndLeavesTheLevelPaused) {
    pause();
    tap("PauseDialogMapButton");
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    auto toMap = reports("ToMap");
    ASSERT_EQ(toMap.size(), 1u);
    EXPECT_EQ(toMap[0]["level"], 1);
    EXPECT_FALSE(scene().pausedialog()->isShow());
    EXPECT_EQ(scene().getState(), GameScene::STATE_PAUSE);
    seconds(0.1);
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), MapScene::getScene());
}

TEST_F(DialogRunPause, TheMusicSwitchPausesAndResumesTheMusicAtOnce) {
    ASSERT_TRUE(Helper::isMusicEnable());
    pause();
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("pauseMusicOpenButton")));
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("pauseMusicCloseButton")));
    tap("pauseMusicOpenButton");
    EXPECT_FALSE(Helper::isMusicEnable());
    EXPECT_FALSE(Helper::isBackgroundMusicPlaying());
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("pauseMusicCloseButton")));
    tap("pauseMusicCloseButton");
    EXPECT_TRUE(Helper::isMusicEnable());
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("pauseMusicOpenButton")));

    tap("pauseSoundOpenButton");
    EXPECT_FALSE(Helper::isEffectEnable());
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("pauseSoundCloseButton")));
    tap("pauseSoundCloseButton");
    EXPECT_TRUE(Helper::isEffectEnable());
}

}  // namespace
