// The buy-booster dialog in a running level: an empty tool-bar booster opens
// it and holds play in the shopping state; a purchase tells the tool bar's
// button its new stock; closing returns the level to play. Photographed.

#include "DialogRunFixture.h"
#include "level/boosters/GameBooster.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "platform/Director.h"

namespace {

using namespace dialogrun;

// Drives the booster shop by touches in a running game and checks scene state, coins and stock
// after each touch. Two tests call startWith first, which brings level 1 into play, empties the
// stock, sets the balance and registers an observer that counts stock notices in updates. The
// third loses the level instead and opens the shop from the failed dialog, where closing must lead
// back to that dialog and not to play.
class BuyBoosterRun : public DialogRun {
protected:
    static constexpr const char* kBooster = "AuxiliaryLine";  // 3 for 60 coins, ToolbarHolder2

    void TearDown() override {
        // The observer's lambda holds this fixture, so it comes off while its notification center
        // still exists; DialogRun::TearDown purges the director. A test that never called
        // startWith still has 0 here and skips this.
        if (observer_) {
            platform::Director::getInstance().getNotificationCenter().removeObserver(observer_);
        }
        BuyBoosterDialog::reset();
        DialogRun::TearDown();
    }
    // Level 1 playing with an empty stock of kBooster and `coins`.
    void startWith(int coins) {
        // No scripted shots: only the test's own taps act on the level.
        start({});
        DataHelper::setChartboosterCount(kBooster, 0);
        // changeCoin takes a difference, so the present balance is subtracted: with 10 coins saved
        // and 200 wanted it gets 190.
        DataHelper::changeCoin(coins - DataHelper::getCoin());
        DataHelper::flush();
        ASSERT_TRUE(runUntil([] { return scene().getState() == GameScene::STATE_GAMING; }, 10));
        // The booster's name is part of the event name, so notices about other boosters don't
        // count in updates.
        observer_ = platform::Director::getInstance().getNotificationCenter().addObserver(
            std::string(GameBooster::EVENT_UPDATE_BOOSTER) + kBooster,
            [this](const std::string&) { ++updates; });
    }

    platform::NotificationCenter::ObserverId observer_ = 0;
    int updates = 0;
};

TEST_F(BuyBoosterRun, AnEmptyBoosterIsBoughtDuringPlayAndClosingResumesPlay) {
    startWith(200);
    tap("ToolbarHolder2");
    ASSERT_TRUE(waitFor("PayForBoosterButton", 2));
    EXPECT_EQ(scene().getState(), GameScene::STATE_SHOPING);
    EXPECT_TRUE(BuyBoosterDialog::isInGameScene());
    EXPECT_EQ(text("BuyBoosterDialogTitle"), "Long Aim");
    EXPECT_EQ(text("BuyBoosterCoinLabel"), "200");
    EXPECT_TRUE(matchesGolden("buy_booster_dialog"));

    tap("PayForBoosterButton");
    // 200 - 60 = 140 coins, and one purchase adds 3 to the stock of 0.
    EXPECT_EQ(DataHelper::getCoin(), 140);
    EXPECT_EQ(DataHelper::getChartboosterCount(kBooster), 3);
    EXPECT_FALSE(DataHelper::isChartboosterSelected(kBooster));
    EXPECT_EQ(updates, 1);
    // Buying alone doesn't resume play; the close button does.
    EXPECT_EQ(scene().getState(), GameScene::STATE_SHOPING);

    tap("CloseBuyBoosterButton");
    ASSERT_TRUE(runUntil([] { return scene().getState() == GameScene::STATE_GAMING; }, 2));
    EXPECT_FALSE(BuyBoosterDialog::isShow());
    EXPECT_FALSE(BuyBoosterDialog::changeGameState());
    auto mask = ObjectCreator::getObjectByName("MaskLayer");
    EXPECT_TRUE(!mask || !mask->getParent());
}

TEST_F(BuyBoosterRun, ARefusedPurchaseKeepsShoppingUntilTheDialogShownAgainIsClosed) {
    // One coin below the price of 60, the largest balance that must be refused.
    startWith(59);
    tap("ToolbarHolder2");
    ASSERT_TRUE(waitFor("PayForBoosterButton", 2));
    tap("PayForBoosterButton");
    ASSERT_TRUE(waitFor("AlertDialogCloseButton", 2));
    EXPECT_EQ(DataHelper::getCoin(), 59);
    EXPECT_EQ(DataHelper::getChartboosterCount(kBooster), 0);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(scene().getState(), GameScene::STATE_SHOPING);

    tap("AlertDialogCloseButton");
    ASSERT_TRUE(waitFor("CloseBuyBoosterButton", 2));
    EXPECT_EQ(scene().getState(), GameScene::STATE_SHOPING);
    tap("CloseBuyBoosterButton");
    ASSERT_TRUE(runUntil([] { return scene().getState() == GameScene::STATE_GAMING; }, 2));
}

TEST_F(BuyBoosterRun, ClosingInALostLevelShowsTheFailedDialogAgain) {
    start(kMissingShot, rootWithShots(1));
    DataHelper::setChartboosterCount(kBooster, 0);
    DataHelper::flush();
    ASSERT_TRUE(waitFor("buyBulletClose", 10));
    tap("buyBulletClose");
    ASSERT_TRUE(waitFor("OverDialogMapButton", 6));
    tap("OverDialogBoosterHolder1");
    ASSERT_TRUE(waitFor("CloseBuyBoosterButton", 2));
    // Opened from the failed dialog, the shop doesn't count as in the level, so its close leaves
    // the state at STATE_OVER.
    EXPECT_FALSE(BuyBoosterDialog::isInGameScene());
    EXPECT_EQ(text("BuyBoosterDialogTitle"), "Long Aim");
    tap("CloseBuyBoosterButton");
    ASSERT_TRUE(waitFor("OverDialogMapButton", 3));
    EXPECT_TRUE(scene().overdialog()->isShow());
    EXPECT_FALSE(BuyBoosterDialog::isShow());
    EXPECT_EQ(scene().getState(), GameScene::STATE_OVER);
}

}  // namespace
