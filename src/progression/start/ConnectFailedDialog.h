#pragma once
// The message dialog with one OK button that says why a social action could
// not be done. While it is up the touch shield lets only its OK button take
// touches. It can remember a dialog that it replaced and show that dialog
// again when it closes.
//
// Made once with the start layer from the parsed layouts
// ("ConnectFailedDialog") and kept for the process.

#include <functional>
#include <memory>
#include <string>

#include "level/dialogs/GameDialog.h"

class ConnectFailedDialog : public GameDialog,
                            public std::enable_shared_from_this<ConnectFailedDialog> {
public:
    using Ptr = std::shared_ptr<ConnectFailedDialog>;

    ConnectFailedDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);

    // Null (logged) when no parsed layout holds "ConnectFailedDialog". Each
    // showing puts the touch shield up on `shieldParent` first.
    static Ptr create(std::weak_ptr<platform::Node> shieldParent);

    // The text of the reason label.
    void setReason(const std::string& text);
    // Remembers `hideDialog` and shows the dialog over `parent`.
    void showDialog(platform::Node* parent, GameDialog::Ptr hideDialog);
    // The OK button: moves out, then detaches the dialog and its mask, takes
    // the shield down and shows the remembered dialog over the scene in front.
    void close();

    // The reason label wraps at 0.8 of the dialog's width on screen, a word
    // too long for a line broken where it must. Nothing calls it: the
    // reasons carry their own line breaks.
    void SetLabelWidth();

    const platform::Node::Ptr& failedReasonLabel() const { return failedReasonLabel_; }
    const platform::Node::Ptr& okButton() const { return OkButton_; }

private:
    platform::Node::Ptr OkButton_, failedReasonLabel_;
    GameDialog::Ptr hideDialog_;
};
