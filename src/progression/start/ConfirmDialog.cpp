#include "progression/start/ConfirmDialog.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ShieldLayer.h"
#include "level/dialogs/DialogParts.h"
#include "progression/start/StartDialogParts.h"

ConfirmDialog::ConfirmDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer)
    : GameDialog(std::move(node), std::move(masklayer)) {}

ConfirmDialog::Ptr ConfirmDialog::create(std::weak_ptr<platform::Node> shieldParent,
                                         std::function<void()> onYes) {
    auto nodes = StartDialogParts::take("Confirmdialog");
    if (!nodes.dialog) {
        return nullptr;
    }
    auto d = std::make_shared<ConfirmDialog>(nodes.dialog, nodes.mask);
    d->onYes_ = std::move(onYes);
    d->yesButton_ = ObjectCreator::getObjectByName("ConfirmYesButton");
    d->noButton_ = ObjectCreator::getObjectByName("ConfirmNoButton");
    std::weak_ptr<ConfirmDialog> self = d;
    DialogParts::wire(d->yesButton_, self, &ConfirmDialog::yesButtonCallBack);
    DialogParts::wire(d->noButton_, self, &ConfirmDialog::noButtonCallBack);
    for (const auto& b : {d->yesButton_, d->noButton_}) {
        if (auto button = std::dynamic_pointer_cast<Button>(b)) {
            ShieldLayer::addButtonPriority(*button);
        }
    }
    d->beforeShowCallback = StartDialogParts::shieldOn(std::move(shieldParent));
    return d;
}

void ConfirmDialog::startMoveOut() {
    std::weak_ptr<ConfirmDialog> self = weak_from_this();
    moveOut([self] {
        if (auto s = self.lock()) {
            s->moveoutCallBack();
        }
    });
}

void ConfirmDialog::yesButtonCallBack() {
    startMoveOut();
    if (onYes_) {
        onYes_();
    }
}

void ConfirmDialog::noButtonCallBack() {
    startMoveOut();
}

void ConfirmDialog::moveoutCallBack() {
    ShieldLayer::removeShieldLayer();
    hide();
}
