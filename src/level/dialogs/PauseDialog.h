#pragma once
// The dialog of a paused level: resume (two buttons), replay, back to the
// map, and the music and sound switches. Made once from the level scene's
// layout ("PauseDialog") and reused; shown by the level scene's pause.

#include <functional>
#include <memory>

#include "platform/Node.h"

class PauseDialog : public std::enable_shared_from_this<PauseDialog> {
public:
    using Ptr = std::shared_ptr<PauseDialog>;

    // Null (logged) when the layout has no "PauseDialog".
    static Ptr create();

    // `parent` defaults to the level scene.
    void show(platform::Node* parent = nullptr);
    void moveOut(std::function<void()> callback = {});
    void hide();
    bool isShow() const { return node_ && node_->getParent() != nullptr; }

    void initMusicButton();
    void initSoundButton();
    // Shows the switches' state and applies the music switch.
    void refreshMusicButtons();
    void refreshSoundButtons();

    // The buttons' actions.
    void resume();
    void exit();
    void replay();
    void toMap();

    const platform::Node::Ptr& node() const { return node_; }

private:
    // Either button toggles the switch, then the pair shows its new state.
    void wireSwitch(const platform::Node::Ptr& open, const platform::Node::Ptr& close,
                    void (*toggle)(), void (PauseDialog::*refresh)());

    platform::Node::Ptr node_;
    platform::Node::Ptr masklayer_;
    platform::Node::Ptr resume_;
    platform::Node::Ptr musicOpen_, musicClose_, soundOpen_, soundClose_;
};
