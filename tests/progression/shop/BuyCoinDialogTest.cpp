// The coin shop in the running game, over the world map and over a level:
// its five packs, each of which reports that buying coins failed, and its
// close, which returns to the extra-shots offer during play and to the
// buy-booster dialog otherwise. Photographed over the map.

#include "app/DialogRunFixture.h"
#include "engine/services/Helper.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "progression/award/DailyAwardPad.h"
#include "progression/shop/BuyCoinDialog.h"

namespace {

using namespace dialogrun;

class BuyCoinRun : public DialogRun {
protected:
    static constexpr const char* kBooster = "ChangeColor";

    void TearDown() override {
        DailyAwardPad::setClock({});
        BuyCoinDialog::purge();
        BuyBoosterDialog::reset();
        DialogRun::TearDown();
    }

    // The game started in level 1 with `coins`, then the world map in front
    // (which parses the map's layout, where the shop lives), today's award
    // already taken.
    void startOnMap(int coins = 0) {
        start({});
        DataHelper::changeCoin(coins - DataHelper::getCoin());
        DailyAwardPad::setClock([] { return 1.0e9; });
        UserDefault::setKeyValue(DailyAwardPad::kStoreKey,
                                 nlohmann::json{{"day", 1}, {"currentTime", 1.0e9}}.dump());
        ASSERT_TRUE(runUntil([] { return scene().getState() == GameScene::STATE_GAMING; }, 10));
        Helper::enterMapScene();
        ASSERT_TRUE(runUntil([] { return Helper::RunningInstance() == MapScene::getScene(); }, 5));
        seconds(1);
    }
    // Back into level 1, playing.
    void backToLevel() {
        Helper::enterGameScene(1);
        ASSERT_TRUE(runUntil([] { return scene().getState() == GameScene::STATE_GAMING; }, 10));
    }
    // The shop over the scene in front, slid in.
    BuyCoinDialog::Ptr openShop() {
        auto shop = BuyCoinDialog::getInstance();
        EXPECT_TRUE(shop);
        if (!shop) {
            return nullptr;
        }
        shop->show(Helper::RunningInstance().get());
        EXPECT_TRUE(waitFor("PayForCoinButton5", 2));
        EXPECT_TRUE(shop->isShow());
        return shop;
    }
    // With a booster on offer, the shop opened (from a level, as far as it
    // knows) and closed by its button: it leaves, forgets the level and
    // brings back the dialog whose button is `comesBack`.
    void closeShop(const std::string& comesBack) {
        BuyBoosterDialog::setContent(kBooster);
        auto shop = openShop();
        ASSERT_TRUE(shop);
        BuyCoinDialog::setIsInGameScene(true);
        tap("CloseBuyCoinButton");
        EXPECT_FALSE(BuyCoinDialog::isGameScene());
        ASSERT_TRUE(waitFor(comesBack, 2));
        EXPECT_FALSE(shop->isShow());
    }
    // A label inside `node` shows `message`.
    static bool says(const platform::Node& node, const std::string& message) {
        if (auto* label = StrokeTTFFont::from(const_cast<platform::Node*>(&node));
            label && label->getString() == message) {
            return true;
        }
        for (const auto& child : node.getChildren()) {
            if (says(*child, message)) {
                return true;
            }
        }
        return false;
    }
    // The not-enough-money dialog is on screen saying `message`. (The map and
    // the level each lay one out; the dialog is the one made first.)
    static bool alertSays(const std::string& message) {
        auto alert = NotEnoughMoneyDialog::getInstance();
        return alert && alert->isShow() && onScreen(alert->node()) && says(*alert->node(), message);
    }
    // The dialog's node sits in the scene in front.
    static bool over(const GameDialog& d, const platform::Node::Ptr& front) {
        for (const platform::Node* n = d.node().get(); n; n = n->getParent()) {
            if (n == front.get()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(BuyCoinRun, TheShopShowsItsFivePacksOverTheMap) {
    startOnMap();
    auto shop = openShop();
    ASSERT_TRUE(shop);
    EXPECT_FALSE(BuyCoinDialog::isGameScene());
    for (int n = 1; n <= BuyCoinDialog::kPackCount; ++n) {
        EXPECT_TRUE(
            onScreen(ObjectCreator::getObjectByName("PayForCoinButton" + std::to_string(n))))
            << n;
    }
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("CloseBuyCoinButton")));
    EXPECT_EQ(text("BuyCoinDialogTitle"), "Coin Shop");
    seconds(1.0 / 60);
    const std::string shot = (dir / "buy_coin_dialog.png").string();
    ASSERT_TRUE(platform::Director::getInstance().getRenderer().saveScreenshot(shot));
    EXPECT_TRUE(golden::matchesGolden(
        shot, std::string(HEXPOP_SOURCE_DIR) + "/tests/progression/golden/buy_coin_dialog.png"));
}

TEST_F(BuyCoinRun, EveryPackReportsThatBuyingFailedAndSellsNothing) {
    startOnMap(120);
    auto shop = openShop();
    ASSERT_TRUE(shop);
    for (int n = 1; n <= BuyCoinDialog::kPackCount; ++n) {
        SCOPED_TRACE(n);
        tap("PayForCoinButton" + std::to_string(n));
        ASSERT_TRUE(runUntil([] { return alertSays(BuyCoinDialog::kFailedMessage); }, 2));
        EXPECT_TRUE(over(*NotEnoughMoneyDialog::getInstance(), MapScene::getScene()));
        EXPECT_EQ(DataHelper::getCoin(), 120);
        EXPECT_EQ(text("MapCoinLabel"), "120");
        NotEnoughMoneyDialog::getInstance()->hide();
        EXPECT_TRUE(shop->isShow());  // the shop stays under the alert
    }
    EXPECT_TRUE(logged("BuyCoinDialog: pack 5 cannot be bought"));
}

TEST_F(BuyCoinRun, ClosingOnTheMapReturnsToTheBuyBoosterDialog) {
    startOnMap(75);
    closeShop("PayForBoosterButton");
    EXPECT_TRUE(BuyBoosterDialog::isShow());
    EXPECT_EQ(text("BuyBoosterCoinLabel"), "75");
    EXPECT_TRUE(over(*BuyBoosterDialog::getDialog(), MapScene::getScene()));
}

TEST_F(BuyCoinRun, InALevelAPackReportsTheFailureOverTheLevel) {
    startOnMap();
    backToLevel();
    auto shop = openShop();
    ASSERT_TRUE(shop);
    EXPECT_TRUE(over(*shop, GameScene::getScene()));
    tap("PayForCoinButton3");
    ASSERT_TRUE(runUntil([] { return alertSays(BuyCoinDialog::kFailedMessage); }, 2));
    EXPECT_TRUE(over(*NotEnoughMoneyDialog::getInstance(), GameScene::getScene()));
}

TEST_F(BuyCoinRun, ClosingDuringPlayOffersTheExtraShots) {
    startOnMap();
    backToLevel();
    closeShop("buyBulletButton");
    EXPECT_TRUE(scene().buyBulletDialog()->isShow());
    EXPECT_FALSE(BuyBoosterDialog::isShow());
}

TEST_F(BuyCoinRun, ClosingWhileTheLevelShopsReturnsToTheBuyBoosterDialog) {
    startOnMap();
    backToLevel();
    scene().setState(GameScene::STATE_SHOPING);
    closeShop("PayForBoosterButton");
    EXPECT_TRUE(BuyBoosterDialog::isShow());
    EXPECT_TRUE(over(*BuyBoosterDialog::getDialog(), GameScene::getScene()));
    EXPECT_FALSE(scene().buyBulletDialog()->isShow());
}

}  // namespace
