/*
 * Keeps a map from names to game functions and runs them when the Android side calls back. Lookups
 * and changes share one map without a lock.
 */
#include "platform/bridge/BridgeCallbacks.h"

#include <cstdio>
#include <map>

#include "platform/Fault.h"
#include "platform/LogSink.h"

namespace platform {
namespace {

std::map<std::string, BridgeCallback>& registry() {
    static std::map<std::string, BridgeCallback> callbacks;
    return callbacks;
}

}  // namespace

void registerBridgeCallback(const std::string& name, BridgeCallback callback) {
    // An empty function is never stored, so whatever callBridgeCallback finds can be invoked.
    if (callback) {
        registry()[name] = std::move(callback);
    } else {
        registry().erase(name);
    }
}

bool callBridgeCallback(const std::string& name, const BridgeArgs& args) {
    auto it = registry().find(name);
    // An unknown name is logged and answered with false, and find adds no entry for it.
    if (it == registry().end()) {
        logFormat("bridge: nothing answers the call back %s", name.c_str());
        return false;
    }
    // A copy runs, so a callback may replace its own registration.
    const BridgeCallback callback = it->second;
    return guardCall([&] { callback(args); });
}

bool hasBridgeCallback(const std::string& name) {
    return registry().count(name) != 0;
}

void clearBridgeCallbacks() {
    registry().clear();
}

}  // namespace platform
