/*
 * Answers questions about the device and the app by calling Java through the bridge on Android and
 * by fixed values elsewhere. Most getters are one call to a shared template that picks between the
 * two, so a failed Java call looks the same as a desktop build. The version code, the random text
 * and the window size take their own paths, because they need conversion, a chain of sources or
 * the Director.
 */
#include "engine/core/CommonDevice.h"

#include <cstdio>
#include <random>

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/DeviceScreen.h"
#include "platform/Director.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"

namespace Common {
namespace {

// The device id of builds that have none to give.
constexpr const char* kDesktopDeviceId = "hexpop-desktop-device";

// T has to agree with the return type in the JNI signature: "()I" goes with int, "()Z" with bool
// and "()Ljava/lang/String;" with std::string. The fallback serves both off Android and when the
// call yields nothing.
template <class T>
T fact(const char* classPath, const char* method, const char* signature, T fallback) {
    if (!isAndroid()) {
        return fallback;
    }
    return callJavaFunction<T>(classPath, method, {}, signature).value_or(std::move(fallback));
}

// 17 significant digits are enough to read the same double back, so no randomness is lost in the
// text: 0.1 becomes 0.10000000000000001. The longest such text fits well within 32 characters.
std::string fractionText(double f) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", f);
    return text;
}

}  // namespace

int getVersionNumber() {
    if (!isAndroid()) {
        return 0;
    }
    // Without a type argument the raw JSON reply comes back, so its kind can be examined here.
    const auto code = callJavaFunction(kOSUtilClass, "getVersionCode", {}, "()I");
    if (!code) {
        return 0;
    }
    if (code->is_string()) {
        // A version code handed over as text is still a number.
        try {
            // stoi throws on text without a leading number and on one too large for int; both then
            // reach the log line and give 0.
            return std::stoi(code->get<std::string>());
        } catch (const std::exception&) {
        }
    } else if (code->is_number_integer()) {
        return code->get<int>();
    }
    xlog("Common.getVersionNumber: unexpected version code " + code->dump());
    return 0;
}

int getMemoryAvaiable() {
    return fact<int>(kOSUtilClass, "getMemoryAvaiable", "()I", -1);
}

int getMemoryThreshold() {
    return fact<int>(kOSUtilClass, "getMemoryThreshold", "()I", -1);
}

bool isLowMemory() {
    return fact<bool>(kOSUtilClass, "isLowMemory", "()Z", false);
}

int getThreadId() {
    return fact<int>(kOSUtilClass, "getTid", "()I", -1);
}

bool isSupportETC1() {
    return fact<bool>(kEngineActivityClass, "isSupportETC1", "()Z", true);
}

std::string getModel() {
    return fact<std::string>(kEngineActivityClass, "getModel", "()Ljava/lang/String;", "PC");
}

std::string getReleaseVersion() {
    return fact<std::string>(kEngineActivityClass, "getReleaseVersion", "()Ljava/lang/String;",
                             "DesktopOS");
}

std::string getIncreaseVersion() {
    return fact<std::string>(kEngineActivityClass, "getIncreaseVersion", "()Ljava/lang/String;",
                             "Stable");
}

int getSDKInt() {
    return fact<int>(kEngineActivityClass, "getSDKInt", "()I", 0);
}

std::string getManufacturer() {
    return fact<std::string>(kEngineActivityClass, "getManufacturer", "()Ljava/lang/String;", "PC");
}

std::string getDeviceId() {
    // A failed call on Android also ends in the placeholder, so the digest is always made from
    // some text.
    const std::string id = fact<std::string>(kEngineActivityClass, "getDeviceId",
                                             "()Ljava/lang/String;", kDesktopDeviceId);
    return platform::crypto::md5Hex(id);
}

// Tries the sources in order: Java on Android, then OpenSSL's generator, then the system's. A
// failed Java call therefore still falls through to the native ones.
std::string secureRandom() {
    if (isAndroid()) {
        if (auto text = callJavaFunction<std::string>(kEngineActivityClass, "secureRandomString",
                                                      {}, "()Ljava/lang/String;")) {
            return *text;
        }
    }
    if (const auto f = platform::crypto::secureRandomFraction()) {
        return fractionText(*f);
    }
    // Still random, so two installs never share an identifier made from it.
    xlog("Common.secureRandom: the secure generator failed; using the system's");
    std::random_device device;
    return fractionText(std::uniform_real_distribution<double>(0.0, 1.0)(device));
}

double getWinWidth() {
    if (isAndroid()) {
        return DeviceScreen::width;
    }
    return platform::Director::getInstance().getWinSize().width;
}

double getWinHeight() {
    if (isAndroid()) {
        return DeviceScreen::height;
    }
    return platform::Director::getInstance().getWinSize().height;
}

}  // namespace Common
