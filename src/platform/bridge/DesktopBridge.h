#pragma once
// The desktop's bridge: there is no Java side, so no call can be made. Quiet
// by design: callers ask often and take their fixed fallbacks.

#include "platform/bridge/AndroidBridge.h"

namespace platform {

class DesktopBridge : public AndroidBridge {
public:
    BridgeResult callStaticMethod(const std::string& classPath, const std::string& methodName,
                                  const BridgeArgs& args, const std::string& signature) override;
};

}  // namespace platform
