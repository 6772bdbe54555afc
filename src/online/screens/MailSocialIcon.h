#pragma once
// One row of the mail list: a copy of the layout row "MailContainer" with
// the sender's picture, the row's background, the closed and open envelopes,
// the mail's title, the accepted mark and the row's own button, which does
// not swallow touches so that a drag on it scrolls the list.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/widgets/Button.h"
#include "online/screens/SocialIcon.h"
#include "platform/Node.h"

class MailSocialIcon {
public:
    using Ptr = std::shared_ptr<MailSocialIcon>;

    // Null (logged) when no layout holds "MailContainer" or its button.
    static Ptr create(const platform::Node& rowTemplate);

    // Fills the row from a mail: sender "from", "id", "message", "type", the
    // title label from "title" and the sender's picture (hidden without one).
    void setInfo(const nlohmann::json& mail);
    // Closed and not accepted, as every filling starts.
    void resetState();
    // The open and closed envelopes and the accepted mark for the row's state.
    void showOpen(bool open);

    platform::Node::Ptr node;
    SocialIcon::Ptr icon;
    platform::Node::Ptr holderBackground, mailState1, mailState2, mailtilteLabel,
        acceptCompleteLabel;
    Button::Ptr mailNodeButton;

    std::string sid;
    // The mail's "id" as the row was filled with it; null when it had none.
    nlohmann::json mailID;
    std::string message;
    int type = 0;
    bool isAccepted = false;
    bool isSelected = false;
    double height = 0;
};
