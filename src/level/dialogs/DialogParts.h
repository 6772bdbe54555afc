#pragma once
// Small pieces that every dialog uses: a label's text, a node's visibility,
// a button's enabled state, and a button's click wired to a method of its
// dialog, which the button holds weakly (the dialog owns its nodes).

#include <memory>
#include <string>

#include "engine/widgets/Button.h"
#include "platform/Node.h"

namespace DialogParts {

// Each does nothing for a missing node or one of another kind.
void setText(const platform::Node::Ptr& node, const std::string& text);
void setVisible(const platform::Node::Ptr& node, bool on);
void setEnabled(const platform::Node::Ptr& node, bool on);

template <class T>
void wire(const platform::Node::Ptr& node, const std::weak_ptr<T>& self, void (T::*action)()) {
    if (auto b = std::dynamic_pointer_cast<Button>(node)) {
        b->setClickupCallback([self, action](double, double) {
            if (auto s = self.lock()) {
                ((*s).*action)();
            }
        });
    }
}

}  // namespace DialogParts
