#pragma once
// The yes/no dialog of the start screen that confirms the social log-out. Its
// buttons work above the touch shield, which goes up on the start layer
// before each showing and comes down at the end of the move-out.
//
// Made once with the start layer from the parsed layouts ("Confirmdialog")
// and kept for the process.

#include <functional>
#include <memory>

#include "level/dialogs/GameDialog.h"

class ConfirmDialog : public GameDialog, public std::enable_shared_from_this<ConfirmDialog> {
public:
    using Ptr = std::shared_ptr<ConfirmDialog>;

    ConfirmDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);

    // Null (logged) when no parsed layout holds "Confirmdialog". `onYes` runs
    // when the player confirms; the shield goes up on `shieldParent`.
    static Ptr create(std::weak_ptr<platform::Node> shieldParent, std::function<void()> onYes);

    // Yes: starts the move-out and runs the confirmed action at once.
    void yesButtonCallBack();
    // No: only the move-out.
    void noButtonCallBack();
    // The end of the move-out: the shield comes down, dialog and mask go.
    void moveoutCallBack();

    const platform::Node::Ptr& yesButton() const { return yesButton_; }
    const platform::Node::Ptr& noButton() const { return noButton_; }

private:
    void startMoveOut();

    platform::Node::Ptr yesButton_, noButton_;
    std::function<void()> onYes_;
};
