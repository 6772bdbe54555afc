#include "engine/devtools/DebugLayer.h"

#include <iostream>

DebugLayer::Ptr DebugLayer::getInstance() {
    static Ptr instance = std::make_shared<DebugLayer>();
    return instance;
}

DebugLayer::DebugLayer() {
    setNodeEventHandler([](platform::NodeEvent e) {
        if (e == platform::NodeEvent::Enter) {
            std::cout << "DebugLayer onEnter" << std::endl;
        } else if (e == platform::NodeEvent::Cleanup) {
            std::cout << "DebugLayer cleanup" << std::endl;
        }
    });
}
