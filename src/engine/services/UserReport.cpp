#include "engine/services/UserReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/CommonDevice.h"
#include "engine/core/CommonNet.h"
#include "engine/core/DeviceScreen.h"
#include "engine/services/GameSetup.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"

namespace UserReport {
namespace {

using nlohmann::json;

const std::string kAppId = "27046";
constexpr const char* kOneTimePrefix = "userreport_once_";

struct State {
    std::string uuid;
    bool isInit = false;
    LevelProvider levelProvider;
    bool batchInFlight = false;
    // Completions of a batch sent before a reset must not touch the new state.
    uint64_t generation = 0;
};

State& state() {
    static State s;
    return s;
}

bool online() {
    return Common::isNetworkConnect().value_or(false);
}

bool isReportId(const json& value) {
    if (!value.is_string()) {
        return false;
    }
    const auto& text = value.get_ref<const std::string&>();
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Report texts never fail to encode: bad UTF-8 is replaced, not thrown.
std::string encode(const json& object) {
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

json cachedList() {
    json list = DataHelper::getCachedLog();
    if (!list.is_array()) {
        xlog("UserReport: the cached reports are not a list; starting a new one");
        return json::array();
    }
    return list;
}

void cache(const std::string& text) {
    json report = json::parse(text, nullptr, false);
    if (report.is_discarded() || !report.is_object()) {
        xlog("UserReport: a report that is not a JSON object is dropped");
        return;
    }
    json list = cachedList();
    list.push_back(std::move(report));
    DataHelper::setCachedLog(list);
}

// Removes one cached copy of each report that a delivered batch carried;
// reports cached while it was on its way stay.
void removeDelivered(const json& delivered) {
    json list = cachedList();
    for (const json& report : delivered) {
        auto it = std::find(list.begin(), list.end(), report);
        if (it != list.end()) {
            list.erase(it);
        }
    }
    DataHelper::setCachedLog(list);
}

// Whole numbers are written as integers.
json number(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15) {
        return static_cast<long long>(value);
    }
    return value;
}

json newReport(const std::string& eventName) {
    lazyInit();
    json report = json::object();
    addEventBaseInfo(eventName, report);
    return report;
}

void send(const json& report) {
    sendEvent(encode(report));
}

}  // namespace

const std::string& appid() {
    return kAppId;
}

const std::string& uuid() {
    return state().uuid;
}

bool isInit() {
    return state().isInit;
}

void lazyInit() {
    State& s = state();
    if (s.isInit) {
        return;
    }
    const json stored = UserDefault::getKeyValue(DataHelper::kUserReportUuidKey);
    std::string id;
    if (isReportId(stored)) {
        id = stored.get<std::string>();
    } else {
        if (!stored.is_null()) {
            xlog("UserReport: the stored report identifier is malformed; making a new one");
        }
        id = platform::crypto::md5Hex(Common::secureRandom());
        UserDefault::setKeyValue(DataHelper::kUserReportUuidKey, id);
        DataHelper::flush();
    }
    Common::setUserIdToAndroid(id);
    s.uuid = id;
    s.isInit = true;
}

void setCurrentLevelProvider(LevelProvider provider) {
    state().levelProvider = std::move(provider);
}

bool hasCurrentLevelProvider() {
    return static_cast<bool>(state().levelProvider);
}

// --- reports ---

void postEvent(const std::string& eventName) {
    send(newReport(eventName));
}

void postOneTimeEvent(const std::string& eventName) {
    const std::string key = kOneTimePrefix + eventName;
    if (UserDefault::getKeyValue(key, false) == true) {
        return;
    }
    UserDefault::setKeyValue(key, true);
    DataHelper::flush();
    postEvent(eventName);
}

void levelComplete(int level, int score, int star, int remainshoot) {
    json report = newReport("levelcomplete");
    report["level"] = level;
    report["score"] = score;
    report["star"] = star;
    report["remainshoot"] = remainshoot;
    report["coin"] = DataHelper::getCoin();
    addDeviceInfo(report);
    addBoosterinfo(report);
    send(report);
}

void levelFailed(int level, int remainbubble) {
    json report = newReport("gameover");
    report["level"] = level;
    report["coin"] = DataHelper::getCoin();
    report["remainbubble"] = remainbubble;
    addDeviceInfo(report);
    addBoosterinfo(report);
    send(report);
}

void replayEvent(int level, int remainbubble, int remainshoot, const std::string& eventName) {
    json report = newReport(eventName);
    report["level"] = level;
    report["coin"] = DataHelper::getCoin();
    report["remainbubble"] = remainbubble;
    report["remainshoot"] = remainshoot;
    addBoosterinfo(report);
    send(report);
}

void buyMoreSteps(int level, bool success) {
    json report = newReport("buysteps");
    report["level"] = level;
    report["success"] = success;
    report["coin"] = DataHelper::getCoin();
    addBoosterinfo(report);
    send(report);
}

void reportError(const std::string& message, const std::string& trace) {
    json report = newReport("error");
    report["info"] = platform::crypto::base64Encode(message);
    report["stack"] = platform::crypto::base64Encode(trace);
    if (const auto& provider = state().levelProvider) {
        if (const auto level = provider()) {
            report["level"] = *level;
        }
    }
    addDeviceInfo(report);
    addExtracInfo(report);
    send(report);
}

void facebookLogin(const std::string& dialogName, bool success) {
    if (!online()) {
        return;
    }
    json report = newReport("facebooklogin");
    report["dialogname"] = dialogName;
    report["success"] = success;
    send(report);
}

void facebookLogout(bool success) {
    json report = newReport("facebooklogout");
    report["success"] = success;
    send(report);
}

void facebookShare(const std::string& dialogName) {
    if (!online()) {
        return;
    }
    json report = newReport("facebookshare");
    report["dialogname"] = dialogName;
    send(report);
}

void requestLife(const std::string& dialogName, bool success) {
    if (!online()) {
        return;
    }
    json report = newReport("requestFriends");
    report["dialogname"] = dialogName;
    report["success"] = success;
    send(report);
}

void sendLife(const std::string& dialogName, bool success, int count) {
    if (!online()) {
        return;
    }
    json report = newReport("sendlife");
    report["dialogname"] = dialogName;
    report["success"] = success;
    report["sendCount"] = count;
    send(report);
}

void acceptMail() {
    json report = newReport("acceptMail");
    report["acceptMail"] = "acceptMail";
    send(report);
}

// --- sending ---

void sendEvent(const std::string& text) {
    xlog("UserReport: " + text);
    if (!online()) {
        cache(text);
        return;
    }
    const auto url = reportUrl();
    if (!url) {
        xlog("UserReport: no \"LogServer\" setting; the report is kept for later");
        cache(text);
        return;
    }
    // Kept on an HTTP error and also when no reply came (server down, time-out),
    // so a report is never silently lost.
    auto keep = [text] { cache(text); };
    Common::postData(*url, "info=" + text, {}, {}, keep, keep);
}

void postCache() {
    State& s = state();
    if (!online()) {
        return;
    }
    if (s.batchInFlight) {
        xlog("UserReport.postCache: a batch is already on its way");
        return;
    }
    json reports = cachedList();
    if (reports.empty()) {
        return;
    }
    const auto url = reportUrl();
    if (!url) {
        xlog("UserReport.postCache: no \"LogServer\" setting; the reports stay cached");
        return;
    }
    const json batch = {{"type", "batch"}, {"content", reports}};
    xlog("UserReport.postCache: sending " + std::to_string(reports.size()) + " reports");
    s.batchInFlight = true;
    const uint64_t generation = s.generation;
    auto settle = [generation] {
        if (state().generation != generation) {
            return false;
        }
        state().batchInFlight = false;
        return true;
    };
    auto failed = [settle] {
        if (settle()) {
            xlog("UserReport.postCache: the batch failed; the reports stay cached");
        }
    };
    Common::postData(
        *url, "info=" + encode(batch), {},
        [settle, delivered = std::move(reports)] {
            if (settle()) {
                removeDelivered(delivered);
            }
        },
        failed, failed);
}

bool isBatchInFlight() {
    return state().batchInFlight;
}

// --- members ---

void addEventBaseInfo(const std::string& eventName, json& object) {
    object["appid"] = appid();
    object["version"] = Common::getVersionNumber();
    object["uuid"] = uuid();
    object["event"] = eventName;
    object["eventtime"] = Common::getCurrentTimeSecond();
    object["screenwidth"] = number(DeviceScreen::width);
    object["screenheight"] = number(DeviceScreen::height);
}

void addBoosterinfo(json& object) {
    object["ChangeColorCount"] = DataHelper::getChartboosterCount("ChangeColor");
    object["AuxiliaryLineCount"] = DataHelper::getChartboosterCount("AuxiliaryLine");
    object["MoreBubbleCount"] = DataHelper::getChartboosterCount("MoreBubble");
    object["ChangeColorUsed"] = DataHelper::getChartboosterUsedCount("ChangeColor");
    object["AuxiliaryLineSelect"] = DataHelper::isChartboosterSelected("AuxiliaryLine");
    object["MoreBubbleSelect"] = DataHelper::isChartboosterSelected("MoreBubble");
}

void addExtracInfo(json& object) {
    object["coin"] = DataHelper::getCoin();
    object["life"] = DataHelper::getLifeCount();
}

void addDeviceInfo(json& object) {
    object["etc1"] = Common::isSupportETC1();
    object["model"] = Common::getModel();
    object["release"] = Common::getReleaseVersion();
    object["increase"] = Common::getIncreaseVersion();
    object["sdk"] = Common::getSDKInt();
    object["memavi"] = Common::getMemoryAvaiable();
    object["memthreshold"] = Common::getMemoryThreshold();
    object["memlow"] = Common::isLowMemory();
}

std::optional<std::string> reportUrl() {
    const auto host = GameSetup::GetString("LogServer");
    if (!host || host->empty()) {
        return std::nullopt;
    }
    return "http://" + *host + "/report";
}

void resetForTesting() {
    State& s = state();
    s.uuid.clear();
    s.isInit = false;
    s.levelProvider = nullptr;
    s.batchInFlight = false;
    ++s.generation;
}

}  // namespace UserReport
