#pragma once
// Development aid: shades the visible area of a scroll view.

#include <memory>
#include <optional>

#include "platform/Geometry.h"
#include "platform/Node.h"

namespace DebugHelper {

// Adds to `scrollView` (only when it has a parent) a sprite of the frame
// "white.png" at opacity 128, tinted with `colour`, covering the visible
// rectangle (0, 0, viewSize) of the view. Returns the sprite, or null.
platform::Node::Ptr showViewRect(platform::Node& scrollView, const platform::Size& viewSize,
                                 const platform::Color3B& colour = {255, 255, 255});

// For any scroll view that tells its visible size.
template <class ScrollView>
platform::Node::Ptr showScrollViewViewRect(const std::shared_ptr<ScrollView>& scrollView,
                                           std::optional<platform::Color3B> colour = {}) {
    if (!scrollView) {
        return nullptr;
    }
    return showViewRect(*scrollView, scrollView->getViewSize(),
                        colour.value_or(platform::Color3B{255, 255, 255}));
}

}  // namespace DebugHelper
