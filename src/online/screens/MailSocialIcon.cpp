/*
 * Builds a mail row by copying layout parts into a clone of the template, then shows mail data and
 * open or accepted state on it. Rows are reused, so resetState must clear the flags of the last
 * mail, which setInfo leaves alone.
 */
#include "online/screens/MailSocialIcon.h"

#include "engine/widgets/NodeUtil.h"
#include "level/dialogs/DialogParts.h"
#include "online/screens/RowParts.h"
#include "online/socialglue/SocialHelper.h"

using RowParts::textOf;

MailSocialIcon::Ptr MailSocialIcon::create(const platform::Node& rowTemplate) {
    auto row = std::make_shared<MailSocialIcon>();
    row->node = NodeUtil::cloneCCNode(rowTemplate);
    platform::Node& n = *row->node;
    row->icon = RowParts::iconInto(n, "Mail");
    row->holderBackground = RowParts::copyInto(n, "MailBoard");
    row->mailState1 = RowParts::copyInto(n, "MailStateSprite1");
    row->mailState2 = RowParts::copyInto(n, "MailStateSprite2");
    row->mailtilteLabel = RowParts::copyInto(n, "MailTitle");
    row->acceptCompleteLabel = RowParts::copyInto(n, "AcceptCompleteLabel");
    row->mailNodeButton = RowParts::copyButtonInto(n, "MailNodeButton");
    // Only the button is required, since the dialog wires its tap without checking it.
    if (!row->mailNodeButton) {
        return nullptr;
    }
    row->mailNodeButton->setSwallow(false);
    // The height the row takes up in the list: 120 at scale 0.5 counts as 60.
    row->height = rowTemplate.getContentSize().height * rowTemplate.getScaleY();
    row->resetState();
    return row;
}

void MailSocialIcon::setInfo(const nlohmann::json& mail) {
    sid = textOf(mail, "from");
    auto id = mail.find("id");
    // A mail without an id stores JSON null, which the dialog refuses to accept.
    mailID = id != mail.end() ? *id : nlohmann::json();
    message = textOf(mail, "message");
    auto t = mail.find("type");
    // A type that is missing or not an integer, such as the text "3", becomes 0.
    type = t != mail.end() && t->is_number_integer() ? t->get<int>() : 0;
    DialogParts::setText(mailtilteLabel, textOf(mail, "title"));
    if (icon) {
        icon->setPicture(SocialHelper::GetSocialIconTexture(sid));
    }
}

void MailSocialIcon::resetState() {
    isAccepted = false;
    isSelected = false;
    DialogParts::setVisible(holderBackground, true);
    // Runs after isAccepted is cleared, because showOpen reads it for the accepted mark.
    showOpen(false);
}

void MailSocialIcon::showOpen(bool open) {
    DialogParts::setVisible(mailState1, open);
    DialogParts::setVisible(mailState2, !open);
    DialogParts::setVisible(acceptCompleteLabel, !open && isAccepted);
}
