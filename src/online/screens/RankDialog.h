#pragma once
// The friends' ranking strip shown under the level start, complete and
// failed dialogs; one for the whole process, moved under whichever dialog
// shows it. In this form it keeps only where it is shown and for which
// level: the strip's pictures and the server's ranking are not built yet,
// so nothing is drawn.

#include <memory>

#include "platform/Node.h"

class RankDialog {
public:
    static RankDialog& getInstance();

    // The strip under `parent` for `level`.
    void show(const platform::Node::Ptr& parent, int level);
    // Takes the strip away.
    void MoveOut();

    // Shown under a dialog that is still there.
    bool isShown() const { return !parent_.expired(); }
    platform::Node::Ptr parent() const { return parent_.lock(); }
    int level() const { return level_; }

private:
    std::weak_ptr<platform::Node> parent_;
    int level_ = 0;
};
