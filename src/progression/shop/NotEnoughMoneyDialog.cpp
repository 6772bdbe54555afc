#include "progression/shop/NotEnoughMoneyDialog.h"

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/Helper.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/DialogSeams.h"
#include "progression/map/MapScene.h"

NotEnoughMoneyDialog::Ptr NotEnoughMoneyDialog::instance;

NotEnoughMoneyDialog::NotEnoughMoneyDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer)
    : GameDialog(std::move(node), std::move(masklayer)) {}

NotEnoughMoneyDialog::Ptr NotEnoughMoneyDialog::create() {
    auto node = ObjectCreator::getObjectByName("AlertDialog");
    if (!node) {
        xlog("NotEnoughMoneyDialog: no layout holds AlertDialog; no not-enough-money dialog");
        return nullptr;
    }
    auto d = std::make_shared<NotEnoughMoneyDialog>(node,
                                                    ObjectCreator::getObjectByName("MapMaskLayer"));
    node->setVisible(false);
    detach(node, false);
    d->title_ = ObjectCreator::getObjectByName("AlertDialogTitleLabel");
    d->msg_ = ObjectCreator::getObjectByName("AlertDialogMessageLabel");
    d->close_ = ObjectCreator::getObjectByName("AlertDialogCloseButton");
    d->okbutton_ = ObjectCreator::getObjectByName("AlertDialogOKButton");
    std::weak_ptr<NotEnoughMoneyDialog> self = d;
    DialogParts::wire(d->close_, self, &NotEnoughMoneyDialog::closeButtonCallback);
    DialogParts::wire(d->okbutton_, self, &NotEnoughMoneyDialog::okButtonCallback);
    return d;
}

NotEnoughMoneyDialog::Ptr NotEnoughMoneyDialog::getInstance() {
    if (!instance) {
        instance = create();
    }
    return instance;
}

void NotEnoughMoneyDialog::purge() {
    instance.reset();
}

void NotEnoughMoneyDialog::setMessage(const std::string& message) {
    DialogParts::setText(msg_, message);
}

void NotEnoughMoneyDialog::setTitle(const std::string& title) {
    DialogParts::setText(title_, title);
}

bool NotEnoughMoneyDialog::isShow() const {
    return GameDialog::isShow() && node_->isVisible();
}

void NotEnoughMoneyDialog::leave() {
    std::weak_ptr<NotEnoughMoneyDialog> self = weak_from_this();
    moveOut([self] {
        if (auto s = self.lock()) {
            s->node_->setVisible(false);
        }
    });
}

void NotEnoughMoneyDialog::showBuyBooster() {
    Helper::playEffect(Resource::SOUND_PANELIN);
    auto buy = BuyBoosterDialog::getDialog();
    if (!buy) {
        xlog("NotEnoughMoneyDialog: no buy-booster dialog to return to");
        return;
    }
    buy->show(Helper::RunningInstance().get(), [] { BuyBoosterDialog::updateBuyBoosterCoin(); });
}

void NotEnoughMoneyDialog::updateMapCoin() {
    if (auto map = MapScene::getInstance()) {
        map->updateCoin();
    }
}

void NotEnoughMoneyDialog::closeButtonCallback() {
    Helper::playEffect(Resource::SOUND_PANELOUT);
    leave();
    // A purchase that was a level's last chance: the level is lost.
    if (DialogSeams::noMoneyDialogClosed()) {
        return;
    }
    showBuyBooster();
}

void NotEnoughMoneyDialog::okButtonCallback() {
    // The coins are granted when the advertisement is asked for.
    struct Offer {
        std::optional<bool> (*ready)();
        int coins;
        void (*play)();
    };
    const Offer offers[] = {
        {Common::isAdColonyReady, kAdColonyCoins, [] { Common::showColonyAd(); }},
        {Common::isVideoInterstitialADReady, kInterstitialCoins,
         [] { Common::showVideoInterstitialAD("NotEnoughMoneyDialog"); }},
        {Common::isTextInterstitialADReady, kInterstitialCoins,
         [] { Common::showTextInterstitialAD("NotEnoughMoneyDialog"); }},
    };
    for (const Offer& offer : offers) {
        if (!offer.ready().value_or(false)) {
            continue;
        }
        Helper::playEffect(Resource::SOUND_GETCOIN);
        leave();
        showBuyBooster();
        DataHelper::changeCoin(offer.coins);
        DataHelper::flush();
        updateMapCoin();
        offer.play();
        return;
    }
    setMessage(kNoVideoMessage);
}
