#include "progression/shop/NoLifeDialog.h"

#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ShieldLayer.h"
#include "level/dialogs/DialogParts.h"

NoLifeDialog::Ptr NoLifeDialog::instance;

NoLifeDialog::NoLifeDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer)
    : GameDialog(std::move(node), std::move(masklayer)) {}

NoLifeDialog::Ptr NoLifeDialog::create() {
    auto node = ObjectCreator::getObjectByName("NoLifeDialog");
    if (!node) {
        xlog("NoLifeDialog: no layout holds NoLifeDialog; no no-lives dialog");
        return nullptr;
    }
    auto d = std::make_shared<NoLifeDialog>(node, ObjectCreator::getObjectByName("MapMaskLayer"));
    node->setVisible(false);
    detach(node, false);
    d->blacklayer_ = ObjectCreator::getObjectByName("MapBlackLayer");
    DialogParts::setVisible(d->blacklayer_, false);
    d->msglabel_ = ObjectCreator::getObjectByName("NoLifeDialogMsgLabel");
    DialogParts::setText(d->msglabel_, kMessage);
    d->closebutton_ = ObjectCreator::getObjectByName("NoLifeDialogCloseButton");
    if (auto b = std::dynamic_pointer_cast<Button>(d->closebutton_)) {
        ShieldLayer::addButtonPriority(*b);
    }
    std::weak_ptr<NoLifeDialog> self = d;
    DialogParts::wire(d->closebutton_, self, &NoLifeDialog::closeButtonCallback);
    d->beforeShowCallback = [self] {
        Helper::playEffect(Resource::SOUND_PANELIN);
        if (auto s = self.lock()) {
            DialogParts::setVisible(s->blacklayer_, true);
        }
    };
    return d;
}

NoLifeDialog::Ptr NoLifeDialog::getInstance() {
    if (!instance) {
        instance = create();
    }
    return instance;
}

void NoLifeDialog::purge() {
    instance.reset();
}

void NoLifeDialog::close() {
    DialogParts::setVisible(blacklayer_, false);
    std::weak_ptr<NoLifeDialog> self = weak_from_this();
    moveOut([self] {
        if (auto s = self.lock()) {
            s->node_->setVisible(false);
        }
    });
}

void NoLifeDialog::closeButtonCallback() {
    // The callback may show another dialog: it is cleared before it runs.
    if (auto callback = std::exchange(closeCallback_, {})) {
        callback();
    }
    Helper::playEffect(Resource::SOUND_PANELOUT);
    ShieldLayer::removeShieldLayer();
    close();
}

bool NoLifeDialog::isShow() const {
    return GameDialog::isShow() && node_->isVisible();
}
