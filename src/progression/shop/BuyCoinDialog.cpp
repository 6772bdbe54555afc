#include "progression/shop/BuyCoinDialog.h"

#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/Helper.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/widgets/Button.h"
#include "level/GameScene.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/dialogs/DialogParts.h"
#include "progression/shop/NotEnoughMoneyDialog.h"

BuyCoinDialog::Ptr BuyCoinDialog::instance;
bool BuyCoinDialog::isInGameScene = false;

BuyCoinDialog::BuyCoinDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer)
    : GameDialog(std::move(node), std::move(masklayer)) {}

BuyCoinDialog::Ptr BuyCoinDialog::create() {
    auto node = ObjectCreator::getObjectByName(kName);
    if (!node) {
        xlog("BuyCoinDialog: no layout holds BuyCoinDialog; no coin shop");
        return nullptr;
    }
    auto d = std::make_shared<BuyCoinDialog>(node, ObjectCreator::getObjectByName("MapMaskLayer"));
    node->setVisible(false);
    detach(node, false);
    d->initUI();
    return d;
}

BuyCoinDialog::Ptr BuyCoinDialog::getInstance() {
    if (!instance) {
        instance = create();
    }
    return instance;
}

void BuyCoinDialog::purge() {
    instance.reset();
    isInGameScene = false;
}

void BuyCoinDialog::initUI() {
    std::weak_ptr<BuyCoinDialog> self = weak_from_this();
    for (int number = 1; number <= kPackCount; ++number) {
        const std::string name = "PayForCoinButton" + std::to_string(number);
        auto button = std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName(name));
        if (!button) {
            xlog("BuyCoinDialog: no button " + name);
            continue;
        }
        button->setClickupCallback([self, number](double, double) {
            if (auto s = self.lock()) {
                s->buyCoin(number);
            }
        });
    }
    DialogParts::wire(ObjectCreator::getObjectByName("CloseBuyCoinButton"), self,
                      &BuyCoinDialog::close);
}

void BuyCoinDialog::buyCoin(int number) {
    xlog("BuyCoinDialog: pack " + std::to_string(number) + " cannot be bought");
    auto alert = NotEnoughMoneyDialog::getInstance();
    auto front = Helper::RunningInstance();
    if (!alert || !front) {
        xlog("BuyCoinDialog: nothing to tell the player with");
        return;
    }
    alert->setMessage(kFailedMessage);
    Helper::playEffect(Resource::SOUND_PANELIN);
    alert->show(front.get());
}

void BuyCoinDialog::close() {
    Helper::playEffect(Resource::SOUND_PANELOUT);
    std::weak_ptr<BuyCoinDialog> self = weak_from_this();
    moveOut([self] {
        if (auto s = self.lock()) {
            s->node_->setVisible(false);
        }
    });
    isInGameScene = false;
    returnToOffer();
}

void BuyCoinDialog::returnToOffer() {
    auto front = Helper::RunningInstance();
    if (!front) {
        xlog("BuyCoinDialog: no scene in front to return to");
        return;
    }
    if (GameScene::exists()) {
        auto scene = GameScene::getInstance();
        const bool levelInFront = front.get() == scene->getParent();
        if (levelInFront && scene->getState() != GameScene::STATE_SHOPING) {
            if (const auto& offer = scene->buyBulletDialog()) {
                offer->show(scene.get());
            } else {
                xlog("BuyCoinDialog: the level has no extra-shots dialog");
            }
            return;
        }
    }
    if (!BuyBoosterDialog::show()) {
        xlog("BuyCoinDialog: no buy-booster dialog to return to");
    }
}

bool BuyCoinDialog::isShow() const {
    return GameDialog::isShow() && node_->isVisible();
}
