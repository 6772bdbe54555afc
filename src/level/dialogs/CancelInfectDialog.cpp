/*
 * Offers to cure an infected goal bubble for coins and remembers which bubble that is. The static
 * methods reach the dialog through instance, so other code can set, restore or forget the bubble
 * without holding the dialog. A paid cure clears the infection, restores the bubble and returns to
 * play; closing the offer loses the level. A cure refused for lack of coins leaves the infection
 * as it is, and noMoneyDialogClosed later relies on that to lose the level.
 */
#include "level/dialogs/CancelInfectDialog.h"

#include "board/BubbleConfig.h"
#include "board/InfectBubble.h"
#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/GameSetup.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/ModalLayer.h"
#include "level/GameScene.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/DialogSeams.h"

CancelInfectDialog::Ptr CancelInfectDialog::instance;

namespace {

// A floor, not a bonus: a cure at 2 shots leaves 5, one at 8 leaves 8.
constexpr int kShotsAfterCure = 5;

using DialogParts::setEnabled;
using DialogParts::setText;

}  // namespace

CancelInfectDialog::CancelInfectDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer)
    : GameDialog(std::move(node), std::move(masklayer)) {}

CancelInfectDialog::Ptr CancelInfectDialog::create() {
    auto node = ObjectCreator::getObjectByName("CancelInfectDialog");
    if (!node) {
        xlog(std::string() +
             "CancelInfectDialog: the layout has no CancelInfectDialog; no cure offer");
        return nullptr;
    }
    auto d =
        std::make_shared<CancelInfectDialog>(node, ObjectCreator::getObjectByName("MapMaskLayer"));
    node->setVisible(false);
    if (auto p = GameSetup::getCancelInfectCostCoin(); p && *p >= 0) {
        d->startPrice_ = *p;
    } else {
        xlog(std::string() +
             "CancelInfectDialog: no usable setting CancelInfectCoin; the cure cannot be bought");
    }
    d->cancelCost_ = d->startPrice_;
    // The mask swallows every touch beneath the dialog once it is attached.
    if (d->masklayer_) {
        // Taken off the layout without cleanup; attachWithMask puts it back at each show.
        detach(d->masklayer_, false);
        ModalLayer::extend(d->masklayer_);
        if (auto modal = ModalLayer::of(*d->masklayer_)) {
            modal->setTouchEnable(false);
        }
    }
    d->totalCoinLabel_ = ObjectCreator::getObjectByName("InfectBubbleCoinLabel");
    d->buttonCoinLabel_ = ObjectCreator::getObjectByName("BuyCancelCost");
    d->closeButton_ = ObjectCreator::getObjectByName("CancelInfectCloseBubbton");
    d->cancelInfectButton_ = ObjectCreator::getObjectByName("buyCancelButton");
    std::weak_ptr<CancelInfectDialog> self = d;
    DialogParts::wire(d->closeButton_, self, &CancelInfectDialog::closeButtonCallBack);
    DialogParts::wire(d->cancelInfectButton_, self,
                      &CancelInfectDialog::cancelInfectButtonCallBack);
    d->beforeShowCallback = [self] {
        if (auto s = self.lock()) {
            s->beforeShow();
        }
    };
    instance = d;
    return d;
}

void CancelInfectDialog::beforeShow() {
    // cancelInfect disables the button, so each show must enable it again, unless there is no
    // price. The doubled price also reaches its label here.
    setEnabled(cancelInfectButton_, cancelCost_.has_value());
    setText(buttonCoinLabel_, cancelCost_ ? std::to_string(*cancelCost_) : std::string("-"));
    setTotalCoinLable();
}

void CancelInfectDialog::show(platform::Node* parent, Callback) {
    if (attachForShow(parent, "CancelInfectDialog.show")) {
        ActionOperator::playActionByName(node_, "countDownTime");
    }
}

void CancelInfectDialog::moveOut(Callback) {
    detach(masklayer_, false);
    ActionOperator::playActionByName(node_, "ReadyOut");
}

void CancelInfectDialog::cancelInfect() {
    if (!GameScene::exists() || !cancelCost_) {
        return;
    }
    auto scene = GameScene::getInstance();
    const long long cost = *cancelCost_;
    // Disabled before anything is charged, so a second press during the coin sequence cannot pay
    // again.
    setEnabled(cancelInfectButton_, false);
    // Closing the not-enough-money dialog loses the level (notBuy).
    if (DataHelper::getCoin() < cost) {
        // hide removes the dialog at once, with no exit sequence. The infected flag and the stored
        // bubble stay untouched, because noMoneyDialogClosed depends on both.
        hide();
        Helper::playEffect(Resource::SOUND_PANELIN);
        DialogSeams::showNoMoneyDialog(DialogSeams::kOutOfGoldMessage);
        return;
    }
    if (Helper::isMusicEnable()) {
        Helper::resumeBackgroundMusic();
    }
    scene->setHoneyColorInfected(false);
    InfectBubble::getInstance().setClockNumberToMax();
    DataHelper::changeCoin(-static_cast<int>(cost));
    // A start price of 10 makes the second cure of a level cost 20 and the third 40.
    cancelCost_ = cost * 2;
    setTotalCoinLable();
    restoreInfectedBubble();
    if (scene->getShootCount() < kShotsAfterCure) {
        scene->setShootCount(kShotsAfterCure);
    }
    std::weak_ptr<CancelInfectDialog> self = weak_from_this();
    auto done = [self] {
        if (auto s = self.lock()) {
            s->moveOut();
        }
        // Outside the check above: the level must go back to play even if the dialog is gone by
        // then.
        if (GameScene::exists()) {
            GameScene::getInstance()->setState(GameScene::STATE_GAMING);
        }
    };
    if (totalCoinLabel_) {
        ActionOperator::playActionByName(totalCoinLabel_, "CoinScaleShow", 0, done);
    } else {
        done();
    }
}

void CancelInfectDialog::closeButtonCallBack() {
    moveOut();
    notBuy();
}

void CancelInfectDialog::resetNeedCoin() {
    cancelCost_ = startPrice_;
}

// Null forgets the stored bubble; without a dialog nothing is stored.
void CancelInfectDialog::setInfectBubble(Bubble* bubble) {
    if (!instance) {
        return;
    }
    instance->shoundCancelBubble_.reset();
    if (bubble) {
        instance->shoundCancelBubble_ = bubble->weak_from_this();
    }
}

Bubble* CancelInfectDialog::infectBubble() {
    if (!instance) {
        return nullptr;
    }
    // The lock ends with this statement, so the pointer is borrowed: use it at once and do not
    // keep it. A bubble that is gone gives null.
    return dynamic_cast<Bubble*>(instance->shoundCancelBubble_.lock().get());
}

void CancelInfectDialog::clearInfectBubble() {
    if (instance) {
        instance->shoundCancelBubble_.reset();
    }
}

// Shared by the cure and the shots purchase. Does nothing when the bubble has gone or the
// configuration has no honey bubble.
void CancelInfectDialog::restoreInfectedBubble() {
    Bubble* bubble = infectBubble();
    if (!bubble) {
        return;
    }
    if (auto honey = BubbleConfig::getInstance().getHoneyBubble()) {
        Bubble::setColor(*bubble, *honey);
    }
}

void CancelInfectDialog::notBuy() {
    if (GameScene::exists()) {
        // Passes null when the bubble is gone; the level is told of the refusal all the same.
        GameScene::getInstance()->notBuyBullet(infectBubble());
    }
}

void CancelInfectDialog::setTotalCoinLable() {
    if (instance) {
        setText(instance->totalCoinLabel_, std::to_string(DataHelper::getCoin()));
    }
}
