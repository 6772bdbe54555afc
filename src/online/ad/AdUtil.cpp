#include "online/ad/AdUtil.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/CommonDevice.h"
#include "engine/core/CommonNet.h"
#include "engine/core/DataDecoder.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"

namespace AdUtil {
namespace {

using nlohmann::json;

constexpr double kRequestInterval = 60;
constexpr double kShowDelay = 0.01;
// A configuration is a handful of keys; anything far larger is not one.
constexpr std::size_t kMaxReplyBytes = 64 * 1024;

struct Module {
    State state;
    std::function<double()> clock;
    uint64_t generation = 0;  // replies to a request made before a reset are dropped
};

Module& module() {
    static Module m;
    return m;
}

double now() {
    const auto& clock = module().clock;
    return clock ? clock() : Common::getCurrentTimeSecond();
}

bool isUnlocked(int level) {
    return DataHelper::getLevelStar(level) >= 0;
}

void showFullScreen(const std::string& scenename) {
    Common::delayExecute(
        [scenename] {
            Common::showTextInterstitialAD(scenename);
            xlog("AdUtil: full-screen advertisement for " + scenename);
        },
        kShowDelay);
}

void applyBool(const json& reply, const char* key, bool& field) {
    auto it = reply.find(key);
    if (it == reply.end()) {
        return;
    }
    if (!it->is_boolean()) {
        xlog(std::string("AdUtil: ignoring ") + key + " of the wrong type: " + it->dump());
        return;
    }
    field = it->get<bool>();
}

void applyLevel(const json& reply, const char* key, int& field) {
    auto it = reply.find(key);
    if (it == reply.end()) {
        return;
    }
    if (it->is_number_integer() && !it->is_number_unsigned()) {
        const auto n = it->get<long long>();
        if (n >= INT32_MIN && n <= INT32_MAX) {
            field = static_cast<int>(n);
            return;
        }
    } else if (it->is_number_unsigned() && it->get<unsigned long long>() <= INT32_MAX) {
        field = static_cast<int>(it->get<unsigned long long>());
        return;
    }
    xlog(std::string("AdUtil: ignoring ") + key + " that is not a level number: " + it->dump());
}

void applySeconds(const json& reply, const char* key, double& field) {
    auto it = reply.find(key);
    if (it == reply.end()) {
        return;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        xlog(std::string("AdUtil: ignoring ") + key + " that is not a number: " + it->dump());
        return;
    }
    field = it->get<double>();
}

}  // namespace

const State& state() {
    return module().state;
}

void requestConfiguration() {
    Module& m = module();
    const double t = now();
    if (!Common::isNetworkConnect().value_or(false) ||
        t - m.state.lastRequestTime < kRequestInterval) {
        return;
    }
    // Set before sending, so a failing server is asked at most once a minute too.
    m.state.lastRequestTime = t;

    const auto host = GameSetup::GetString("StracyServer");
    if (!host || host->empty()) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            xlog("AdUtil: no \"StracyServer\" setting; the advertising defaults stay");
        }
        return;
    }
    UserReport::lazyInit();
    const json request = {{"uuid", UserReport::uuid()},
                          {"appid", UserReport::appid()},
                          {"version", Common::getVersionNumber()},
                          {"newuser", DataHelper::getLevelStar(1) == 0}};
    const uint64_t generation = m.generation;
    platform::HttpClient::getInstance().send(
        platform::HttpRequest::postForm("http://" + *host + "/getadconf",
                                        {{"request", request.dump()}}),
        [generation](const platform::HttpResponse& response) {
            if (module().generation != generation || !response.completed() ||
                response.status != 200) {
                return;
            }
            applyConfiguration(response.body);
        });
}

bool applyConfiguration(const std::string& body) {
    if (body.size() > kMaxReplyBytes) {
        xlog("AdUtil: ignoring a configuration of " + std::to_string(body.size()) + " bytes");
        return false;
    }
    const auto reply = DataDecoder::decodeJson(body, "the advertising configuration");
    if (!reply) {
        xlog("AdUtil: ignoring a configuration that does not decode");
        return false;
    }
    if (!reply->is_object()) {
        xlog("AdUtil: ignoring a configuration that is not a JSON object: " + body);
        return false;
    }
    xlog("AdUtil: configuration " + body);
    State& s = module().state;
    applyBool(*reply, "fullScreenShow", s.fullScreenShow);
    applyBool(*reply, "fullScreenShowWhenFirstEnter", s.fullScreenShowWhenFirstEnter);
    applyLevel(*reply, "fullScreenShowAtLevel", s.fullScreenShowAtLevel);
    applySeconds(*reply, "fullScreenInterval", s.fullScreenInterval);
    applyBool(*reply, "bannerShow", s.bannerShow);
    applyLevel(*reply, "bannerShowAtLevel", s.bannerShowAtLevel);
    applyBool(*reply, "exitAdShow", s.exitAdShow);
    return true;
}

void showFullScreenAD(const std::string& scenename) {
    State& s = module().state;
    SceneRecord& record = s.SceneShowInfo[scenename];
    const double t = now();
    if (s.fullScreenShow && t - record.lastPlayTime > s.fullScreenInterval &&
        isUnlocked(s.fullScreenShowAtLevel)) {
        showFullScreen(scenename);
        record.lastPlayTime = t;
        xlog("AdUtil: full-screen advertisement requested for " + scenename);
    }
}

void showBannerAD(bool show) {
    const State& s = module().state;
    if (!s.bannerShow || !show || !isUnlocked(s.bannerShowAtLevel)) {
        Common::showBannerAD(false);
        return;
    }
    Common::showBannerAD(true);
    xlog("AdUtil: banner shown");
}

void showExitAd() {
    if (module().state.exitAdShow) {
        showFullScreen("StartScene");
    }
}

double getADHeight() {
    const State& s = module().state;
    if (!s.bannerShow || !isUnlocked(s.bannerShowAtLevel)) {
        return 0;
    }
    return Common::getADHeight();
}

void resetForTesting() {
    Module& m = module();
    m.state = State{};
    ++m.generation;
}

void setClockForTesting(std::function<double()> clock) {
    module().clock = std::move(clock);
}

}  // namespace AdUtil
