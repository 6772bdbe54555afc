#pragma once
// The Android bridge members of Common: typed static calls into the Java side
// and the advertising and app wrappers. Every wrapper checks isAndroid first;
// elsewhere it returns its fixed fallback or does nothing, so the desktop
// build runs unchanged. A call that fails on Android gives the same fallback,
// or absent where there is none. Device facts are in CommonDevice.h.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/bridge/AndroidBridge.h"

// Whether the game runs on Android (called without the module name).
inline bool isAndroid() {
    return platform::isAndroid();
}

namespace Common {

// The classes on the Java side. The engine's activity is the platform's own.
inline constexpr const char* kAppActivityClass = "dur/adiduv/tarvel/MainActivity";
inline constexpr const char* kEngineActivityClass = "com/engine/lib/EngineActivity";
inline constexpr const char* kOSUtilClass = "com/engine/OSUtil";
inline constexpr const char* kNetUtilClass = "com/engine/network/NetUtil";
inline constexpr const char* kFileUtilClass = "com/engine/FileUtil";

// Calls a static Java method; its result (null for a void method), or absent
// when the call could not be made.
std::optional<nlohmann::json> callJavaFunction(const std::string& classPath,
                                               const std::string& methodName,
                                               const platform::BridgeArgs& args,
                                               const std::string& signature);

// The same, with the result taken as T (bool, a whole number or a text);
// absent also when the Java side answered something else (logged).
template <class T>
std::optional<T> callJavaFunction(const std::string& classPath, const std::string& methodName,
                                  const platform::BridgeArgs& args, const std::string& signature);

// --- advertising ---
void showBannerAD(bool show);
// The banner's height in pixels, kept once it is above 0. Elsewhere than on
// Android 135 x screen width / 1080. A failed call on Android gives 0.
double getADHeight();
void showVideoAd();  // played without sound
std::optional<bool> isVideoADReady();
void showColonyAd();
std::optional<bool> isAdColonyReady();
void showTextInterstitialAD(const std::string& sceneName);
std::optional<bool> isTextInterstitialADReady();
void showVideoInterstitialAD(const std::string& sceneName);
std::optional<bool> isVideoInterstitialADReady();
std::optional<bool> isChartboostReady();
void showChartboostAD();
// Asks the Android side for the advertising id; it answers later through
// the global getGoogleAdIdCallback. Does nothing elsewhere.
void getGoogleAdIdInfo();

// --- app chores ---
void showExitDialog();
void showLoadingBackground(bool show);
void setUserIdToAndroid(const std::string& userId);
void setNeedShowAndroidLoading(bool show);
void setProcessTouchEvent(bool on);
// renameFile and getFileSize (Common.h) take their Android branches themselves.

// Tests: forget the kept banner height.
void resetADHeightForTesting();

}  // namespace Common
