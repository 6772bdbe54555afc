/*
 * Decides when advertisements may show, from a State that server replies overwrite key by key. A
 * caller takes a request from beginRequest, sends it itself and hands the reply to applyReply,
 * which drops outdated or failed ones and passes the body to applyConfiguration. The show methods
 * and getADHeight read the resulting fields together with the player's level progress. Per-scene
 * times in the same State space out the full-screen advertisements.
 */
#include "online/ad/AdDecisions.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/CommonDevice.h"
#include "engine/core/CommonNet.h"
#include "engine/core/DataDecoder.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"

namespace {

using nlohmann::json;

constexpr double kRequestInterval = 60;
constexpr double kShowDelay = 0.01;
// A configuration is a handful of keys; anything far larger is not one.
constexpr std::size_t kMaxReplyBytes = 64 * 1024;

// A star count of 0 means open but not completed, so only a negative count is locked.
bool isUnlocked(int level) {
    return DataHelper::getLevelStar(level) >= 0;
}

// Each reads one key of the reply into its field when it is there and of the
// right type; a value of the wrong type is logged through `skip`.
using Skip = std::function<void(const char* key, const std::string& why, const json& value)>;

// A missing or ill-typed key keeps the value already held, which may come from an earlier reply
// and not from the defaults.
void applyBool(const json& reply, const char* key, bool& field, const Skip& skip) {
    auto it = reply.find(key);
    if (it == reply.end()) {
        return;
    }
    if (!it->is_boolean()) {
        skip(key, "of the wrong type", *it);
        return;
    }
    field = it->get<bool>();
}

void applyLevel(const json& reply, const char* key, int& field, const Skip& skip) {
    auto it = reply.find(key);
    if (it == reply.end()) {
        return;
    }
    // The JSON library counts unsigned numbers as integers too, so the two kinds are split and
    // each is compared in its own type. -1 is taken by this branch; 3000000000 is unsigned,
    // exceeds INT32_MAX and is skipped, as is 5.0, which is a float.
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
    skip(key, "that is not a level number", *it);
}

void applySeconds(const json& reply, const char* key, double& field, const Skip& skip) {
    auto it = reply.find(key);
    if (it == reply.end()) {
        return;
    }
    // Whole numbers and fractions both pass. With NaN or positive infinity as the interval, the
    // comparison in showFullScreenAD could never be true.
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        skip(key, "that is not a number", *it);
        return;
    }
    field = it->get<double>();
}

}  // namespace

AdDecisions::AdDecisions(std::string owner) : owner_(std::move(owner)) {}

double AdDecisions::now() const {
    // Without a clock set, the system time is used.
    return clock_ ? clock_() : Common::getCurrentTimeSecond();
}

void AdDecisions::log(const std::string& text) const {
    xlog(owner_ + ": " + text);
}

std::optional<AdDecisions::Request> AdDecisions::beginRequest() {
    const double t = now();
    // An unknown connection state counts as no connection. After a request at 100, one at 159 is
    // refused and one at 160 goes through.
    if (!Common::isNetworkConnect().value_or(false) ||
        t - state_.lastRequestTime < kRequestInterval) {
        return std::nullopt;
    }
    // Recorded before the server setting is looked up, so an attempt without a server uses up the
    // minute as well.
    state_.lastRequestTime = t;
    const auto host = GameSetup::GetString("StracyServer");
    if (!host || host->empty()) {
        if (!noServerLogged_) {
            noServerLogged_ = true;
            log("no \"StracyServer\" setting; the advertising defaults stay");
        }
        return std::nullopt;
    }
    // Has to come before uuid and appid are read for the body.
    UserReport::lazyInit();
    Request request;
    request.url = "http://" + *host + "/getadconf";
    request.body = {{"uuid", UserReport::uuid()},
                    {"appid", UserReport::appid()},
                    {"version", Common::getVersionNumber()},
                    {"newuser", DataHelper::getLevelStar(1) == 0}};
    request.generation = generation_;
    return request;
}

void AdDecisions::applyReply(uint64_t generation, const platform::HttpResponse& response) {
    // A request stamped 0 whose reply arrives after a reset finds generation 1 here and is
    // dropped, so it cannot overwrite the restored defaults.
    if (generation != generation_ || !response.completed() || response.status != 200) {
        return;
    }
    applyConfiguration(response.body);
}

bool AdDecisions::applyConfiguration(const std::string& body) {
    // Tested before decoding, which also bounds the log lines below that print the whole body.
    // Exactly 65536 bytes still pass.
    if (body.size() > kMaxReplyBytes) {
        log("ignoring a configuration of " + std::to_string(body.size()) + " bytes");
        return false;
    }
    const auto reply = DataDecoder::decodeJson(body, "the advertising configuration");
    if (!reply) {
        log("ignoring a configuration that does not decode");
        return false;
    }
    if (!reply->is_object()) {
        log("ignoring a configuration that is not a JSON object: " + body);
        return false;
    }
    log("configuration " + body);
    const Skip skip = [this](const char* key, const std::string& why, const json& value) {
        log(std::string("ignoring ") + key + " " + why + ": " + value.dump());
    };
    // Each key is applied on its own, so a bad one does not hold back the others. The result true
    // means that an object was read, not that a field changed.
    State& s = state_;
    applyBool(*reply, "fullScreenShow", s.fullScreenShow, skip);
    applyBool(*reply, "fullScreenShowWhenFirstEnter", s.fullScreenShowWhenFirstEnter, skip);
    applyLevel(*reply, "fullScreenShowAtLevel", s.fullScreenShowAtLevel, skip);
    applySeconds(*reply, "fullScreenInterval", s.fullScreenInterval, skip);
    applyBool(*reply, "bannerShow", s.bannerShow, skip);
    applyLevel(*reply, "bannerShowAtLevel", s.bannerShowAtLevel, skip);
    applyBool(*reply, "exitAdShow", s.exitAdShow, skip);
    return true;
}

void AdDecisions::showFullScreen(const std::string& scenename) const {
    // The delayed call takes copies of both strings and not this object, so it does not depend on
    // the object still existing when it runs.
    const std::string owner = owner_;
    Common::delayExecute(
        [scenename, owner] {
            Common::showTextInterstitialAD(scenename);
            xlog(owner + ": full-screen advertisement for " + scenename);
        },
        kShowDelay);
}

void AdDecisions::showFullScreenAD(const std::string& scenename) {
    // The first call for a scene creates its record with time 0. Each scene has its own, so an
    // advertisement in one does not delay another.
    SceneRecord& record = state_.SceneShowInfo[scenename];
    const double t = now();
    // With the last one at 100 and an interval of 25, a call at 125 is refused and one at 125.5
    // passes.
    if (state_.fullScreenShow && t - record.lastPlayTime > state_.fullScreenInterval &&
        isUnlocked(state_.fullScreenShowAtLevel)) {
        showFullScreen(scenename);
        // Taken at the request and not at the delayed display, so the interval already counts for
        // a call made in between.
        record.lastPlayTime = t;
        log("full-screen advertisement requested for " + scenename);
    }
}

void AdDecisions::showBannerAD(bool show) {
    if (!state_.bannerShow || !show || !isUnlocked(state_.bannerShowAtLevel)) {
        // Hides explicitly, so a banner that a newer configuration forbids goes away at the next
        // call.
        Common::showBannerAD(false);
        return;
    }
    Common::showBannerAD(true);
    log("banner shown");
}

void AdDecisions::showExitAd() {
    if (state_.exitAdShow) {
        // Goes past the interval and the level gate, and leaves the scene's record untouched.
        showFullScreen("StartScene");
    }
}

double AdDecisions::getADHeight() const {
    // Follows the configuration and the level gate, not whether showBannerAD has been called.
    if (!state_.bannerShow || !isUnlocked(state_.bannerShowAtLevel)) {
        return 0;
    }
    return Common::getADHeight();
}

void AdDecisions::reset() {
    // Also clears the last request time and the scene records; a clock that was set stays in
    // place.
    state_ = State{};
    noServerLogged_ = false;
    ++generation_;
}
