#pragma once
// One row of the send-life list: a copy of the layout row "SendContainer"
// with the friend's picture and first name, a give button (which does not
// swallow touches, so that a drag on it scrolls the list) and, once a life
// went to that friend, the countdown in its place.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/widgets/Button.h"
#include "online/screens/SocialIcon.h"
#include "platform/Node.h"

class SendSocialIcon {
public:
    using Ptr = std::shared_ptr<SendSocialIcon>;

    // Null (logged) when the layout lacks the row's give button.
    static Ptr create(const platform::Node& rowTemplate);

    // The friend's id, the name cut at its first blank and to 12 bytes, and
    // the picture (hidden without one).
    void setInfo(const nlohmann::json& friendInfo);
    // The countdown in the give button's place, or the give button again.
    void showCountdown(const std::string& text);
    void showGiveButton();

    platform::Node::Ptr node;
    SocialIcon::Ptr icon;
    platform::Node::Ptr holderBackground, nameLabel, giveButtonLabel, giveCompleteButtonLabel;
    Button::Ptr giveButton, giveCompleteButton;
    std::string sid;
    double height = 0;
};
