#pragma once
// Registers the layout makers of the engine's widgets with LayoutFactory:
// "XButton" records become Buttons and "StrokeTTFFont" records outlined
// labels (bitmap labels with "converToBMP"). Call once before the first
// layout is parsed (and again after LayoutFactory::resetToDefaults).

#include <nlohmann/json.hpp>

#include "platform/Node.h"

namespace WidgetFactories {

void registerAll();

// The makers themselves (one record each).
platform::Node::Ptr makeButton(const nlohmann::json& record);
platform::Node::Ptr makeStrokeTTFFont(const nlohmann::json& record);

}  // namespace WidgetFactories
