/*
 * Clones named layout elements into a row and reads text from JSON records. The layout's own
 * elements stay where they are and serve as templates, so one element can feed many rows.
 */
#include "online/screens/RowParts.h"

#include "engine/core/XLog.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/NodeUtil.h"

namespace RowParts {

platform::Node::Ptr copyInto(platform::Node& parent, const std::string& name) {
    auto source = ObjectCreator::getObjectByName(name);
    if (!source) {
        XLog::info("RowParts: no layout holds " + name);
        return nullptr;
    }
    auto copy = NodeUtil::cloneLayoutNode(*source);
    copy->setVisible(source->isVisible());
    parent.addChild(copy, copy->getLocalZOrder());
    return copy;
}

Button::Ptr copyButtonInto(platform::Node& parent, const std::string& name) {
    // copyInto has already added the copy by the time of the cast, so an element of another type
    // stays in the parent although null is returned.
    auto button = std::dynamic_pointer_cast<Button>(copyInto(parent, name));
    if (!button) {
        XLog::info("RowParts: " + name + " is no button");
    }
    return button;
}

SocialIcon::Ptr iconInto(platform::Node& parent, const std::string& type) {
    auto icon = SocialIcon::createForDialog(type);
    auto place = ObjectCreator::getObjectByName(type + "SocialIcon");
    // Both templates are checked before the parent is touched, so a failure adds nothing to it.
    if (!icon || !place) {
        return nullptr;
    }
    icon->setAnchorPoint(place->getAnchorPoint());
    icon->setPosition(place->getPosition());
    parent.addChild(icon, place->getLocalZOrder());
    return icon;
}

std::string textOf(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) {
        return {};
    }
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace RowParts
