#pragma once
// The rows of the mail and send-life lists are copies of a layout row
// template and of the layout elements on it; these make the copies.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/widgets/Button.h"
#include "online/screens/SocialIcon.h"
#include "platform/Node.h"

namespace RowParts {

// A copy of the named layout element added to `parent` at its own z-order;
// null (logged) when no layout holds it.
platform::Node::Ptr copyInto(platform::Node& parent, const std::string& name);
// The same for a button; null when the element is no button.
Button::Ptr copyButtonInto(platform::Node& parent, const std::string& name);
// A dialog picture of `type` added to `parent` at the place, anchor and
// z-order of its size template (type + "SocialIcon"); null when the layout
// lacks a template.
SocialIcon::Ptr iconInto(platform::Node& parent, const std::string& type);
// The text under `key` of a record; empty when it is missing or no text.
std::string textOf(const nlohmann::json& record, const char* key);

}  // namespace RowParts
