#pragma once
// The pre-level booster button of the failed and level-start dialogs, in its
// least form: the booster's picture with its stock count and a selection
// mark. A tap on an enabled booster with stock flips its saved selection.
// Buying an empty booster comes with the buy-booster dialog.

#include <memory>
#include <string>

#include "engine/Button.h"
#include "platform/Node.h"

class Booster {
public:
    using Ptr = std::shared_ptr<Booster>;

    // The button for `name` at `position` under `parent`.
    static Ptr create(const std::string& name, platform::Node& parent, platform::Vec2 position);

    // Picture and stock count of the booster `name`.
    void initContent(const std::string& name);
    void setEnable(bool on);
    // Shows the mark and saves the selection (flushed).
    void setSelect(bool on);
    void hideSelecter();

    const std::string& name() const { return name_; }
    bool isSelected() const { return selected_; }
    const Button::Ptr& button() const { return button_; }

private:
    std::string name_;
    Button::Ptr button_;
    platform::Node::Ptr count_;
    platform::Node::Ptr mark_;
    bool enabled_ = true;
    bool selected_ = false;
};
