#pragma once
// The complete dialog of the level scene, in its least form: it keeps what
// the last show gave it (stars, score, coins won, level) and whether it is
// shown. The dialog's layout, buttons and ranking strip come with it later.

#include <memory>

#include "platform/Node.h"

class CompleteDialog {
public:
    using Ptr = std::shared_ptr<CompleteDialog>;
    static Ptr create() { return std::make_shared<CompleteDialog>(); }

    void show(platform::Node* parent, int star, long long score, long long coin, int level);
    void hide() { shown_ = false; }
    bool isShow() const { return shown_; }

    int star = 0;
    long long score = 0;
    long long coin = 0;
    int level = 0;

private:
    bool shown_ = false;
};
