/*
 * Holds the one installed bridge and routes static Java calls through it. A DesktopBridge is there
 * from the first use, and setAndroidBridge swaps in another. The simulated-Android flag is
 * separate: setting it does not change the bridge.
 */
#include "platform/bridge/AndroidBridge.h"

#include <cstdio>
#include <exception>

#include "platform/LogSink.h"
#include "platform/bridge/DesktopBridge.h"

namespace platform {
namespace {

#if defined(__ANDROID__)
constexpr bool kAndroidBuild = true;
#else
constexpr bool kAndroidBuild = false;
#endif

bool simulatedAndroid = false;

// Never holds null, since setAndroidBridge replaces null with a DesktopBridge; getAndroidBridge
// dereferences it without a check.
std::shared_ptr<AndroidBridge>& installed() {
    static std::shared_ptr<AndroidBridge> bridge = std::make_shared<DesktopBridge>();
    return bridge;
}

}  // namespace

bool isAndroid() {
    // The flag can only add to the build's answer: switching it off on an Android build changes
    // nothing.
    return kAndroidBuild || simulatedAndroid;
}

void setSimulatedAndroid(bool on) {
    simulatedAndroid = on;
}

AndroidBridge& getAndroidBridge() {
    return *installed();
}

std::shared_ptr<AndroidBridge> setAndroidBridge(std::shared_ptr<AndroidBridge> bridge) {
    if (!bridge) {
        bridge = std::make_shared<DesktopBridge>();
    }
    // After the swap the parameter holds the previous bridge, which goes back to the caller to
    // keep or reinstall.
    installed().swap(bridge);
    return bridge;
}

BridgeResult callStaticMethod(const std::string& classPath, const std::string& methodName,
                              const BridgeArgs& args, const std::string& signature) {
    // Held for the call, so an implementation that replaces itself stays alive.
    const std::shared_ptr<AndroidBridge> bridge = installed();
    try {
        return bridge->callStaticMethod(classPath, methodName, args, signature);
    } catch (const std::exception& e) {
        platform::logFormat("bridge: %s.%s failed: %s", classPath.c_str(), methodName.c_str(),
                            e.what());
    } catch (...) {
        platform::logFormat("bridge: %s.%s failed", classPath.c_str(), methodName.c_str());
    }
    return BridgeResult{};
}

}  // namespace platform
