/*
 * Lets dialogs update layout nodes without testing them first: a label or button that the layout
 * lacks is skipped, and the rest of the dialog carries on.
 */
#include "level/dialogs/DialogParts.h"

#include "engine/widgets/StrokeTTFFont.h"

namespace DialogParts {

void setText(const platform::Node::Ptr& node, const std::string& text) {
    if (auto* label = StrokeTTFFont::from(node)) {
        label->setString(text);
    }
}

void setVisible(const platform::Node::Ptr& node, bool on) {
    if (node) {
        node->setVisible(on);
    }
}

void setEnabled(const platform::Node::Ptr& node, bool on) {
    if (auto b = std::dynamic_pointer_cast<Button>(node)) {
        b->setEnable(on);
    }
}

}  // namespace DialogParts
