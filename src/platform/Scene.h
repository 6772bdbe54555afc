#pragma once
// Scenes, layers and colour layers: full-window nodes placed by their
// lower-left corner (they ignore their anchor for positioning).

#include <memory>

#include "platform/Node.h"

namespace platform {

class Scene : public Node {
public:
    using Ptr = std::shared_ptr<Scene>;
    static Ptr create();
    Scene();
};

class Layer : public Node {
public:
    using Ptr = std::shared_ptr<Layer>;
    static Ptr create();
    Layer();
};

class LayerColor : public Layer {
public:
    using Ptr = std::shared_ptr<LayerColor>;
    // Window-sized unless a size is given.
    static Ptr create(const Color4B& color);
    static Ptr create(const Color4B& color, double width, double height);
    LayerColor();
    void draw(Renderer& renderer, const AffineTransform& world, double opacity) override;
};

}  // namespace platform
