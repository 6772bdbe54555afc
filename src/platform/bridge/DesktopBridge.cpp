/*
 * Answers each call with a default BridgeResult: ok false and a null result.
 */
#include "platform/bridge/DesktopBridge.h"

namespace platform {

BridgeResult DesktopBridge::callStaticMethod(const std::string&, const std::string&,
                                             const BridgeArgs&, const std::string&) {
    return BridgeResult{};
}

}  // namespace platform
