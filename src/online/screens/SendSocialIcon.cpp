/*
 * Builds a friend's row by copying a template and its named children, fills it from the friend's
 * JSON, and then swaps between the give button and the countdown button. Rows must come from
 * create, because the two show methods use both buttons without a check.
 */
#include "online/screens/SendSocialIcon.h"

#include "engine/widgets/NodeUtil.h"
#include "level/dialogs/DialogParts.h"
#include "online/screens/RowParts.h"
#include "online/socialglue/SocialHelper.h"

SendSocialIcon::Ptr SendSocialIcon::create(const platform::Node& rowTemplate) {
    auto row = std::make_shared<SendSocialIcon>();
    row->node = NodeUtil::cloneCCNode(rowTemplate);
    platform::Node& n = *row->node;
    row->icon = RowParts::iconInto(n, "Send");
    row->holderBackground = RowParts::copyInto(n, "SendBackground");
    row->nameLabel = RowParts::copyInto(n, "SendNameLabel");
    row->giveButton = RowParts::copyButtonInto(n, "GiveButton");
    row->giveCompleteButton = RowParts::copyButtonInto(n, "GiveCompleteButton");
    if (!row->giveButton || !row->giveCompleteButton) {
        return nullptr;
    }
    row->giveButtonLabel = RowParts::copyInto(*row->giveButton, "GiveButtonLabel");
    row->giveCompleteButtonLabel =
        RowParts::copyInto(*row->giveCompleteButton, "GiveCompleteButtonLabel");
    row->giveButton->setSwallow(false);
    // The countdown button just displays text, so it takes no press; hidden at first, it matches
    // the state showGiveButton sets.
    row->giveCompleteButton->setEnable(false);
    row->giveCompleteButton->setVisible(false);
    // The content size leaves out the node's own scale: 100 high at scale 0.5 takes up 50.
    row->height = rowTemplate.getContentSize().height * rowTemplate.getScaleY();
    return row;
}

void SendSocialIcon::setInfo(const nlohmann::json& friendInfo) {
    sid = RowParts::textOf(friendInfo, "sid");
    const std::string name = RowParts::textOf(friendInfo, "name");
    // "Ann Lee" becomes "Ann" here; front() needs at least one piece, for an empty name too.
    const std::string first = SocialHelper::splitstring(name, ' ').front();
    DialogParts::setText(nameLabel, SocialHelper::resetNameString(first).value_or(""));
    if (icon) {
        // An empty sid passes null, which hides the picture, so a row filled again does not keep
        // the previous friend's face.
        icon->setPicture(sid.empty() ? nullptr : SocialHelper::GetSocialIconTexture(sid));
    }
}

void SendSocialIcon::showCountdown(const std::string& text) {
    giveButton->setVisible(false);
    giveCompleteButton->setVisible(true);
    DialogParts::setText(giveCompleteButtonLabel, text);
}

void SendSocialIcon::showGiveButton() {
    giveButton->setVisible(true);
    giveCompleteButton->setVisible(false);
}
