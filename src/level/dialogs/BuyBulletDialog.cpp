/*
 * Sells extra shots when a level runs out of them, and turns a declined or unaffordable offer into
 * a lost level. create collects and wires the layout's nodes and reads the price; show refreshes
 * price, balance and buttons through beforeShow before the dialog is attached. A press then either
 * charges the coins and pops the dialog out back to play, or hands over to the not-enough-money
 * dialog. The price and the flags are static, so they outlive one instance, and resetBuyBulletTime
 * must clear them at each level load.
 */
#include "level/dialogs/BuyBulletDialog.h"

#include "board/BubbleConfig.h"
#include "board/InfectBubble.h"
#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "engine/services/HelperSound.h"
#include "engine/services/UserReport.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "level/GameScene.h"
#include "level/dialogs/CancelInfectDialog.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/DialogSeams.h"

BuyBulletDialog::Ptr BuyBulletDialog::instance;
std::optional<long long> BuyBulletDialog::startPrice;
// Price of the next purchase: it starts at startPrice and doubles after each one, so a start of 10
// gives 10, 20, 40. Empty means that nothing can be bought.
std::optional<long long> BuyBulletDialog::buyBulletCoins;
bool BuyBulletDialog::showing = false;
// Set when a purchase is refused for lack of coins, not when one succeeds; noMoneyDialogClosed
// reads and clears it.
bool BuyBulletDialog::buyBullet = false;
bool BuyBulletDialog::changeGameState = false;

namespace {

using DialogParts::setText;

std::string priceText(const std::optional<long long>& p) {
    return p ? std::to_string(*p) : std::string("-");
}

}  // namespace

BuyBulletDialog::BuyBulletDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer)
    : GameDialog(std::move(node), std::move(masklayer)) {}

BuyBulletDialog::Ptr BuyBulletDialog::create() {
    auto node = ObjectCreator::getObjectByName("buyBulletNode");
    if (!node) {
        xlog(std::string() +
             "BuyBulletDialog: the layout has no buyBulletNode; no extra-shots offer");
        return nullptr;
    }
    // The price is static, so a value from an earlier create must go before the setting is read.
    // Zero is accepted as a price; a negative one counts as missing.
    startPrice.reset();
    if (auto p = GameSetup::getCostCoin(); p && *p >= 0) {
        startPrice = *p;
    } else {
        xlog(std::string() +
             "BuyBulletDialog: no usable setting CostCoin; extra shots cannot be bought");
    }
    buyBulletCoins = startPrice;
    auto d =
        std::make_shared<BuyBulletDialog>(node, ObjectCreator::getObjectByName("MapMaskLayer"));
    node->setVisible(false);
    d->blacklayer_ = ObjectCreator::getObjectByName("MapBlackLayer");
    if (d->blacklayer_) {
        d->blacklayer_->setVisible(false);
    }
    d->totalCoinLabel_ = ObjectCreator::getObjectByName("outBubbleCoinLabel");
    d->buttonCoinLabel_ = ObjectCreator::getObjectByName("buyButtonCost");
    d->explain_ = ObjectCreator::getObjectByName("explain");
    d->closeButton_ = ObjectCreator::getObjectByName("buyBulletClose");
    d->buyBulletButton_ = ObjectCreator::getObjectByName("buyBulletButton");
    // Weak, because the dialog holds the buttons and the callback: a strong pointer inside them
    // would keep it alive for good.
    std::weak_ptr<BuyBulletDialog> self = d;
    DialogParts::wire(d->closeButton_, self, &BuyBulletDialog::closeButtonCallback);
    DialogParts::wire(d->buyBulletButton_, self, &BuyBulletDialog::buyButtonCallback);
    d->beforeShowCallback = [self] {
        if (auto s = self.lock()) {
            s->beforeShow();
        }
    };
    instance = d;
    return d;
}

void BuyBulletDialog::beforeShow() {
    setButtonsEnabled(true);
    // Must follow the line above, which enables both buttons: without a price only closing stays
    // possible.
    DialogParts::setEnabled(buyBulletButton_, buyBulletCoins.has_value());
    // The 5 is spelled out in this text, so a change of BUY_BULLET_COUNT has to be repeated here.
    setText(explain_, "pay " + priceText(buyBulletCoins) + " coins for 5\nextra bubbles.");
    setText(buttonCoinLabel_, priceText(buyBulletCoins));
    if (blacklayer_) {
        blacklayer_->setVisible(true);
    }
    setTotalCoinLable();
}

void BuyBulletDialog::setButtonsEnabled(bool on) {
    DialogParts::setEnabled(closeButton_, on);
    DialogParts::setEnabled(buyBulletButton_, on);
}

void BuyBulletDialog::show(platform::Node* parent, Callback) {
    showing = true;
    Helper::playEffect(Resource::SOUND_PANELIN);
    if (attachForShow(parent, "BuyBulletDialog.show")) {
        ActionOperator::playActionByName(node_, "countDownTime");
    }
}

void BuyBulletDialog::moveOut(Callback callback) {
    showing = false;
    Helper::playEffect(Resource::SOUND_PANELOUT);
    detach(masklayer_, false);
    ActionOperator::playActionByName(node_, "ReadyOut", 0, std::move(callback));
}

void BuyBulletDialog::popDialogOut() {
    if (blacklayer_) {
        blacklayer_->setVisible(false);
    }
    std::weak_ptr<BuyBulletDialog> self = weak_from_this();
    moveOut([self] {
        auto s = self.lock();
        if (!s) {
            return;
        }
        // The node is hidden only once the exit sequence ends. changeGameState is read at that
        // moment too, so play resumes after a purchase but not after a declined offer.
        s->node_->setVisible(false);
        if (changeGameState) {
            changeGameState = false;
            if (GameScene::exists()) {
                GameScene::getInstance()->setState(GameScene::STATE_GAMING);
            }
        }
    });
}

void BuyBulletDialog::closeButtonCallback() {
    popDialogOut();
    if (GameScene::exists()) {
        GameScene::getInstance()->notBuyBullet(nullptr);
    }
}

// Coins equal to the price are enough. With 30 coins and a price of 10, the balance becomes 20,
// the next price 20, and the level gains 5 shots.
void BuyBulletDialog::buyButtonCallback() {
    if (!GameScene::exists() || !buyBulletCoins) {
        return;
    }
    auto scene = GameScene::getInstance();
    const long long cost = *buyBulletCoins;
    // A second press before the move-out charges nothing.
    setButtonsEnabled(false);
    if (DataHelper::getCoin() < cost) {
        // Set before the not-enough-money dialog is requested, since its fallback closes at once
        // and noMoneyDialogClosed needs the flag to lose the level.
        buyBullet = true;
        popDialogOut();
        Helper::playEffect(Resource::SOUND_PANELIN);
        DialogSeams::showNoMoneyDialog(DialogSeams::kOutOfGoldMessage);
        UserReport::buyMoreSteps(scene->getLevel(), false);
        return;
    }
    if (Helper::isMusicEnable()) {
        Helper::resumeBackgroundMusic();
    }
    // Buying shots cures an infected goal bubble too.
    if (scene->isHoneyColorInfected()) {
        scene->setHoneyColorInfected(false);
        CancelInfectDialog::restoreInfectedBubble();
    }
    InfectBubble::getInstance().setClockNumberToMax();
    // Reported with the balance before the purchase.
    UserReport::buyMoreSteps(scene->getLevel(), true);
    // Not flushed here: the next save writes it.
    DataHelper::changeCoin(-static_cast<int>(cost));
    setTotalCoinLable();
    buyBulletCoins = cost * 2;
    // A negative decrease adds the shots.
    scene->decreaseShootCount(-BUY_BULLET_COUNT);
    changeGameState = true;
    std::weak_ptr<BuyBulletDialog> self = weak_from_this();
    // The dialog leaves after the coin label's sequence; without that label there is no sequence
    // to wait for, so it leaves at once.
    if (totalCoinLabel_) {
        ActionOperator::playActionByName(totalCoinLabel_, "CoinScaleShow", 0, [self] {
            if (auto s = self.lock()) {
                s->popDialogOut();
            }
        });
    } else {
        popDialogOut();
    }
}

void BuyBulletDialog::setTotalCoinLable() {
    setText(totalCoinLabel_, std::to_string(DataHelper::getCoin()));
}

void BuyBulletDialog::resetBuyBulletTime() {
    buyBulletCoins = startPrice;
    // A purchase whose move-out a level load cut short must not return the
    // next level's declined offer to play, and a refusal the load took the
    // not-enough-money dialog away from must not lose a later level.
    changeGameState = false;
    buyBullet = false;
}
