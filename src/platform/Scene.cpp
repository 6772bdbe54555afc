/*
 * Makes scenes and layers cover the window and paints the colour layer's rectangle. The window
 * size is read once, in the constructor; nothing here follows a later resize.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cmath>

#include "platform/Director.h"
#include "platform/Renderer.h"

namespace platform {

namespace {

// Full-window nodes are placed by their lower-left corner but still scale and
// turn about their centre.
void makeWindowSized(Node& node) {
    node.ignoreAnchorPointForPosition(true);
    node.setAnchorPoint(Vec2(0.5, 0.5));
    node.setContentSize(Director::getInstance().getWinSize());
}

}  // namespace

Scene::Ptr Scene::create() {
    return std::make_shared<Scene>();
}

Scene::Scene() {
    makeWindowSized(*this);
}

Layer::Ptr Layer::create() {
    return std::make_shared<Layer>();
}

Layer::Layer() {
    makeWindowSized(*this);
}

LayerColor::Ptr LayerColor::create(const Color4B& color) {
    auto layer = std::make_shared<LayerColor>();
    layer->setColor(Color3B{color.r, color.g, color.b});
    // Alpha goes into the node's opacity, not its colour; draw takes its alpha from the opacity
    // argument alone.
    layer->setOpacity(color.a);
    return layer;
}

LayerColor::Ptr LayerColor::create(const Color4B& color, double width, double height) {
    auto layer = create(color);
    // Replaces the window size the other create gave; the anchor set-up stays.
    layer->setContentSize(Size(width, height));
    return layer;
}

LayerColor::LayerColor() = default;

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, double opacity) {
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({size.width, 0}),
                             world.apply({size.width, size.height}), world.apply({0, size.height})};
    const Color3B& c = getColor();
    // Clamping first keeps the rounded value within 0 to 255, so the cast cannot wrap: 0.5 gives
    // 127.5 and rounds to 128, 1.7 gives 255.
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
    renderer.fillQuad(corners, Color4B{c.r, c.g, c.b, alpha});
}

}  // namespace platform
