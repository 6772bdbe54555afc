// The level dialogs in the running game: the complete dialog of a won level,
// the extra-shots offer and its doubling price, the failed dialog of a
// declined offer, the cure offer, the pause dialog's buttons, and the map's
// no-lives and not-enough-money dialogs over the level, each checked against
// the saved data, the reports and the tutorial events, and photographed.

#include "DialogRunFixture.h"
#include "board/BubbleConfig.h"
#include "engine/core/EventCenter.h"
#include "engine/services/HelperSound.h"
#include "level/dialogs/BuyBulletDialog.h"
#include "level/dialogs/CancelInfectDialog.h"

namespace {

using namespace dialogrun;

// Plays level 1 by scripted shots, direct touches and calls on the scene until a dialog opens,
// then taps its buttons and checks what changed. Each test starts the game itself, sets coins or
// lives, and waits for a dialog before touching it, because tap fails on a node that isn't on
// screen. Results are read from the saved data, the reports cached while offline, the label texts
// and the scene state. DialogRunPause builds on the same helpers with the level already in play,
// and the last tests check where the shared dialogs and their mask come from.
class DialogRunLevel : public DialogRun {
protected:
    // The offer has grown to its full size.
    bool offerShown() {
        // The answer true costs half a second of game time, so as a runUntil condition this also
        // moves the game on. A hidden or missing dialog answers false without running a frame.
        auto d = scene().buyBulletDialog();
        if (!d || !d->isShow() || !onScreen(ObjectCreator::getObjectByName("buyBulletButton"))) {
            return false;
        }
        seconds(0.5);
        return true;
    }
    bool failedShown() {
        // Unlike offerShown this runs no frames, so it can be asked at an exact moment, as the
        // timing check after a declined offer does.
        auto d = scene().overdialog();
        return d && d->isShow() && onScreen(ObjectCreator::getObjectByName("OverDialogMapButton"));
    }
    // A shot by touch at a point given as on the replay (y down).
    void fire(double x, double y) {
        // The dispatcher wants y up from the bottom of the 960-point window: a y of 240 becomes
        // 720. The touch is held for 3 frames, and no frame runs after the release, so the caller
        // must run some for the shot to fly.
        auto& touches = platform::Director::getInstance().getTouchDispatcher();
        touches.dispatch(platform::TouchPhase::Began, platform::Vec2(x, 960 - y));
        seconds(0.05);
        touches.dispatch(platform::TouchPhase::Ended, platform::Vec2(x, 960 - y));
    }
    bool playing() { return scene().getState() == GameScene::STATE_GAMING; }

    // Level 1 with `coins` and `shots`, a goal bubble infected: the cure offer open.
    void openCureOffer(int coins, int shots) {
        start({});
        // changeCoin adds to the balance; on the fresh save that is 0, so the player holds exactly
        // `coins`.
        DataHelper::changeCoin(coins);
        // scene() dereferences the instance, so exists() has to come first while the level is
        // still loading.
        ASSERT_TRUE(runUntil([&] { return GameScene::exists() && playing(); }, 10));
        scene().setShootCount(shots);
        // The infection is set before gameOver, which then opens the cure offer and not the one
        // for extra shots.
        scene().setHoneyColorInfected(true);
        scene().gameOver();
        ASSERT_TRUE(waitFor("buyCancelButton", 2));
    }

    // The tutorial event `name` as posted: the level, the dialog or button
    // name and whether the working layer was the level scene.
    struct Tutorial {
        int level;
        std::string what;
        bool onLevelScene;
    };
    // The handler keeps a reference to `heard`, so the vector has to live as long as events can be
    // posted. Events posted before the call aren't recorded.
    void hearTutorial(const std::string& name, std::vector<Tutorial>& heard) {
        EventCenter::registerHandler(
            name, "DialogRunTest", [&heard](const EventCenter::Responder&, const EventArgs& a) {
                // The size is checked before the indexing below; a failure leaves only the
                // handler, not the test.
                ASSERT_EQ(a.size(), 3u);
                auto layer = std::get<std::shared_ptr<platform::Node>>(a[2]);
                heard.push_back({std::get<int>(a[0]), std::get<std::string>(a[1]),
                                 layer.get() == GameScene::getInstance().get()});
            });
    }
};

TEST_F(DialogRunLevel, AWonLevelShowsTheLevelTheScoreAndTheCoinsWon) {
    start(kWinningShots);
    std::vector<Tutorial> shown;
    hearTutorial("DialogShow", shown);
    // The replay touches at 3 s and 5 s, and the board has to finish before the dialog comes,
    // hence the long limit. waitFor then runs 0.7 s more, in which the dialog grows and posts its
    // event.
    ASSERT_TRUE(waitFor("CompleteNextButton", 30));
    EXPECT_TRUE(scene().completedialog()->isShow());
    // Once grown: the tutorial hears of it and the ranking strip comes in.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].level, 1);
    EXPECT_EQ(shown[0].what, "CompleteDialog");
    EXPECT_TRUE(shown[0].onLevelScene);
    EXPECT_EQ(RankDialog::getInstance().parent(), scene().completedialog()->node());
    EXPECT_EQ(RankDialog::getInstance().level(), 1);
    const int score = DataHelper::getLevelScore(1);
    EXPECT_GT(score, 0);
    EXPECT_EQ(text("completeShowLevel"), "LEVEL1");
    EXPECT_EQ(text("CompleteLevelScoreLabel"), std::to_string(score));
    // A tenth of the score by integer division: a score of 1234 would give "+123". The same amount
    // is the whole balance, as the save began without coins.
    EXPECT_EQ(text("CompleteLevelCoinLabel"), "+" + std::to_string(score / 10));
    EXPECT_EQ(DataHelper::getCoin(), score / 10);
    seconds(2.5);  // the stars fill
    EXPECT_TRUE(matchesGolden("complete_dialog"));

    // Replay: the same level again, without touching the lives.
    tap("CompleteReplayButton");
    EXPECT_FALSE(scene().completedialog()->isShow());
    EXPECT_FALSE(RankDialog::getInstance().isShown());
    EXPECT_EQ(scene().getLevel(), 1);
    // Only the won state is ruled out, since the reloaded level needn't be in play yet right after
    // the tap.
    EXPECT_NE(scene().getState(), GameScene::STATE_COMPLETE);
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT);
}

TEST_F(DialogRunLevel, NextLeavesForTheMapWhichOpensTheNextLevel) {
    start(kWinningShots);
    ASSERT_TRUE(waitFor("CompleteNextButton", 30));
    // Listening starts once the dialog is up, so the single entry expected below is the tap's own.
    std::vector<Tutorial> clicked;
    hearTutorial("ClickButton", clicked);
    tap("CompleteNextButton");
    EXPECT_FALSE(scene().completedialog()->isShow());
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].level, 1);
    EXPECT_EQ(clicked[0].what, "CompleteNextButton");
    EXPECT_TRUE(clicked[0].onLevelScene);
    // The change of scene takes effect in a later frame; 0.1 s gives it 6.
    seconds(0.1);
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), MapScene::getScene());
    EXPECT_TRUE(logged("MapScene: the start dialog of level 2 is next"));
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT);
}

TEST_F(DialogRunLevel, ExtraShotsCostTheSettingDoubleWithinTheLevelAndResetAtTheNextLoad) {
    // With one shot in the level, the scripted miss uses up the last one and brings the offer.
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
    // 500 - 60 = 440. The charge and the 5 shots are there right after the tap, while play resumes
    // only later.
    EXPECT_EQ(DataHelper::getCoin(), 440);
    EXPECT_EQ(scene().getShootCount(), 5);
    ASSERT_TRUE(runUntil([&] { return playing(); }, 3));
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("buyBulletButton")));
    auto buys = reports("buysteps");
    // ASSERT and not EXPECT, because buys[0] is read next and an empty list would be indexed out
    // of range.
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]["success"], true);
    EXPECT_EQ(buys[0]["coin"], 500);  // the balance before the purchase
    EXPECT_EQ(buys[0]["level"], 1);

    // The second offer of the level asks twice as much.
    scene().setShootCount(1);
    // The same point as kMissingShot, so this last shot misses as well and the offer returns.
    fire(300, 240);
    ASSERT_TRUE(runUntil([&] { return offerShown(); }, 10));
    EXPECT_EQ(text("buyButtonCost"), "120");
    EXPECT_EQ(text("outBubbleCoinLabel"), "440");
    tap("buyBulletButton");
    // 440 - 120 = 320, and the price doubles again to 240 as soon as the purchase is made, before
    // any third offer.
    EXPECT_EQ(DataHelper::getCoin(), 320);
    buys = reports("buysteps");
    ASSERT_EQ(buys.size(), 2u);
    EXPECT_EQ(buys[1]["coin"], 440);
    EXPECT_EQ(BuyBulletDialog::price(), 240);
    // The charge waits for the next save: on disk is the balance that the
    // report (cached while offline, and saved) carried.
    UserDefault::resetForTesting((dir / "w").string() + "/");
    // Reading the file again drops the unsaved charge of 120, so the balance goes from 320 back to
    // 440.
    EXPECT_EQ(DataHelper::getCoin(), 440);

    // A level load brings the setting back.
    scene().replay();
    // 240 falls back to 60: the doubling belongs to one play of the level.
    EXPECT_EQ(BuyBulletDialog::price(), 60);
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT);

    // The load cut the purchase's move-out short: declining the next offer
    // still loses the level.
    ASSERT_TRUE(runUntil([&] { return playing(); }, 5));
    scene().setShootCount(1);
    fire(300, 240);
    ASSERT_TRUE(runUntil([&] { return offerShown(); }, 10));
    EXPECT_EQ(text("buyButtonCost"), "60");
    tap("buyBulletClose");
    // Long enough for a move-out left over from the earlier purchase to end; if it still ran, it
    // could put the level back in play.
    seconds(1);
    EXPECT_EQ(scene().getState(), GameScene::STATE_OVER);
    // Replaying by a direct call took no life; the one missing here was lost by declining.
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
}

// The upper side of the price limit: 60 coins buy at a price of 60, while 59 are refused in a test
// below.
TEST_F(DialogRunLevel, CoinsExactlyThePriceBuyTheExtraShotsLeavingNone) {
    start(kMissingShot, rootWithShots(1));
    DataHelper::changeCoin(60);
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && offerShown(); }, 10));
    ASSERT_EQ(text("buyButtonCost"), "60");
    tap("buyBulletButton");
    EXPECT_EQ(DataHelper::getCoin(), 0);
    EXPECT_EQ(scene().getShootCount(), 5);
    EXPECT_TRUE(runUntil([&] { return playing(); }, 3));
    // The dialog may not exist at all; both that and a hidden one pass.
    auto noMoney = NotEnoughMoneyDialog::getInstance();
    EXPECT_FALSE(noMoney && noMoney->isShow());
}

TEST_F(DialogRunLevel, CoinsExactlyThePriceBuyTheCureLeavingNone) {
    // An ASSERT inside the helper leaves only the helper. This wrapper stops the test too, so
    // nothing is tapped without an open offer.
    ASSERT_NO_FATAL_FAILURE(openCureOffer(40, 3));
    ASSERT_EQ(text("BuyCancelCost"), "40");
    tap("buyCancelButton");
    EXPECT_EQ(DataHelper::getCoin(), 0);
    EXPECT_FALSE(scene().isHoneyColorInfected());
    EXPECT_TRUE(runUntil([&] { return playing(); }, 2));
}

TEST_F(DialogRunLevel, DecliningTheShotsLosesALifeAndTheFailedDialogGivesTheReason) {
    start(kMissingShot, rootWithShots(1));
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && offerShown(); }, 10));
    tap("buyBulletClose");
    // The life goes at the tap, well before the failed dialog appears.
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    // 1.5 s to clear the board, 1 s to the dialog.
    seconds(2.3);
    // The tap ran 2 frames and 2.3 s follow, which is still short of the 2.5 s in all.
    EXPECT_FALSE(failedShown());
    ASSERT_TRUE(runUntil([&] { return failedShown(); }, 2));
    EXPECT_EQ(text("FailLevelLabel"), "Level 1");
    const BubbleMatrix& board = *scene().bubbles();
    // Without a goal bubble the label could read "0 / 0" and the comparison below would prove
    // nothing.
    ASSERT_GT(board.HoneyCount, 0);
    // The label gives goal bubbles reached out of all: with HoneyCount 6 and CurrentHoneyCount 6,
    // none is reached and it reads "0 / 6".
    EXPECT_EQ(text("FailedReasonLabel"),
              std::to_string(board.HoneyCount - board.CurrentHoneyCount) + " / " +
                  std::to_string(board.HoneyCount));
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("InfectFailedIcon")));
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("ScoreBar")));
    // The level may have no tool bar; if it has one, it must be hidden under the failed dialog.
    if (scene().toolbar()) {
        EXPECT_FALSE(scene().toolbar()->isVisible());
    }
    // Declining isn't reported; the tests see a "buysteps" report only when the buy button is
    // tapped.
    EXPECT_EQ(reports("buysteps").size(), 0u);
    seconds(0.8);
    EXPECT_TRUE(matchesGolden("over_dialog"));

    // Without a life the level stays lost under the no-lives dialog.
    DataHelper::setLifeCount(0);
    tap("OverDialogReplayButton");
    // The no-lives dialog comes over the failed one, which stays shown beneath it with the shield
    // up.
    ASSERT_TRUE(waitFor("NoLifeDialogCloseButton", 2));
    EXPECT_TRUE(ShieldLayer::isShown());
    EXPECT_TRUE(scene().overdialog()->isShow());
    EXPECT_EQ(scene().getState(), GameScene::STATE_OVER);
    tap("NoLifeDialogCloseButton");
    // Time for the dialog to move out before it is asked whether it's still shown.
    seconds(0.6);
    EXPECT_FALSE(NoLifeDialog::getInstance()->isShow());
    EXPECT_FALSE(ShieldLayer::isShown());
    EXPECT_TRUE(failedShown());
    EXPECT_EQ(DataHelper::getLifeCount(), 0);

    // Trying again charges nothing more: losing took the life.
    DataHelper::setLifeCount(MAX_LIFE_COUNT - 1);
    tap("OverDialogReplayButton");
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("ScoreBar")));
    // The reload reads the shot count of this run's own data root again, which is 1.
    EXPECT_EQ(scene().getShootCount(), 1);
}

TEST_F(DialogRunLevel, WithoutTheCoinsTheShotsAreRefusedReportedAndItsCloseLosesTheLevel) {
    start(kMissingShot, rootWithShots(1));
    // One coin short of the price.
    DataHelper::changeCoin(59);
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && offerShown(); }, 10));
    tap("buyBulletButton");
    EXPECT_EQ(DataHelper::getCoin(), 59);
    auto buys = reports("buysteps");
    ASSERT_EQ(buys.size(), 1u);
    // A refused attempt is reported as well, with success false.
    EXPECT_EQ(buys[0]["success"], false);
    ASSERT_TRUE(waitFor("AlertDialogCloseButton", 2));
    EXPECT_EQ(text("AlertDialogMessageLabel"), DialogSeams::kOutOfGoldMessage);
    // While this flag is up the loss is pending: the life is still there and goes only when the
    // refusal dialog is closed.
    EXPECT_TRUE(BuyBulletDialog::isBuyBulletNoMoney());
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT);
    EXPECT_TRUE(matchesGolden("no_money_dialog"));

    // No advertisement is ever ready here: OK says so and grants nothing.
    tap("AlertDialogOKButton");
    EXPECT_EQ(text("AlertDialogMessageLabel"), NotEnoughMoneyDialog::kNoVideoMessage);
    EXPECT_EQ(DataHelper::getCoin(), 59);
    // OK changes the message but doesn't close the dialog, so the player still has to use the
    // close button.
    EXPECT_TRUE(NotEnoughMoneyDialog::getInstance()->isShow());

    tap("AlertDialogCloseButton");
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    // The close clears the flag; left standing, it could mark a later refusal as one from this
    // offer.
    EXPECT_FALSE(BuyBulletDialog::isBuyBulletNoMoney());
    ASSERT_TRUE(runUntil([&] { return failedShown(); }, 5));
    EXPECT_FALSE(NotEnoughMoneyDialog::getInstance()->isShow());
    // A refusal doesn't double the price, and closing the dialog adds no second report.
    EXPECT_EQ(BuyBulletDialog::price(), 60);
    EXPECT_EQ(reports("buysteps").size(), 1u);
}

TEST_F(DialogRunLevel, WithoutAnyNotEnoughMoneyDialogTheRefusalLosesTheLevelAtOnce) {
    // A map layout that lost its not-enough-money dialog.
    start(kMissingShot, rootWithShots(1, {"AlertDialog"}));
    // The extra-shots offer still opens, since only the "AlertDialog" record and its descendants
    // were taken out of the map's layout.
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && offerShown(); }, 10));
    tap("buyBulletButton");
    EXPECT_TRUE(logged("DialogSeams: no not-enough-money dialog to show; closing it at once"));
    // With nothing to show, the step that normally waits for the dialog's close runs within the
    // same tap: the life is gone and the flag already cleared.
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    EXPECT_FALSE(BuyBulletDialog::isBuyBulletNoMoney());
    ASSERT_TRUE(runUntil([&] { return failedShown(); }, 5));
}

TEST_F(DialogRunLevel, WithoutTheCoinsTheCureIsRefusedUnreportedAndItsCloseLosesTheLevel) {
    start({});
    // One coin below the cure's price of 40.
    DataHelper::changeCoin(39);
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && playing(); }, 10));
    scene().setHoneyColorInfected(true);
    scene().gameOver();
    ASSERT_TRUE(waitFor("buyCancelButton", 2));
    tap("buyCancelButton");
    // The cure offer gives way to the refusal dialog; it doesn't stay up beneath it.
    EXPECT_FALSE(scene().cancelInfectDialog()->isShow());
    ASSERT_TRUE(waitFor("AlertDialogCloseButton", 2));
    EXPECT_EQ(text("AlertDialogMessageLabel"), DialogSeams::kOutOfGoldMessage);
    tap("AlertDialogCloseButton");
    EXPECT_EQ(DataHelper::getCoin(), 39);
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    // From here on the loss is treated like a declined offer, so the failed dialog follows.
    EXPECT_TRUE(scene().isnotBuyBullet());
    // The price stays at 40, and unlike the extra shots a refused cure leaves no "buysteps"
    // report.
    EXPECT_EQ(scene().cancelInfectDialog()->price(), 40);
    EXPECT_EQ(reports("buysteps").size(), 0u);
    ASSERT_TRUE(runUntil([&] { return failedShown(); }, 5));
    EXPECT_EQ(text("FailedReasonLabel"), "Infected!");
}

TEST_F(DialogRunLevel, TheCureCostsTheSettingRestoresPlayAndKeepsFiveShots) {
    ASSERT_NO_FATAL_FAILURE(openCureOffer(100, 3));
    EXPECT_EQ(text("BuyCancelCost"), "40");
    EXPECT_EQ(text("InfectBubbleCoinLabel"), "100");
    seconds(0.5);
    EXPECT_TRUE(matchesGolden("cancel_infect_dialog"));
    // The infected goal bubble that the cure restores.
    Bubble* infected = scene().bubbles()->getBubblesFromMatrix()->begin()->value;
    // The first bubble of the board stands in for an infected one: it gets another picture and is
    // handed to the dialog as the bubble to cure. The pointer is borrowed from the board.
    Bubble::setColor(*infected, "10000000.png");
    CancelInfectDialog::setInfectBubble(infected);
    tap("buyCancelButton");
    EXPECT_EQ(DataHelper::getCoin(), 60);
    EXPECT_FALSE(scene().isHoneyColorInfected());
    // The level had 3 shots left at the offer and has 5 after the cure.
    EXPECT_EQ(scene().getShootCount(), 5);
    // The cure doubles its price from 40 to 80 in the same way as the extra shots, but keeps a
    // price of its own.
    EXPECT_EQ(scene().cancelInfectDialog()->price(), 80);
    // The color given above must be gone, replaced by the configured goal bubble.
    EXPECT_EQ(infected->color, BubbleConfig::getInstance().getHoneyBubble());
    ASSERT_TRUE(runUntil([&] { return playing(); }, 2));
    // A level load resets the price and forgets the cured bubble.
    scene().replay();
    EXPECT_EQ(scene().cancelInfectDialog()->price(), 40);
    EXPECT_EQ(CancelInfectDialog::infectBubble(), nullptr);
}

TEST_F(DialogRunLevel, DecliningTheCureLosesTheLevelWithTheInfectionAsTheReason) {
    start({});
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && playing(); }, 10));
    scene().setHoneyColorInfected(true);
    scene().gameOver();
    // Nodes are looked up by exact name, so this spelling has to match the layout's record.
    ASSERT_TRUE(waitFor("CancelInfectCloseBubbton", 2));
    tap("CancelInfectCloseBubbton");
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    ASSERT_TRUE(runUntil([&] { return failedShown(); }, 5));
    EXPECT_EQ(text("FailedReasonLabel"), "Infected!");
    // The icon shows for an infection only; the test for declined shots expects it hidden.
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("InfectFailedIcon")));
}

// Starts each test with level 1 in play and no scripted shots, so the state, shots and lives
// change only by what the test does. pause() must come before any tap on the pause dialog.
class DialogRunPause : public DialogRunLevel {
protected:
    void SetUp() override {
        DialogRunLevel::SetUp();
        start({});
        ASSERT_TRUE(runUntil([&] { return GameScene::exists() && playing(); }, 10));
    }
    // The tool bar's pause button when the level has one.
    void pause() {
        // Both ways must end in STATE_PAUSE at once. The dialog needs longer to arrive, so it is
        // awaited before a caller taps in it.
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
    // Both buttons do the same here. The pause() at the end of each round brings the dialog back
    // for the next button.
    for (const char* button : {"PauseDialogResumeButton", "PauseDialogExitButton"}) {
        tap(button);
        EXPECT_EQ(scene().getState(), GameScene::STATE_GAMING) << button;
        seconds(0.5);
        // Moved out: still attached, above the window.
        auto resume = ObjectCreator::getObjectByName("PauseDialogResumeButton");
        // The node is still visible and running, so onScreen can't tell that it's gone. With y up
        // and a window 960 high, a larger y lies beyond the top edge.
        EXPECT_GT(resume->getParent()->convertToWorldSpace(resume->getPosition()).y, 960);
        pause();
    }
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT);
}

TEST_F(DialogRunPause, ReplayCostsALifeReportsAndReloadsTheLevel) {
    const int shots = scene().getShootCount();
    // Two shots fewer tell the report and the reload apart: if the level gives 20, the report must
    // say 18 and the reloaded level 20.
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
    pause();
    tap("PauseDialogReplayButton");
    // A replay from the pause dialog costs a life, so with only one left it is refused and the
    // life kept.
    EXPECT_EQ(DataHelper::getLifeCount(), 1);
    // The pause dialog is out of sight but still counts as shown, which is how it can come back
    // when the no-lives dialog closes.
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("PauseDialogResumeButton")));
    EXPECT_TRUE(scene().pausedialog()->isShow());
    EXPECT_FALSE(ShieldLayer::isShown());  // put up once the dialog is in
    ASSERT_TRUE(waitFor("NoLifeDialogCloseButton", 2));
    EXPECT_TRUE(ShieldLayer::isShown());
    EXPECT_EQ(text("NoLifeDialogMsgLabel"), NoLifeDialog::kMessage);
    EXPECT_TRUE(matchesGolden("no_life_dialog"));
    // The shield holds back the pause dialog's buttons, not the close button.
    auto resume = ObjectCreator::getObjectByName("PauseDialogResumeButton");
    // touchAt skips the on-screen check of tap, which this hidden button would fail. Had the touch
    // reached it, play would have resumed.
    touchAt(resume->getParent()->convertToWorldSpace(resume->getPosition()));
    EXPECT_EQ(scene().getState(), GameScene::STATE_PAUSE);

    tap("NoLifeDialogCloseButton");
    EXPECT_FALSE(ShieldLayer::isShown());
    ASSERT_TRUE(waitFor("PauseDialogResumeButton", 2));
    EXPECT_EQ(scene().getState(), GameScene::STATE_PAUSE);
    EXPECT_FALSE(NoLifeDialog::getInstance()->isShow());
    // The attempt was reported once although the level wasn't reloaded.
    EXPECT_EQ(reports("Replay").size(), 1u);
    EXPECT_EQ(DataHelper::getLifeCount(), 1);
}

TEST_F(DialogRunPause, ALevelLoadTakesTheMapsDialogsAway) {
    DataHelper::setLifeCount(1);
    pause();
    tap("PauseDialogReplayButton");
    ASSERT_TRUE(waitFor("NoLifeDialogCloseButton", 2));
    // Called directly, as no button is free under the no-lives dialog. The load must hide both
    // that dialog and the pause dialog waiting to return.
    scene().replay();
    EXPECT_FALSE(NoLifeDialog::getInstance()->isShow());
    EXPECT_FALSE(scene().pausedialog()->isShow());
}

TEST_F(DialogRunPause, TheMapCostsALifeReportsAndLeavesTheLevelPaused) {
    pause();
    tap("PauseDialogMapButton");
    // Leaving in mid-level costs a life just as a replay does.
    EXPECT_EQ(DataHelper::getLifeCount(), MAX_LIFE_COUNT - 1);
    auto toMap = reports("ToMap");
    ASSERT_EQ(toMap.size(), 1u);
    EXPECT_EQ(toMap[0]["level"], 1);
    EXPECT_FALSE(scene().pausedialog()->isShow());
    // Going to the map doesn't put the level back in play; it stays paused behind the new scene.
    EXPECT_EQ(scene().getState(), GameScene::STATE_PAUSE);
    seconds(0.1);
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), MapScene::getScene());
}

TEST_F(DialogRunPause, TheMusicSwitchPausesAndResumesTheMusicAtOnce) {
    ASSERT_TRUE(Helper::isMusicEnable());
    pause();
    // Each switch is a pair of buttons of which one is visible: the open one while the music is
    // on, the close one while it's off. Tapping the visible one flips the setting and swaps the
    // pair.
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("pauseMusicOpenButton")));
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("pauseMusicCloseButton")));
    tap("pauseMusicOpenButton");
    EXPECT_FALSE(Helper::isMusicEnable());
    EXPECT_FALSE(Helper::isBackgroundMusicPlaying());
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("pauseMusicCloseButton")));
    tap("pauseMusicCloseButton");
    EXPECT_TRUE(Helper::isMusicEnable());
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("pauseMusicOpenButton")));

    // The sound effects have a pair and a setting of their own, working the same way.
    tap("pauseSoundOpenButton");
    EXPECT_FALSE(Helper::isEffectEnable());
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("pauseSoundCloseButton")));
    tap("pauseSoundCloseButton");
    EXPECT_TRUE(Helper::isEffectEnable());
}

}  // namespace

namespace {

using namespace dialogrun;

// The map owns the dialogs it also shows over a level and the mask they
// share: each record lives in its layout alone, so no later parse of another
// layout takes the name over.
TEST(MapDialogRecords, EachLivesInTheMapsLayoutOnly) {
    // Maps each record name to the layouts that contain it. A set keeps a file once even if a name
    // occurs in it several times.
    std::map<std::string, std::set<std::string>> filesOf;
    for (const char* file :
         {"GameScene.json", "WorldScene.json", "StartScene.json", "LoadingScene.json"}) {
        nlohmann::json layout;
        std::ifstream(fs::path(HEXPOP_DATA_ROOT) / "scene" / file) >> layout;
        for (const auto& r : layout["children"]) {
            filesOf[r.value("name", "")].insert(file);
        }
    }
    for (const char* name :
         {"BuyBoosterDialog", "AlertDialog", "NoLifeDialog", "MapMaskLayer", "BoosterButton"}) {
        // operator[] makes an empty set for a name found nowhere, so a missing record fails this
        // comparison just as a second home does.
        EXPECT_EQ(filesOf[name], std::set<std::string>{"WorldScene.json"}) << name;
    }
    EXPECT_EQ(filesOf["GameBoosterButton"], std::set<std::string>{"GameScene.json"});
}

TEST_F(DialogRunLevel, ALevelEnteredDirectlyHasTheMapsDialogs) {
    start({});
    ASSERT_TRUE(runUntil([&] { return GameScene::exists() && playing(); }, 10));
    // The run went straight to level 1, yet the map has to exist, because it holds the dialogs the
    // level borrows.
    auto map = MapScene::getInstance();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(map->nolifedialog, nullptr);
    EXPECT_NE(map->nomoneydialog, nullptr);
    EXPECT_NE(map->buydialog, nullptr);
    // The singleton must be the map's own object, so that level and map open and close the same
    // dialog.
    EXPECT_EQ(NoLifeDialog::getInstance(), map->nolifedialog);
    EXPECT_FALSE(logged("no layout holds"));
    // The level's own offers share the map's mask, which lies under them.
    scene().setShootCount(0);
    // The check alone, with 0 shots left, opens the offer; no shot has to be fired.
    scene().checkBulletCount();
    ASSERT_TRUE(runUntil([&] { return offerShown(); }, 5));
    auto mask = ObjectCreator::getObjectByName("MapMaskLayer");
    ASSERT_TRUE(mask && mask->getParent());
    // The mask needs the lower order, or it would cover the offer it is meant to set off.
    EXPECT_LT(mask->getLocalZOrder(), scene().buyBulletDialog()->node()->getLocalZOrder());
}

}  // namespace
