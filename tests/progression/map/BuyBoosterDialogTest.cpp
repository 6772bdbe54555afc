// The buy-booster dialog on the world map and the not-enough-money dialog it
// hands over to: buying a package with and without the coins (coins, stock,
// selection, saved data), closing back to the level-start dialog, and the
// coins an advertisement pays, with the desktop bridge (no advertisement) and
// with a simulated Android bridge that has one ready.

#include <map>

#include "engine/core/CommonBridge.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/ButtonHelper.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/dialogs/DialogSeams.h"
#include "online/screens/RankDialog.h"
#include "platform/bridge/AndroidBridge.h"
#include "progression/MapSceneFixture.h"

namespace {

using namespace maptest;

class AdBridge : public platform::AndroidBridge {
public:
    platform::BridgeResult callStaticMethod(const std::string&, const std::string& method,
                                            const platform::BridgeArgs&,
                                            const std::string&) override {
        calls.push_back(method);
        auto it = answers.find(method);
        if (it == answers.end()) {
            return {};
        }
        return {true, it->second};
    }
    std::map<std::string, nlohmann::json> answers;
    std::vector<std::string> calls;
};

class BuyBoosterDialogTest : public MapSceneFixture {
protected:
    static constexpr const char* kBooster = "ChangeColor";  // 3 for 90 coins

    void SetUp() override {
        MapSceneFixture::SetUp();
        ButtonHelper::clear();
    }
    void TearDown() override {
        platform::setSimulatedAndroid(false);
        platform::setAndroidBridge(nullptr);
        ButtonHelper::clear();
        MapSceneFixture::TearDown();
    }

    // The map in front with `coins` and an empty stock, and the dialog open for kBooster.
    BuyBoosterDialog::Dialog::Ptr openOnMap(int coins) {
        auto map = enterMap();
        EXPECT_TRUE(map && map->buydialog);
        DataHelper::changeCoin(coins - DataHelper::getCoin());
        DataHelper::setChartboosterCount(kBooster, 0);
        DataHelper::flush();
        BuyBoosterDialog::setContent(kBooster);
        EXPECT_TRUE(BuyBoosterDialog::show());
        frames(40);
        EXPECT_TRUE(BuyBoosterDialog::isShow());
        return map->buydialog;
    }
    static std::string text(const char* name) {
        auto* label = StrokeTTFFont::from(ObjectCreator::getObjectByName(name));
        return label ? label->getString() : std::string("<none>");
    }
    // The map and its dialogs are made afresh at the next entry.
    static void leaveMap() {
        MapScene::purge();
        NoLifeDialog::purge();
        NotEnoughMoneyDialog::purge();
    }
    // What a fresh start reads back from the saved data.
    void reload() { UserDefault::resetForTesting(dir.path() + "/"); }
};

TEST_F(BuyBoosterDialogTest, TheDialogShowsThePackageAndThePlayersCoins) {
    openOnMap(250);
    EXPECT_EQ(text("BuyBoosterDialogTitle"), "Rainbow Bubble");
    EXPECT_EQ(text("BuyDialogPackageCountLabel"), "+3");
    EXPECT_EQ(text("BuyBoosterDialogCostLabel"), "90");
    EXPECT_EQ(text("BuyBoosterCoinLabel"), "250");
}

TEST_F(BuyBoosterDialogTest, BuyingChargesTheCostAddsThePackageAndIsSaved) {
    const struct {
        int coins;
        bool inGame;
        int coinsAfter, stockAfter;
        bool selected;
    } cases[] = {
        {200, false, 110, 3, true},  // from the map: the booster is selected
        {90, false, 0, 3, true},     // exactly the price
        {200, true, 110, 3, false},  // from the tool bar: not selected
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.coins << " coins, in game " << c.inGame);
        DataHelper::setChartboosterSelect(kBooster, false);
        auto d = openOnMap(c.coins);
        BuyBoosterDialog::setIsInGameScene(c.inGame);
        d->buyBooster();
        reload();
        EXPECT_EQ(DataHelper::getCoin(), c.coinsAfter);
        EXPECT_EQ(DataHelper::getChartboosterCount(kBooster), c.stockAfter);
        EXPECT_EQ(DataHelper::isChartboosterSelected(kBooster), c.selected);
        EXPECT_EQ(text("BuyBoosterCoinLabel"), std::to_string(c.coinsAfter));
        EXPECT_EQ(text("MapCoinLabel"), std::to_string(c.coinsAfter));
        frames(40);
        EXPECT_TRUE(BuyBoosterDialog::isShow());
        leaveMap();
    }
}

TEST_F(BuyBoosterDialogTest, BuyingTwiceAddsTwoPackagesAndChargesTwice) {
    auto d = openOnMap(300);
    d->buyBooster();
    d->buyBooster();
    EXPECT_EQ(DataHelper::getCoin(), 120);
    EXPECT_EQ(DataHelper::getChartboosterCount(kBooster), 6);
    EXPECT_TRUE(BuyBoosterDialog::isShow());
}

TEST_F(BuyBoosterDialogTest, WithoutTheCoinsNothingIsChargedAndTheAlertComesUp) {
    auto d = openOnMap(89);
    d->buyBooster();
    frames(40);
    reload();
    EXPECT_EQ(DataHelper::getCoin(), 89);
    EXPECT_EQ(DataHelper::getChartboosterCount(kBooster), 0);
    EXPECT_FALSE(BuyBoosterDialog::isShow());
    auto alert = NotEnoughMoneyDialog::getInstance();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->isShow());
    EXPECT_EQ(text("AlertDialogMessageLabel"), DialogSeams::kOutOfGoldMessage);

    // Its close brings the buy dialog back, with the coins shown.
    alert->closeButtonCallback();
    frames(40);
    EXPECT_FALSE(alert->isShow());
    EXPECT_TRUE(BuyBoosterDialog::isShow());
    EXPECT_EQ(text("BuyBoosterCoinLabel"), "89");
}

TEST_F(BuyBoosterDialogTest, ABoosterNotForSaleIsNeverBought) {
    auto d = openOnMap(100);
    BuyBoosterDialog::setContent("NoSuchBooster");
    d->buyBooster();
    EXPECT_EQ(DataHelper::getCoin(), 100);
    EXPECT_EQ(DataHelper::getChartboosterCount("NoSuchBooster"), 10);
    EXPECT_TRUE(logged("not for sale"));
}

TEST_F(BuyBoosterDialogTest, ClosingOnTheMapBringsBackTheLevelStartDialog) {
    auto d = openOnMap(100);
    auto map = MapScene::getInstance();
    d->close();
    EXPECT_GT(ButtonHelper::disabledCount(), 0u);
    frames(40);
    EXPECT_FALSE(BuyBoosterDialog::isShow());
    EXPECT_EQ(ButtonHelper::disabledCount(), 0u);
    EXPECT_TRUE(map->playdialog->isShow());
    EXPECT_FALSE(BuyBoosterDialog::changeGameState());
}

TEST_F(BuyBoosterDialogTest, AnEmptyStartDialogBoosterTakesTheStartDialogsPlace) {
    // A level was played before: its scene stands behind the map.
    Helper::enterGameScene(1);
    frames(2);
    auto map = enterMap();
    ASSERT_TRUE(map && map->playdialog && map->nomoneydialog);
    DataHelper::changeCoin(70 - DataHelper::getCoin());
    DataHelper::setChartboosterCount("AuxiliaryLine", 0);
    map->showPlayDialog(1);
    frames(90);
    ASSERT_TRUE(map->playdialog->isShow());
    ASSERT_TRUE(RankDialog::getInstance().isShown());
    // A not-enough-money dialog still up from before.
    map->nomoneydialog->show(map.get());
    frames(40);
    auto booster = map->playdialog->boosterButton("AuxiliaryLine");
    ASSERT_NE(booster, nullptr);
    tap(centreOf(*booster->button()));
    frames(40);
    EXPECT_TRUE(BuyBoosterDialog::isShow());
    EXPECT_EQ(text("BuyBoosterDialogTitle"), "Long Aim");
    EXPECT_FALSE(map->playdialog->isShow());
    EXPECT_FALSE(RankDialog::getInstance().isShown());
    EXPECT_FALSE(GameScene::getInstance()->overdialog()->isShow());
    // The entry has ended: the old alert is gone and the coins are current.
    EXPECT_FALSE(map->nomoneydialog->isShow());
    EXPECT_EQ(map->nomoneydialog->node()->getParent(), nullptr);
    EXPECT_FALSE(map->nomoneydialog->node()->isVisible());
    EXPECT_EQ(text("BuyBoosterCoinLabel"), "70");
    // A tap on its close button (the start dialog's own lies under it, and
    // must not take the tap) brings the start dialog back with its strip.
    auto close = ObjectCreator::getObjectByName("CloseBuyBoosterButton");
    ASSERT_NE(close, nullptr);
    tap(centreOf(*close));
    frames(60);
    EXPECT_FALSE(BuyBoosterDialog::isShow());
    EXPECT_TRUE(map->playdialog->isShow());
    EXPECT_TRUE(RankDialog::getInstance().isShown());
}

TEST_F(BuyBoosterDialogTest, TheDesktopHasNoAdvertSoOkGrantsNothing) {
    openOnMap(10);
    auto alert = NotEnoughMoneyDialog::getInstance();
    DialogSeams::showNoMoneyDialog(DialogSeams::kOutOfGoldMessage);
    frames(40);
    alert->okButtonCallback();
    frames(40);
    EXPECT_EQ(DataHelper::getCoin(), 10);
    EXPECT_TRUE(alert->isShow());
    EXPECT_EQ(text("AlertDialogMessageLabel"), NotEnoughMoneyDialog::kNoVideoMessage);
}

TEST_F(BuyBoosterDialogTest, AReadyAdvertPaysItsCoinsOnceAsked) {
    const struct {
        std::map<std::string, nlohmann::json> ready;
        int coins;
        const char* shown;
    } cases[] = {
        {{{"isAdColonyADReady", true}, {"isVideoInterstitialADReady", true}}, 1000, "showColonyAd"},
        {{{"isVideoInterstitialADReady", true}}, 800, "showVideoInterstitialAD"},
        {{{"isTextInterstitialADReady", true}}, 800, "showTextInterstitialAD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        openOnMap(10);
        auto bridge = std::make_shared<AdBridge>();
        bridge->answers = c.ready;
        platform::setAndroidBridge(bridge);
        platform::setSimulatedAndroid(true);
        auto alert = NotEnoughMoneyDialog::getInstance();
        DialogSeams::showNoMoneyDialog(DialogSeams::kOutOfGoldMessage);
        frames(40);
        alert->okButtonCallback();
        frames(40);
        reload();
        EXPECT_EQ(DataHelper::getCoin(), 10 + c.coins);
        EXPECT_EQ(text("MapCoinLabel"), std::to_string(10 + c.coins));
        EXPECT_FALSE(alert->isShow());
        EXPECT_TRUE(BuyBoosterDialog::isShow());
        EXPECT_EQ(text("BuyBoosterCoinLabel"), std::to_string(10 + c.coins));
        EXPECT_NE(std::find(bridge->calls.begin(), bridge->calls.end(), c.shown),
                  bridge->calls.end());
        platform::setSimulatedAndroid(false);
        platform::setAndroidBridge(nullptr);
        DataHelper::changeCoin(-c.coins);
        leaveMap();
    }
}

}  // namespace
