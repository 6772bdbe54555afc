#pragma once
// The dialog that tells the player no life is left, shown over the world map
// or over a level whose replay needs a life. Its close button works above the
// touch shield that its openers put up, and runs a one-shot close callback
// first (the pause dialog comes back through it).
//
// Made once from the parsed layouts ("NoLifeDialog") on the dialog base and
// kept for the process.

#include <functional>
#include <memory>

#include "level/dialogs/GameDialog.h"

class NoLifeDialog : public GameDialog, public std::enable_shared_from_this<NoLifeDialog> {
public:
    using Ptr = std::shared_ptr<NoLifeDialog>;
    static constexpr const char* kMessage =
        "Oops! It seems like \nyou run out of lives. \nPlease try again in \na few minutes.";

    NoLifeDialog(platform::Node::Ptr node, platform::Node::Ptr masklayer);

    // Null (logged) when no parsed layout holds "NoLifeDialog".
    static Ptr create();
    // The dialog, made on first use; null while no layout holds it.
    static Ptr getInstance();
    // Forgets the dialog (tests, between directors).
    static void purge();

    // Hides the dark backdrop, moves out and then makes the dialog invisible.
    void close();
    // Runs once, at the next press of the close button.
    void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
    void closeButtonCallback();
    // Attached and visible.
    bool isShow() const override;

private:
    static Ptr instance;

    platform::Node::Ptr blacklayer_, msglabel_, closebutton_;
    std::function<void()> closeCallback_;
};
