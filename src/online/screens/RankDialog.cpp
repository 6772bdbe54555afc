#include "online/screens/RankDialog.h"

#include <string>

#include "engine/core/Common.h"

RankDialog& RankDialog::getInstance() {
    static RankDialog strip;
    return strip;
}

void RankDialog::show(const platform::Node::Ptr& parent, int level) {
    parent_ = parent;
    level_ = level;
    xlog("RankDialog: level " + std::to_string(level) + " (no ranking strip drawn yet)");
}

void RankDialog::MoveOut() {
    parent_.reset();
    level_ = 0;
}
