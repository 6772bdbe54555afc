#pragma once
// The spare copy of the advertising decisions, beside AdUtil: its own
// configuration with the same defaults, rules and throttle, asked of the
// strategy server with a body written out as "request=" and the JSON text;
// it also learns the device's advertising id and reports the one-time event
// "DeviceActive" when it does. No screen uses it; the live decisions are
// AdUtil's.

#include <functional>
#include <optional>
#include <string>

#include "online/ad/AdDecisions.h"

namespace PageAdUtil {

// The advertising id that builds other than Android are given, 0.1 s after asking.
inline constexpr const char* kFakeGoogleAdId = "3f2b9c1e-7a4d-4e8f-b6c5-0d1e2f3a4b5c";
inline constexpr double kFakeGoogleAdIdDelay = 0.1;

const AdDecisions::State& state();

// As AdUtil's, sent as the body "request=<JSON text>" with no extra headers;
// only a reply of status 200 that decodes to an object is applied.
void requestConfiguration();
void showFullScreenAD(const std::string& scenename);
void showBannerAD(bool show);
void showExitAd();
double getADHeight();

// Asks for the advertising id.
void init();
// On Android the Java side is asked and answers through getGoogleAdIdCallback;
// elsewhere that callback gets kFakeGoogleAdId after kFakeGoogleAdIdDelay.
void getGoogleAdIdInfo();
// The Java side's answer: keeps the id and reports "DeviceActive" once.
void getGoogleAdIdCallback(const std::string& adId);
// The id once known.
std::optional<std::string> getGoogleAdId();

// Tests: the defaults again (no id), and the clock that gives "now".
void resetForTesting();
void setClockForTesting(std::function<double()> clock);

}  // namespace PageAdUtil
