/*
 * Builds JSON reports, keeps them in ReportCache and posts them to the log server, whose status
 * decides what happens to the cached copy. The event functions start from newReport, add their own
 * members and end in send; sendEvent joins the same path at sendReport with ready text. sendReport
 * caches a report first and posts it at once only when online, while postCache drains what stayed
 * behind. Both paths share one State and settle their reports in completions that run later.
 */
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
#include "engine/services/ReportCache.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"

namespace UserReport {
namespace {

using nlohmann::json;

// The app identifier is a deployment setting; reports made without a usable
// one carry this instead.
const std::string kNoAppId = "00000";
constexpr const char* kOneTimePrefix = "userreport_once_";

// `appid` stays absent until the first read, which tells "not read yet" from the fallback.
// `batchInFlight` is set before a batch is posted and cleared by its completion or by a reset.
struct State {
    std::string uuid;
    bool isInit = false;
    LevelProvider levelProvider;
    bool batchInFlight = false;
    bool noServerLogged = false;
    std::optional<std::string> appid;
    // Completions of a batch sent before a reset must not touch the new state.
    uint64_t generation = 0;
};

State& state() {
    static State s;
    return s;
}

// An unknown network state counts as offline.
bool online() {
    return Common::isNetworkConnect().value_or(false);
}

// The type check comes first because get_ref throws on a value that is not a string. Upper-case
// digits fail, as does any length but 32.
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
    // Indent -1 gives compact text on one line; `false` leaves non-ASCII characters as UTF-8
    // instead of escaping them.
    return object.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Whole numbers are written as integers.
json number(double value) {
    // 750.0 becomes 750, while 750.5 stays a fraction. The limit keeps the cast within long long
    // and lies just below 2^53, up to which a double holds whole numbers exactly.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15) {
        return static_cast<long long>(value);
    }
    return value;
}

// lazyInit must run first: addEventBaseInfo copies uuid(), which is empty until then.
json newReport(const std::string& eventName) {
    lazyInit();
    json report = json::object();
    addEventBaseInfo(eventName, report);
    return report;
}

void sendReport(json report, const std::string& text);

// Encodes before the move takes the content of `report`. The same text is logged, measured for the
// cache and posted.
void send(json report) {
    const std::string text = encode(report);
    sendReport(std::move(report), text);
}

}  // namespace

// The result is kept until a reset, the fallback too, so the setting is checked and its message
// logged once. "1234" and "12a45" both give "00000".
const std::string& appid() {
    State& s = state();
    if (!s.appid) {
        const auto value = GameSetup::GetString("AppId");
        const bool usable =
            value && value->size() == 5 &&
            std::all_of(value->begin(), value->end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!usable) {
            xlog("UserReport: no \"AppId\" setting of five digits; reports carry " + kNoAppId);
        }
        s.appid = usable ? *value : kNoAppId;
    }
    return *s.appid;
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
        // The hash only brings the random value into the fixed form that isReportId accepts on the
        // next run.
        id = platform::crypto::md5Hex(Common::secureRandom());
        UserDefault::setKeyValue(DataHelper::kUserReportUuidKey, id);
        // Flushed at once, so that the identifier handed out below is the one the next run reads.
        DataHelper::flush();
    }
    Common::setUserIdToAndroid(id);
    s.uuid = id;
    // Set last, so if a step above throws, the next call starts over.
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

// The mark is saved before the event is sent: a quit between the two loses the event rather than
// sending it twice.
void postOneTimeEvent(const std::string& eventName) {
    const std::string key = kOneTimePrefix + eventName;
    if (UserDefault::getKeyValue(key, false) == true) {
        return;
    }
    UserDefault::setKeyValue(key, true);
    DataHelper::flush();
    postEvent(eventName);
}

// `coin` is the balance at the time of the call, so a reward counts only if it was added before.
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
    // Base64 turns any bytes into ASCII, so encode has no bad UTF-8 to replace in these two
    // members.
    report["info"] = platform::crypto::base64Encode(message);
    report["stack"] = platform::crypto::base64Encode(trace);
    if (const auto& provider = state().levelProvider) {
        // Tests whether a level is present, not its value: level 0 would still be reported.
        if (const auto level = provider()) {
            report["level"] = *level;
        }
    }
    addDeviceInfo(report);
    addExtracInfo(report);
    send(report);
}

void facebookLogin(const std::string& dialogName, bool success) {
    // Checked before the report is made, because past this point an offline report would be cached
    // instead of dropped.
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

namespace {

// The server's answer for reports that were on their way: delivered (below
// 400) or refused (4xx) leave the cache; a server error or no answer leaves
// them for the next batch.
enum class Answer { Delivered, Refused, Retry };

// 200 and 302 are Delivered, 404 is Refused, 503 and an absent status are Retry. The absent case
// is tested first, as `*status` needs a value.
Answer answerOf(std::optional<int> status) {
    if (!status || *status >= 500) {
        return Answer::Retry;
    }
    return *status >= 400 ? Answer::Refused : Answer::Delivered;
}

// A request sent in generation 0 finds 1 after a reset, and its completion then leaves state and
// cache alone.
bool current(uint64_t generation) {
    return state().generation == generation;
}

std::optional<std::string> serverUrl() {
    auto url = reportUrl();
    if (!url && !state().noServerLogged) {
        state().noServerLogged = true;
        xlog("UserReport: no \"LogServer\" setting; reports are neither sent nor kept");
    }
    return url;
}

// Sends one cached report on its own.
void postOne(const std::string& url, const std::string& text, ReportCache::Id id) {
    const uint64_t generation = state().generation;
    Common::postDataForStatus(url, "info=" + text, {}, [generation, id](std::optional<int> status) {
        if (!current(generation)) {
            return;
        }
        const Answer answer = answerOf(status);
        if (answer == Answer::Retry) {
            // Ends the on-its-way mark; while it is set, the cache hands the report to no later
            // postCache.
            ReportCache::release({id});
            return;
        }
        if (answer == Answer::Refused) {
            // Refused arises only from a present status, so `*status` has a value here.
            xlog("UserReport: the log server refused a report (status " + std::to_string(*status) +
                 "); it is dropped");
        }
        ReportCache::remove({id});
    });
}

void sendReport(json report, const std::string& text) {
    xlog("UserReport: " + text);
    const auto url = serverUrl();
    if (!url) {
        return;
    }
    // Read once, so that the cache mark and the decision to post agree. A report marked as on its
    // way but never posted would have no completion to release it.
    const bool on = online();
    const ReportCache::Id id = ReportCache::add(std::move(report), text.size(), on);
    if (on) {
        postOne(*url, text, id);
    }
}

}  // namespace

// Parsing with `false` yields a discarded value instead of throwing. Valid JSON such as [1] is
// dropped too, as it is no object. No base members are added: the caller's text goes out as given.
void sendEvent(const std::string& text) {
    json report = json::parse(text, nullptr, false);
    if (report.is_discarded() || !report.is_object()) {
        xlog("UserReport: a report that is not a JSON object is dropped");
        return;
    }
    sendReport(std::move(report), text);
}

// Every check that can stop the whole call comes before takeAlone, because taking marks reports as
// on their way and only a completion releases them.
void postCache() {
    State& s = state();
    if (!online()) {
        return;
    }
    if (s.batchInFlight) {
        xlog("UserReport.postCache: a batch is already on its way");
        return;
    }
    if (ReportCache::size() == 0) {
        return;
    }
    const auto url = serverUrl();
    if (!url) {
        return;
    }
    // Reports of a refused batch go one at a time, so a bad one is found and dropped.
    for (const auto& [id, report] : ReportCache::takeAlone()) {
        // These posts do not touch `batchInFlight`, so several can be on their way at once, beside
        // the batch below.
        postOne(*url, encode(report), id);
    }
    ReportCache::Batch batch = ReportCache::takeBatch();
    // Happens when the cached reports are all on their way already. The flag must stay clear here,
    // since no completion would follow to clear it.
    if (batch.ids.empty()) {
        return;
    }
    const json body = {{"type", "batch"}, {"content", std::move(batch.reports)}};
    xlog("UserReport.postCache: sending " + std::to_string(batch.ids.size()) + " reports");
    s.batchInFlight = true;
    const uint64_t generation = s.generation;
    Common::postDataForStatus(
        *url, "info=" + encode(body), {},
        [generation, ids = std::move(batch.ids)](std::optional<int> status) {
            if (!current(generation)) {
                return;
            }
            // Cleared before the switch, or the postCache calls below would stop at the in-flight
            // check.
            state().batchInFlight = false;
            switch (answerOf(status)) {
                case Answer::Delivered:
                    ReportCache::remove(ids);
                    // With 120 small reports the batches hold 50, 50 and 20; the call after the
                    // last finds the cache empty and returns.
                    postCache();  // the next batch, if more wait
                    return;
                case Answer::Refused:
                    // A refused batch of one names its culprit, so the report is dropped. In a
                    // larger batch any report may be the cause.
                    if (ids.size() == 1) {
                        xlog("UserReport.postCache: the log server refused a report (status " +
                             std::to_string(*status) + "); it is dropped");
                        ReportCache::remove(ids);
                    } else {
                        xlog("UserReport.postCache: the log server refused a batch (status " +
                             std::to_string(*status) + "); its reports go one at a time");
                        // Without the release takeAlone would pass these over. Once marked, they
                        // go singly in the postCache below, and takeBatch moves on to the others.
                        ReportCache::release(ids);
                        ReportCache::sendAlone(ids);
                    }
                    postCache();
                    return;
                case Answer::Retry:
                    xlog("UserReport.postCache: the batch got no answer; the reports stay cached");
                    // No postCache here: it would repeat the failed batch at once, over and over
                    // while the server is down.
                    ReportCache::release(ids);
                    return;
            }
        });
}

bool isBatchInFlight() {
    return state().batchInFlight;
}

nlohmann::json cachedReports() {
    return ReportCache::reports();
}

// --- members ---

void addEventBaseInfo(const std::string& eventName, json& object) {
    object["appid"] = appid();
    object["version"] = Common::getVersionNumber();
    object["uuid"] = uuid();
    object["event"] = eventName;
    // Time of the event, not of the delivery: a report that waits in the cache keeps it.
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

// An empty setting counts as none. The value holds just the host part, as scheme and path are
// added here.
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
    // The completion of a batch still on its way will be ignored, so the flag has to be cleared
    // here.
    s.batchInFlight = false;
    s.noServerLogged = false;
    s.appid.reset();
    // Counted up, never set back, so that no earlier request can match the new state.
    ++s.generation;
    ReportCache::reset();
}

}  // namespace UserReport
