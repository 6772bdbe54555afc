/*
 * Marks a scroll view's visible rectangle by stretching one tinted, half-transparent sprite over
 * it.
 */
#include "engine/devtools/DebugHelper.h"

#include "platform/Sprite.h"

namespace DebugHelper {

platform::Node::Ptr showViewRect(platform::Node& scrollView, const platform::Size& viewSize,
                                 const platform::Color3B& colour) {
    if (scrollView.getParent() == nullptr) {
        return nullptr;
    }
    auto shade = platform::Sprite::createWithSpriteFrameName("white.png");
    if (!shade) {
        return nullptr;
    }
    shade->setOpacity(128);
    shade->setColor(colour);
    shade->setAnchorPoint(platform::Vec2(0, 0));
    shade->setPosition(0, 0);
    const platform::Size own = shade->getContentSize();
    // A frame without size keeps its scale, which avoids dividing by zero; otherwise a frame 10
    // wide on a view 200 wide is scaled by 20.
    if (own.width > 0 && own.height > 0) {
        shade->setScaleX(viewSize.width / own.width);
        shade->setScaleY(viewSize.height / own.height);
    }
    scrollView.addChild(shade);
    return shade;
}

}  // namespace DebugHelper
