#pragma once
// A single layer for development overlays; it prints when it enters a scene
// and when it is cleaned up.

#include <memory>

#include "platform/Scene.h"

class DebugLayer : public platform::Layer {
public:
    using Ptr = std::shared_ptr<DebugLayer>;
    // Created on first use.
    static Ptr getInstance();
    DebugLayer();
};
