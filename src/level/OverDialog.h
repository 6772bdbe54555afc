#pragma once
// The failed dialog of the level scene, in its least form: it keeps the level
// of the last show and whether it is shown. Its layout, boosters and buttons
// come with it later.

#include <memory>

#include "platform/Node.h"

class OverDialog {
public:
    using Ptr = std::shared_ptr<OverDialog>;
    static Ptr create() { return std::make_shared<OverDialog>(); }

    void show(platform::Node* parent, int level);
    void hide() { shown_ = false; }
    bool isShow() const { return shown_; }

    int level = 0;

private:
    bool shown_ = false;
};
