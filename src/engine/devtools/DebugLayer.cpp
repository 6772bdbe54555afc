/*
 * Logs the enter and cleanup events of one shared layer; the static pointer keeps a reference, so
 * leaving a scene does not free it.
 */
#include "engine/devtools/DebugLayer.h"

#include "engine/core/Common.h"

DebugLayer::Ptr DebugLayer::getInstance() {
    static Ptr instance = std::make_shared<DebugLayer>();
    return instance;
}

DebugLayer::DebugLayer() {
    setNodeEventHandler([](platform::NodeEvent e) {
        if (e == platform::NodeEvent::Enter) {
            xlog("DebugLayer onEnter");
        } else if (e == platform::NodeEvent::Cleanup) {
            xlog("DebugLayer cleanup");
        }
    });
}
