/*
 * Builds the failure dialog out of nodes that the layout parser has already made, and runs its
 * showing and closing. Creation fetches the nodes, ties the OK button to the closing path and
 * stores the callback that raises the touch shield before a showing. Closing works in a callback
 * handed to the move-out, where it also brings back a dialog remembered by showDialog.
 */
#include "progression/start/ConnectFailedDialog.h"

#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ShieldLayer.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/dialogs/DialogParts.h"
#include "platform/Director.h"
#include "progression/start/StartDialogParts.h"

ConnectFailedDialog::ConnectFailedDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer)
    : GameDialog(std::move(node), std::move(masklayer)) {}

ConnectFailedDialog::Ptr ConnectFailedDialog::create(std::weak_ptr<platform::Node> shieldParent) {
    auto nodes = StartDialogParts::take("ConnectFailedDialog");
    if (!nodes.dialog) {
        return nullptr;
    }
    auto d = std::make_shared<ConnectFailedDialog>(nodes.dialog, nodes.mask);
    d->failedReasonLabel_ = ObjectCreator::getObjectByName("FailedReasonLabel");
    d->OkButton_ = ObjectCreator::getObjectByName("FailedOKButton");
    // The cast gives null for a missing node as well as for one that is not a Button, so only a
    // real button is entered with the shield.
    if (auto b = std::dynamic_pointer_cast<Button>(d->OkButton_)) {
        ShieldLayer::addButtonPriority(*b);
    }
    // The dialog owns its button, so a strong pointer held by the button's callback would keep
    // both alive for ever.
    std::weak_ptr<ConnectFailedDialog> self = d;
    DialogParts::wire(d->OkButton_, self, &ConnectFailedDialog::close);
    d->beforeShowCallback = StartDialogParts::shieldOn(std::move(shieldParent));
    return d;
}

void ConnectFailedDialog::setReason(const std::string& text) {
    DialogParts::setText(failedReasonLabel_, text);
}

void ConnectFailedDialog::SetLabelWidth() {
    if (auto* label = StrokeTTFFont::from(failedReasonLabel_)) {
        // A content width of 400 at scale 0.5 gives 160.
        label->setDimensions(0.8 * node_->getContentSize().width * node_->getScaleX(), 0);
    }
}

void ConnectFailedDialog::showDialog(platform::Node* parent, GameDialog::Ptr hideDialog) {
    hideDialog_ = std::move(hideDialog);
    show(parent);
}

void ConnectFailedDialog::close() {
    std::weak_ptr<ConnectFailedDialog> self = weak_from_this();
    moveOut([self] {
        auto s = self.lock();
        if (!s) {
            return;
        }
        s->hide();
        ShieldLayer::removeShieldLayer();
        // The exchange empties the member before the old dialog is shown, so a second close cannot
        // show it again.
        if (auto again = std::exchange(s->hideDialog_, nullptr)) {
            again->show(platform::Director::getInstance().getRunningScene().get());
        }
    });
}
