/*
 * Carries typed calls from the game to static Java methods and turns their JSON answers into C++
 * values. Fire-and-forget wrappers go through callVoid and yes/no questions through askBool; both
 * do nothing off Android. getADHeight checks the platform itself, because it has a computed height
 * to give elsewhere. The typed callJavaFunction runs the untyped one and then converts strictly,
 * so an absent result can mean a failed call or an answer of the wrong kind. The only state kept
 * between calls is the banner height.
 */
#include "engine/core/CommonBridge.h"

#include <cmath>
#include <limits>

#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"

namespace Common {
namespace {

// 0 means no height is kept yet; getADHeight stores only values above 0 here when Android answers.
double keptADHeight = 0;

// Converts without coercion: true is not taken as 1, nor the text "12" as a number. A mismatch
// gives nothing, so the caller can tell it from a real false, 0 or empty text.
template <class T>
std::optional<T> as(const nlohmann::json& value) {
    // bool has to be picked out before the last branch, since it is an integral type too and would
    // be read there as a number.
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) {
            return value.get<bool>();
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) {
            return value.get<std::string>();
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) {
            return value.get<T>();
        }
    } else {
        static_assert(std::is_integral_v<T>);
        if (value.is_number_integer()) {
            // Checked as a wide integer first, so an out-of-range answer is refused.
            if (value.is_number_unsigned()) {
                const auto u = value.get<unsigned long long>();
                // For T = int an answer of 3000000000 stops here and gives nothing instead of
                // wrapping to a negative number.
                if (u <= static_cast<unsigned long long>(std::numeric_limits<T>::max())) {
                    return static_cast<T>(u);
                }
            } else {
                const auto n = value.get<long long>();
                if (n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max()) {
                    return static_cast<T>(n);
                }
            }
        } else if (value.is_number_float()) {
            const double d = value.get<double>();
            // A float passes for a whole number only without a fraction: 5.0 gives 5, 5.5 gives
            // nothing.
            if (std::isfinite(d) && d == std::floor(d) &&
                d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                d <= static_cast<double>(std::numeric_limits<T>::max())) {
                return static_cast<T>(d);
            }
        }
    }
    return std::nullopt;
}

// The result is dropped, so callers do not learn whether the call was made. `signature` is the JNI
// form of the Java method and must agree with `args`: "(Z)V" takes one boolean and returns
// nothing.
void callVoid(const char* classPath, const std::string& method, const platform::BridgeArgs& args,
              const std::string& signature) {
    if (isAndroid()) {
        callJavaFunction(classPath, method, args, signature);
    }
}

// Absent covers both "not on Android" and "no usable answer"; a present false is a real no from
// the Java side. Callers must therefore test presence and value separately.
std::optional<bool> askBool(const char* classPath, const std::string& method) {
    if (!isAndroid()) {
        return std::nullopt;
    }
    return callJavaFunction<bool>(classPath, method, {}, "()Z");
}

}  // namespace

std::optional<nlohmann::json> callJavaFunction(const std::string& classPath,
                                               const std::string& methodName,
                                               const platform::BridgeArgs& args,
                                               const std::string& signature) {
    platform::BridgeResult r = platform::callStaticMethod(classPath, methodName, args, signature);
    if (!r.ok) {
        return std::nullopt;
    }
    // A void method yields a present optional holding JSON null, which differs from the absent one
    // above.
    return std::move(r.result);
}

template <class T>
std::optional<T> callJavaFunction(const std::string& classPath, const std::string& methodName,
                                  const platform::BridgeArgs& args, const std::string& signature) {
    // Without an explicit template argument this picks the untyped overload, as T cannot be
    // deduced from the parameters; it does not recurse.
    const auto result = callJavaFunction(classPath, methodName, args, signature);
    if (!result) {
        return std::nullopt;
    }
    auto value = as<T>(*result);
    if (!value) {
        xlog("Common.callJavaFunction: " + classPath + "." + methodName +
             " answered an unexpected value " + result->dump());
    }
    return value;
}

// The template's body is visible only in this source file, so other files can link just the result
// types instantiated here. A new result type needs its own line.
template std::optional<bool> callJavaFunction<bool>(const std::string&, const std::string&,
                                                    const platform::BridgeArgs&,
                                                    const std::string&);
template std::optional<int> callJavaFunction<int>(const std::string&, const std::string&,
                                                  const platform::BridgeArgs&, const std::string&);
template std::optional<int64_t> callJavaFunction<int64_t>(const std::string&, const std::string&,
                                                          const platform::BridgeArgs&,
                                                          const std::string&);
template std::optional<double> callJavaFunction<double>(const std::string&, const std::string&,
                                                        const platform::BridgeArgs&,
                                                        const std::string&);
template std::optional<std::string> callJavaFunction<std::string>(const std::string&,
                                                                  const std::string&,
                                                                  const platform::BridgeArgs&,
                                                                  const std::string&);

// --- advertising ---

void showBannerAD(bool show) {
    callVoid(kAppActivityClass, "showBannerAd", {show}, "(Z)V");
}

double getADHeight() {
    if (keptADHeight > 0) {
        return keptADHeight;
    }
    if (!isAndroid()) {
        // A screen 720 wide gives 135 * 720 / 1080 = 90. Once above 0 the value stays, so the
        // screen width must be set before the first call; later changes to it have no effect.
        keptADHeight = 135 * DeviceScreen::width / 1080;
        return keptADHeight;
    }
    // The Java method returns an int ("()I"); reading it as double works because the
    // floating-point conversion accepts any JSON number.
    const auto height = callJavaFunction<double>(kAppActivityClass, "getADHeight", {}, "()I");
    if (!height) {
        return 0;
    }
    // A height of 0 is returned but not kept, so the next call asks Java again, as it also does
    // after a failed call.
    if (*height > 0) {
        keptADHeight = *height;
    }
    return *height;
}

void showVideoAd() {
    callVoid(kAppActivityClass, "showVideoAd", {false}, "(Z)V");
}

std::optional<bool> isVideoADReady() {
    return askBool(kAppActivityClass, "isVideoADReady");
}

void showColonyAd() {
    callVoid(kAppActivityClass, "showColonyAd", {}, "()V");
}

std::optional<bool> isAdColonyReady() {
    return askBool(kAppActivityClass, "isAdColonyADReady");
}

void showTextInterstitialAD(const std::string& sceneName) {
    callVoid(kAppActivityClass, "showTextInterstitialAD", {sceneName}, "(Ljava/lang/String;)V");
}

std::optional<bool> isTextInterstitialADReady() {
    auto ready = askBool(kAppActivityClass, "isTextInterstitialADReady");
    // Tests that an answer came, not what it was, so the line is printed for a false answer too.
    if (ready) {
        xlog("call isInterstitialADReady ok");
    }
    return ready;
}

void showVideoInterstitialAD(const std::string& sceneName) {
    callVoid(kAppActivityClass, "showVideoInterstitialAD", {sceneName}, "(Ljava/lang/String;)V");
}

std::optional<bool> isVideoInterstitialADReady() {
    auto ready = askBool(kAppActivityClass, "isVideoInterstitialADReady");
    if (ready) {
        xlog("call isInterstitialADReady ok");
    }
    return ready;
}

std::optional<bool> isChartboostReady() {
    return askBool(kAppActivityClass, "isChartboostReady");
}

void showChartboostAD() {
    callVoid(kAppActivityClass, "showChartboost", {}, "()V");
}

void getGoogleAdIdInfo() {
    callVoid(kEngineActivityClass, "getGoogleAdIdInfo", {}, "()V");
}

// --- app chores ---

void showExitDialog() {
    callVoid(kAppActivityClass, "showExitDialog2", {}, "()V");
}

void showLoadingBackground(bool show) {
    callVoid(kAppActivityClass, "showLoadingBackground", {show}, "(Z)V");
}

void setUserIdToAndroid(const std::string& userId) {
    callVoid(kEngineActivityClass, "setUserId", {userId}, "(Ljava/lang/String;)V");
}

void setNeedShowAndroidLoading(bool show) {
    callVoid(kEngineActivityClass, "setNeedShowLoading", {show}, "(Z)V");
}

void setProcessTouchEvent(bool on) {
    callVoid(kEngineActivityClass, "setProcessTouchEvent", {on}, "(Z)V");
}

void resetADHeightForTesting() {
    keptADHeight = 0;
}

}  // namespace Common
