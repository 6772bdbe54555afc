#pragma once
// Calls of static Java methods on the Android side of the app, as an
// interface. The desktop build installs DesktopBridge, which can make no call,
// so every caller takes its desktop fallback; tests (and an Android build)
// install their own implementation.
//
// Main thread only: calls are synchronous and return at once.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Arguments in order: texts, numbers, booleans; callback ids travel as numbers.
using BridgeArgs = std::vector<nlohmann::json>;

struct BridgeResult {
    bool ok = false;        // whether the call could be made
    nlohmann::json result;  // the method's result; null for a void method or when !ok
};

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    // classPath like "com/engine/OSUtil", signature the JNI one, e.g. "(Z)V".
    virtual BridgeResult callStaticMethod(const std::string& classPath,
                                          const std::string& methodName, const BridgeArgs& args,
                                          const std::string& signature) = 0;
};

// Whether this build runs on Android; false on the desktop unless a test
// pretends otherwise with setSimulatedAndroid.
bool isAndroid();
// Lets tests take the Android paths of the callers (together with a fake bridge).
void setSimulatedAndroid(bool on);

// The installed bridge; the desktop one until another is installed.
AndroidBridge& getAndroidBridge();
// Installs a bridge and returns the one it replaces; null restores the desktop one.
std::shared_ptr<AndroidBridge> setAndroidBridge(std::shared_ptr<AndroidBridge> bridge);

// Calls through the installed bridge. An exception from the implementation is
// logged and answered as a call that could not be made.
BridgeResult callStaticMethod(const std::string& classPath, const std::string& methodName,
                              const BridgeArgs& args, const std::string& signature);

}  // namespace platform
