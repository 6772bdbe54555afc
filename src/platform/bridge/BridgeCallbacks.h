#pragma once
// The game's functions that the Android side calls back by fixed names
// ("androidPurchaseSuccess", "getGoogleAdIdCallback", ...), the other way
// across the bridge. Start-up registers them by name; the Java side's native
// entry hands each call here on the game thread, with its arguments as
// AndroidBridge passes them (texts, numbers, booleans).
//
// Main thread only.

#include <functional>
#include <string>

#include "platform/bridge/AndroidBridge.h"

namespace platform {

using BridgeCallback = std::function<void(const BridgeArgs& args)>;

// Registers `callback` under `name`, replacing an earlier one; an empty
// callback removes the name.
void registerBridgeCallback(const std::string& name, BridgeCallback callback);

// Runs the function registered under `name`. False when none is (logged) or
// when it faulted; the fault goes to the fault handler, never to the caller.
bool callBridgeCallback(const std::string& name, const BridgeArgs& args = {});

// Whether a function is registered under `name`.
bool hasBridgeCallback(const std::string& name);

// Forgets every registration (tests, the end of the process).
void clearBridgeCallbacks();

}  // namespace platform
