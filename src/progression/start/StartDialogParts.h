#pragma once
// What the start screen's two dialogs share: their layout node and the mask
// "StartBlackLayer", both taken out of the layout, and the touch shield put up
// on the start layer before each showing.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/ShieldLayer.h"
#include "level/dialogs/GameDialog.h"

namespace StartDialogParts {

struct Nodes {
    platform::Node::Ptr dialog, mask;
};

// Null dialog (logged) when no parsed layout holds `name`.
inline Nodes take(const std::string& name) {
    Nodes n{ObjectCreator::getObjectByName(name), nullptr};
    if (!n.dialog) {
        xlog("StartScene: no layout holds " + name + "; that dialog is left out");
        return n;
    }
    n.mask = ObjectCreator::getObjectByName("StartBlackLayer");
    GameDialog::detach(n.dialog, false);
    GameDialog::detach(n.mask, false);
    return n;
}

inline std::function<void()> shieldOn(std::weak_ptr<platform::Node> parent) {
    return [parent] {
        if (auto p = parent.lock()) {
            ShieldLayer::addShieldLayer(*p);
        }
    };
}

}  // namespace StartDialogParts
