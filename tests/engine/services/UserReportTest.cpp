// Reports to a real loopback log server: wire form, members, the report
// cache in the saved data and its batches.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Common.h"
#include "engine/core/CommonNet.h"
#include "engine/core/DeviceScreen.h"
#include "engine/services/GameSetup.h"
#include "engine/services/ReportCache.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "platform/Director.h"
#include "platform/crypto/Base64.h"
#include "platform/http/HttpTestSupport.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using namespace httptest;
using nlohmann::json;
using platform::HttpClient;
using testservers::ServerReply;

// Each test sends reports through the static UserReport and the real HttpClient to a loopback
// server, then compares what arrived with what is still cached. The usual path is: choose the
// server's reply, make a report, let settle() pump the client until nothing is pending, then read
// received() for the decoded requests and cached() for what was kept. UserReport, UserDefault,
// GameSetup and the network override are process-wide state, so the fixture resets them around
// each test. Tests that simulate a new run or a new install reset the store and UserReport again
// midway.
const std::set<std::string> kBase = {"appid",     "version",     "uuid",        "event",
                                     "eventtime", "screenwidth", "screenheight"};
// Device members expected on top of the base ones in the "levelcomplete", "gameover" and "error"
// reports.
const std::set<std::string> kDevice = {"etc1", "model",  "release",      "increase",
                                       "sdk",  "memavi", "memthreshold", "memlow"};
// Booster members expected in "levelcomplete", "gameover", "ToMap" and "buysteps".
const std::set<std::string> kBooster = {"ChangeColorCount",    "AuxiliaryLineCount",
                                        "MoreBubbleCount",     "ChangeColorUsed",
                                        "AuxiliaryLineSelect", "MoreBubbleSelect"};

// Reduces a report to its member names, so that an exact comparison catches an extra member as
// well as a missing one, whatever their order.
std::set<std::string> keysOf(const json& object) {
    std::set<std::string> keys;
    for (const auto& [k, v] : object.items()) {
        keys.insert(k);
    }
    return keys;
}

// Union of the given sets; a name listed in two parts counts once.
std::set<std::string> join(std::initializer_list<std::set<std::string>> parts) {
    std::set<std::string> all;
    for (const auto& p : parts) {
        all.insert(p.begin(), p.end());
    }
    return all;
}

// Points the reporting code at a loopback server and a temporary directory. The framework builds a
// new fixture for each test, so every test begins with its own server and its own saved data.
class UserReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test runs against a server that did
        // not start.
        ASSERT_TRUE(server.isRunning());
        server.setReply("/report", ServerReply::statusOnly(200));
        useLogServer("127.0.0.1:" + std::to_string(server.port()));
        UserDefault::resetForTesting(dir.path());
        UserReport::resetForTesting();
        Common::setNetworkOverride(true);
        HttpClient::getInstance().setLimits(shortLimits());
        DeviceScreen::setSize(540, 960);
    }
    void TearDown() override {
        HttpClient::purge();
        UserReport::resetForTesting();
        // An empty optional drops the forced state; leaving it at true or false would carry over
        // into later tests in this process.
        Common::setNetworkOverride(std::nullopt);
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
    }

    // Writes setup.json anew and loads it as the settings. An empty host leaves the "LogServer"
    // member out altogether instead of storing an empty string, which is how a test gets a setup
    // without a server.
    void useLogServer(const std::string& host) {
        json setup = json::object();
        if (!host.empty()) {
            setup["LogServer"] = host;
        }
        GameSetup::resetForTesting(dir.write("setup.json", setup.dump()));
    }
    // Pumps until the client has no pending request. A timeout is recorded as a failure but the
    // test goes on. Tests with follow-up requests call this once, so a batch started by the answer
    // to an earlier one has to be pending before the count is seen at zero.
    static void settle() {
        EXPECT_TRUE(pumpUntil(HttpClient::getInstance(),
                              [] { return HttpClient::getInstance().pendingCount() == 0; }));
    }
    // The reports the server received, decoded from "info=" and the JSON text.
    std::vector<json> received() const {
        std::vector<json> out;
        for (const auto& r : server.requests()) {
            EXPECT_EQ(r.path, "/report");
            EXPECT_EQ(r.method, "POST");
            EXPECT_EQ(r.body.rfind("info=", 0), 0u) << r.body;
            // Skips the five characters of "info=". The rest is parsed as it stands, so the JSON
            // must arrive without URL encoding.
            out.push_back(json::parse(r.body.substr(5)));
        }
        return out;
    }
    static json cached() { return UserReport::cachedReports(); }
    // The cached reports as the next run reads them from the saved data.
    json cachedOnDisk() {
        // Both resets are needed: the first loads the store again from the test's directory, the
        // second drops the reports UserReport holds in memory, which would otherwise hide a failed
        // save.
        UserDefault::resetForTesting(dir.path());
        UserReport::resetForTesting();
        return cached();
    }
    // Caches `n` reports while offline.
    static void cacheOffline(int n) {
        // The reports get levels 1 to n and scores from 0 in steps of 100: n = 3 gives levels 1,
        // 2, 3 with scores 0, 100, 200. Tests recognise reports by these levels. Turning the
        // network on again sends nothing by itself; the reports wait for postCache().
        Common::setNetworkOverride(false);
        for (int i = 0; i < n; ++i) {
            UserReport::levelComplete(i + 1, 100 * i, 1, 3);
        }
        Common::setNetworkOverride(true);
    }

    TempDir dir;
    testservers::LoopbackHttpServer server;
};

TEST_F(UserReportTest, ReportIsInfoAndJsonWithTheBaseMembers) {
    UserReport::postEvent("GameStarted");
    settle();
    const auto reports = received();
    // Fatal, because indexing an empty vector on the next line would be undefined behaviour.
    ASSERT_EQ(reports.size(), 1u);
    const json& r = reports[0];
    EXPECT_EQ(keysOf(r), kBase);
    EXPECT_EQ(r["event"], "GameStarted");
    EXPECT_EQ(r["appid"], UserReport::appid());
    ASSERT_TRUE(r["appid"].is_string());
    // The fixture's setup has no "AppId", and the identifier still has its five characters.
    EXPECT_EQ(r["appid"].get<std::string>().size(), 5u);
    EXPECT_EQ(r["version"], 0);
    EXPECT_EQ(r["uuid"], UserReport::uuid());
    EXPECT_EQ(r["screenwidth"], 540);
    EXPECT_TRUE(r["screenwidth"].is_number_integer());
    EXPECT_EQ(r["screenheight"], 960);
    // The report was stamped slightly before this check, so the times are compared with a
    // tolerance of 60 seconds.
    EXPECT_NEAR(r["eventtime"].get<double>(), Common::getCurrentTimeSecond(), 60);
    EXPECT_TRUE(cached().empty());
}

// The app identifier is the deployment's setting; without five digits there
// the reports say so with zeros.
TEST_F(UserReportTest, TheAppIdIsTheSetting) {
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    // The second and third cases fail for different reasons: "123" is a string with too few
    // digits, while 12345 has five digits but is a number, not a string. The null case stands for
    // a setup without the member.
    const struct {
        json appid;
        const char* sent;
    } cases[] = {{"12345", "12345"}, {"123", "00000"}, {12345, "00000"}, {nullptr, "00000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.appid.dump());
        json setup = {{"LogServer", host}};
        if (!c.appid.is_null()) {
            setup["AppId"] = c.appid;
        }
        GameSetup::resetForTesting(dir.write("setup.json", setup.dump()));
        // Settings, reporter and recorded requests are all renewed per case, so that the single
        // report checked below was made under this case's setting.
        UserReport::resetForTesting();
        server.clearRequests();
        UserReport::postEvent("GameStarted");
        settle();
        const auto reports = received();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]["appid"], c.sent);
    }
}

TEST_F(UserReportTest, IdentifierIsMadeOnceAndKeptAcrossRuns) {
    // SetUp leaves UserReport uninitialised; the first report then creates the identifier without
    // an explicit lazyInit().
    EXPECT_FALSE(UserReport::isInit());
    UserReport::postEvent("GameStarted");
    const std::string first = UserReport::uuid();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    }));
    EXPECT_EQ(UserDefault::getKeyValue("userreportuuid"), first);

    // Next run: the store is read again from its file.
    UserReport::resetForTesting();
    UserDefault::resetForTesting(dir.path());
    UserReport::lazyInit();
    EXPECT_EQ(UserReport::uuid(), first);

    // Another install gets another identifier.
    TempDir other;
    UserReport::resetForTesting();
    // An empty directory plays the part of a fresh install, since the identifier lives in the
    // saved data.
    UserDefault::resetForTesting(other.path());
    UserReport::lazyInit();
    EXPECT_NE(UserReport::uuid(), first);
    settle();
}

TEST_F(UserReportTest, MalformedStoredIdentifierIsReplaced) {
    // Stores a number where the identifier string belongs. The replacement must also be written
    // back, or the next run would make yet another one.
    UserDefault::setKeyValue("userreportuuid", 12345);
    UserReport::lazyInit();
    EXPECT_EQ(UserReport::uuid().size(), 32u);
    EXPECT_EQ(UserDefault::getKeyValue("userreportuuid"), UserReport::uuid());
}

// Holds the exact member set of each event: base members plus those listed. Adding a member to a
// report, or removing one, means changing its row here. The event name often differs from the
// method's: levelFailed() sends "gameover", and replayEvent() sends the name passed as its last
// argument.
TEST_F(UserReportTest, EveryEventCarriesItsMembers) {
    const struct {
        std::function<void()> report;
        std::string event;
        std::set<std::string> members;
    } cases[] = {
        {[] { UserReport::postEvent("MapEntered"); }, "MapEntered", {}},
        {[] { UserReport::levelComplete(3, 1200, 2, 4); }, "levelcomplete",
         join({{"level", "score", "star", "remainshoot", "coin"}, kDevice, kBooster})},
        {[] { UserReport::levelFailed(3, 17); }, "gameover",
         join({{"level", "coin", "remainbubble"}, kDevice, kBooster})},
        {[] { UserReport::replayEvent(3, 17, 2, "ToMap"); }, "ToMap",
         join({{"level", "coin", "remainbubble", "remainshoot"}, kBooster})},
        {[] { UserReport::buyMoreSteps(3, true); }, "buysteps",
         join({{"level", "success", "coin"}, kBooster})},
        {[] { UserReport::reportError("boom", "trace"); }, "error",
         join({{"info", "stack", "coin", "life"}, kDevice})},
        {[] { UserReport::facebookLogin("startScene", true); },
         "facebooklogin",
         {"dialogname", "success"}},
        {[] { UserReport::facebookLogout(false); }, "facebooklogout", {"success"}},
        {[] { UserReport::facebookShare("rank"); }, "facebookshare", {"dialogname"}},
        {[] { UserReport::requestLife("mail", true); },
         "requestFriends",
         {"dialogname", "success"}},
        {[] { UserReport::sendLife("mail", true, 3); },
         "sendlife",
         {"dialogname", "success", "sendCount"}},
        {[] { UserReport::acceptMail(); }, "acceptMail", {"acceptMail"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // Drops the previous case's request, so that received() returns this case's report alone.
        server.clearRequests();
        c.report();
        settle();
        const auto reports = received();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]["event"], c.event);
        EXPECT_EQ(keysOf(reports[0]), join({kBase, c.members}));
    }
}

TEST_F(UserReportTest, MemberValuesComeFromTheSavedData) {
    DataHelper::changeCoin(250);
    DataHelper::setLifeCount(4);
    DataHelper::setChartboosterCount("ChangeColor", 2);
    DataHelper::setChartboosterUsedCount("ChangeColor", 5);
    DataHelper::setChartboosterSelect("MoreBubble", true);
    UserReport::levelComplete(7, 3456, 3, 9);
    UserReport::sendLife("sendLifeDialog", false, 2);
    UserReport::acceptMail();
    settle();
    auto reports = received();
    ASSERT_EQ(reports.size(), 3u);
    // The three requests may arrive in any order, so they are sorted by event name: "acceptMail",
    // "levelcomplete", "sendlife". The indexes below rely on that order.
    std::sort(reports.begin(), reports.end(),
              [](const json& a, const json& b) { return a["event"] < b["event"]; });
    const json& mail = reports[0];
    const json& complete = reports[1];
    const json& life = reports[2];
    EXPECT_EQ(complete["level"], 7);
    EXPECT_EQ(complete["score"], 3456);
    EXPECT_EQ(complete["star"], 3);
    EXPECT_EQ(complete["remainshoot"], 9);
    EXPECT_EQ(complete["coin"], 250);
    EXPECT_EQ(complete["ChangeColorCount"], 2);
    // Not set by this test, so 10 is the count an untouched store gives, next to the 2 stored for
    // "ChangeColor".
    EXPECT_EQ(complete["AuxiliaryLineCount"], 10);
    EXPECT_EQ(complete["ChangeColorUsed"], 5);
    EXPECT_EQ(complete["MoreBubbleSelect"], true);
    EXPECT_EQ(complete["AuxiliaryLineSelect"], false);
    EXPECT_EQ(complete["model"], "PC");
    EXPECT_EQ(complete["memlow"], false);
    EXPECT_EQ(life["dialogname"], "sendLifeDialog");
    EXPECT_EQ(life["success"], false);
    EXPECT_EQ(life["sendCount"], 2);
    EXPECT_EQ(mail["acceptMail"], "acceptMail");
}

TEST_F(UserReportTest, ErrorReportEncodesItsTextsAndNamesTheLevelWhenThereIsOne) {
    DataHelper::setLifeCount(3);
    // Quotes and a line break in the texts show that both survive the Base64 encoding unchanged.
    UserReport::reportError("attempt to index nil \"x\"", "line 1\nline 2");
    // The provider is replaced between reports, so each report has to ask for the level when it is
    // made: none without a provider, then 12, then none again from an empty optional.
    UserReport::setCurrentLevelProvider([] { return std::optional<int>(12); });
    UserReport::reportError("second", "t");
    UserReport::setCurrentLevelProvider([] { return std::optional<int>(); });
    UserReport::reportError("third", "t");
    settle();
    auto reports = received();
    ASSERT_EQ(reports.size(), 3u);
    // Sorts by the encoded text. The first letters a, s and t encode to leading characters Y, c
    // and d, and upper case comes before lower case in ASCII.
    std::sort(reports.begin(), reports.end(),
              [](const json& a, const json& b) { return a["info"] < b["info"]; });
    // Base64 of "attempt...", "second", "third" sorts in that order.
    const json& before = reports[0];
    EXPECT_EQ(platform::crypto::base64Decode(before["info"].get<std::string>()),
              "attempt to index nil \"x\"");
    EXPECT_EQ(platform::crypto::base64Decode(before["stack"].get<std::string>()), "line 1\nline 2");
    EXPECT_FALSE(before.contains("level"));
    EXPECT_EQ(before["life"], 3);
    EXPECT_EQ(before["coin"], 0);
    EXPECT_EQ(reports[1]["level"], 12);
    EXPECT_FALSE(reports[2].contains("level"));  // no level scene
}

// A report waits in the cache until the server answers for it: delivered
// (below 400) and refused (4xx) ones leave, a server error or no answer
// keeps it.
TEST_F(UserReportTest, AReportLeavesTheCacheWhenTheServerAnswersForIt) {
    RefusingPort refusing;
    // The rows sit on both sides of the limits: 399 still counts as delivered, 400 and 413 as
    // refused, 500 as a server error. The last two give no HTTP answer at all: one connection is
    // dropped, the other is refused. An empty host means the test server.
    const struct {
        const char* name;
        std::string host;
        ServerReply reply;
        bool cached;
    } cases[] = {
        {"200", "", ServerReply::statusOnly(200), false},
        {"399", "", ServerReply::statusOnly(399), false},
        {"400", "", ServerReply::statusOnly(400), false},
        {"413", "", ServerReply::statusOnly(413), false},
        {"500", "", ServerReply::statusOnly(500), true},
        {"hang-up", "", ServerReply::dropped(), true},
        {"server down", "127.0.0.1:" + std::to_string(refusing.port()), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty cache; a report kept by the "500" case would otherwise be
        // counted in the next one.
        UserReport::resetForTesting();
        UserDefault::resetForTesting(TempDir().path());
        useLogServer(c.host.empty() ? "127.0.0.1:" + std::to_string(server.port()) : c.host);
        server.setReply("/report", c.reply);
        UserReport::postEvent("MapEntered");
        // Checked before settle() pumps the client, so the report must enter the cache when it is
        // made, not after a failure.
        EXPECT_EQ(cached().size(), 1u);  // cached while on its way
        settle();
        const json list = cached();
        ASSERT_EQ(list.size(), c.cached ? 1u : 0u);
        if (c.cached) {
            EXPECT_EQ(list[0]["event"], "MapEntered");
            EXPECT_EQ(list[0]["uuid"], UserReport::uuid());
        }
    }
}

// Reports on their way survive a quit (the store's flush carries the cache)
// and a kill (the cache saves itself within a second of a change).
TEST_F(UserReportTest, PendingReportsSurviveQuitAndKill) {
    // The answer takes two seconds, so the reports are still unanswered when the quit and the kill
    // are simulated.
    server.setReply("/report", ServerReply::delayed(std::chrono::milliseconds(2000),
                                                    ServerReply::statusOnly(200)));
    UserReport::postEvent("GameStarted");
    UserReport::postEvent("MapEntered");
    EXPECT_TRUE(DataHelper::getCachedLog().empty());  // no whole-store write per report
    DataHelper::flush();                              // quit
    EXPECT_EQ(cachedOnDisk().size(), 2u);

    // cachedOnDisk() has just reloaded the first two reports, so this one joins them and the count
    // below becomes three.
    UserReport::postEvent("MainGameEntered");
    // Moves the scheduler on by a whole save interval in one step, so the timed save runs without
    // any real waiting. No flush() follows, which is what sets this apart from the quit above.
    platform::Director::getInstance().getScheduler().update(ReportCache::kSaveInterval);
    // Killed now: the next run still finds the report.
    EXPECT_EQ(cachedOnDisk().size(), 3u);
    server.stop();
}

TEST_F(UserReportTest, CacheKeepsTheNewestWithinItsBounds) {
    // Small reports: the count bound holds.
    Common::setNetworkOverride(false);
    // Thirty more than fit, so "e1" to "e30" are pushed out and "e31" becomes the oldest, whatever
    // the value of the bound.
    const int n = static_cast<int>(ReportCache::kMaxReports) + 30;
    for (int i = 1; i <= n; ++i) {
        UserReport::postEvent("e" + std::to_string(i));
    }
    json list = cached();
    ASSERT_EQ(list.size(), ReportCache::kMaxReports);
    EXPECT_EQ(list.back()["event"], "e" + std::to_string(n));
    EXPECT_EQ(list.front()["event"], "e31");

    // Large reports: the byte bound holds too.
    UserReport::resetForTesting();
    UserDefault::resetForTesting(TempDir().path());
    Common::setNetworkOverride(false);
    // In Base64 the 4000 characters become 5336 (1334 groups of four), so 40 reports carry over
    // 213,000 bytes in this member alone.
    const std::string big(4000, 'x');
    for (int i = 0; i < 40; ++i) {
        UserReport::reportError("fault " + std::to_string(i), big);
    }
    std::size_t bytes = 0;
    for (const auto& r : cached()) {
        bytes += r.dump().size();
    }
    EXPECT_LE(bytes, ReportCache::kMaxBytes);
    // The lower limit makes sure the trimming drops just the oldest reports and does not empty the
    // cache.
    EXPECT_GT(bytes, ReportCache::kMaxBytes / 2);
}

// The four calls dropped offline are facebookLogin, facebookShare, requestLife and sendLife.
// facebookLogout is kept despite its name, and the kept reports stay in the order they were made.
TEST_F(UserReportTest, OfflineReportsAreCachedAndSocialOnesDropped) {
    Common::setNetworkOverride(false);
    UserReport::levelComplete(1, 10, 1, 0);
    UserReport::facebookLogout(true);
    UserReport::acceptMail();
    UserReport::facebookLogin("startScene", true);
    UserReport::facebookShare("rank");
    UserReport::requestLife("mail", true);
    UserReport::sendLife("mail", true, 1);
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
    std::vector<std::string> events;
    for (const auto& r : cached()) {
        events.push_back(r["event"]);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"levelcomplete", "facebooklogout", "acceptMail"}));
}

// Without a server there is nothing to keep reports for: none is sent or
// cached, and the log says so once.
TEST_F(UserReportTest, WithoutALogServerNothingIsSentOrKept) {
    useLogServer("");
    std::vector<std::string> lines;
    support::captureLog(lines);
    UserReport::postEvent("GameStarted");
    UserReport::postEvent("MapEntered");
    // The third call that finds no server; one log line is still expected for all three.
    UserReport::postCache();
    settle();
    support::releaseLog(lines);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(cached().size(), 0u);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("no \"LogServer\" setting") != std::string::npos;
                            }),
              1);
}

TEST_F(UserReportTest, BatchCarriesEveryCachedReportAndSuccessEmptiesTheCache) {
    cacheOffline(3);
    // Taken before sending, as the expected "content": the batch must hold the same reports,
    // unchanged and in the same order.
    const json before = cached();
    ASSERT_EQ(before.size(), 3u);
    UserReport::postCache();
    // The flag is set by postCache() itself, before the client has been pumped.
    EXPECT_TRUE(UserReport::isBatchInFlight());
    settle();
    const auto reports = received();
    ASSERT_EQ(reports.size(), 1u);
    // Compares the whole object, so the envelope carries "type" and "content" and none of the base
    // members.
    EXPECT_EQ(reports[0], (json{{"type", "batch"}, {"content", before}}));
    EXPECT_TRUE(cached().empty());
    EXPECT_FALSE(UserReport::isBatchInFlight());
}

TEST_F(UserReportTest, FailedBatchKeepsTheCache) {
    RefusingPort refusing;
    const struct {
        const char* name;
        ServerReply reply;
        bool down;
    } cases[] = {
        {"500", ServerReply::statusOnly(500), false},
        {"hang-up", ServerReply::dropped(), false},
        {"server down", {}, true},
    };
    // Filled once for all three cases. Each attempt therefore works on what the previous failure
    // left, and a lost report or a flag left set would show up in the next case too.
    cacheOffline(2);
    const json before = cached();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("/report", c.reply);
        useLogServer("127.0.0.1:" + std::to_string(c.down ? refusing.port() : server.port()));
        UserReport::postCache();
        settle();
        EXPECT_EQ(cached(), before);
        EXPECT_FALSE(UserReport::isBatchInFlight());  // the next attempt may go
    }
}

// A long cache goes in bounded batches, one after the other, until it is empty.
TEST_F(UserReportTest, TheCacheGoesInBoundedBatches) {
    cacheOffline(120);
    // One call is enough: the success of a batch starts the next one while settle() is still
    // pumping.
    UserReport::postCache();
    settle();
    const auto batches = received();
    ASSERT_GE(batches.size(), 3u);
    std::size_t reports = 0;
    for (const auto& b : batches) {
        ASSERT_EQ(b["type"], "batch");
        EXPECT_LE(b["content"].size(), ReportCache::kBatchMaxReports);
        // The dumped array is longer than its reports: n of them add n + 1 bytes of brackets and
        // commas, so the bound gets some slack.
        EXPECT_LE(b["content"].dump().size(), ReportCache::kBatchMaxBytes + 64);
        reports += b["content"].size();
    }
    EXPECT_EQ(reports, 120u);
    EXPECT_EQ(batches[0]["content"][0]["level"], 1);  // oldest first
    EXPECT_TRUE(cached().empty());
}

// One report the server refuses must not hold up the rest: a refused batch
// is sent again one report at a time, and only the refused one is dropped.
TEST_F(UserReportTest, ARefusedReportIsDroppedAndTheRestDelivered) {
    cacheOffline(4);
    server.setHandler("/report", [](const testservers::RecordedRequest& r) {
        // The batch contains level 3 among its four reports, so it is refused with 422 as a whole;
        // sent singly, only level 3 is refused. The search text needs JSON without spaces, and
        // with four levels it cannot match a number such as 30.
        const bool bad = r.body.find("\"level\":3") != std::string::npos;
        return ServerReply::statusOnly(bad ? 422 : 200);
    });
    UserReport::postCache();
    settle();
    const auto sent = received();
    ASSERT_EQ(sent.size(), 5u);  // the batch, then each report alone
    EXPECT_EQ(sent[0]["type"], "batch");
    std::vector<int> delivered;
    for (std::size_t i = 1; i < sent.size(); ++i) {
        // Collects every report sent alone, including the refused level 3, which is why all four
        // levels are expected.
        delivered.push_back(sent[i]["level"]);
    }
    std::sort(delivered.begin(), delivered.end());
    EXPECT_EQ(delivered, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(cached().empty());
}

// A report on its way alone is not put in a batch as well.
TEST_F(UserReportTest, AReportOnItsWayIsNotBatched) {
    server.setReply("/report", ServerReply::delayed(std::chrono::milliseconds(300),
                                                    ServerReply::statusOnly(500)));
    UserReport::postEvent("MapEntered");
    UserReport::postCache();
    // The single cached report is already travelling, so there is nothing left for a batch and
    // none is started.
    EXPECT_FALSE(UserReport::isBatchInFlight());
    settle();
    EXPECT_EQ(server.requestCount(), 1u);
    // The server error returned it to the cache: the next batch takes it.
    server.setReply("/report", ServerReply::statusOnly(200));
    UserReport::postCache();
    settle();
    EXPECT_EQ(received().back()["type"], "batch");
    EXPECT_TRUE(cached().empty());
}

TEST_F(UserReportTest, BatchDoesNothingOfflineOrWithAnEmptyCache) {
    // The cache is still empty here, although the network is on.
    UserReport::postCache();
    cacheOffline(1);
    // cacheOffline() leaves the network on, so it has to be switched off again for the offline
    // half of the test.
    Common::setNetworkOverride(false);
    UserReport::postCache();
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(cached().size(), 1u);
}

// While a batch is on its way: no second batch, and reports cached meanwhile
// survive its success and go in the next batch.
TEST_F(UserReportTest, OneBatchInFlightAndLaterReportsStay) {
    cacheOffline(2);
    server.setReply("/report", ServerReply::delayed(std::chrono::milliseconds(300),
                                                    ServerReply::statusOnly(200)));
    UserReport::postCache();
    // Makes sure the first batch has reached the server, and so has its contents fixed, before
    // anything else happens.
    ASSERT_TRUE(server.waitForRequestCount(1));
    UserReport::postCache();
    UserReport::postCache();
    // Offline, the event goes to the cache and not straight to the server, where it would arrive
    // as a separate request.
    Common::setNetworkOverride(false);
    UserReport::postEvent("MainGameEntered");  // cached while the batch flies
    Common::setNetworkOverride(true);
    // Nobody calls postCache() after the event: the first batch's success removes its own two
    // reports and sends the remaining one as the second batch.
    settle();
    const auto batches = received();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0]["content"].size(), 2u);
    ASSERT_EQ(batches[1]["content"].size(), 1u);
    EXPECT_EQ(batches[1]["content"][0]["event"], "MainGameEntered");
    EXPECT_TRUE(cached().empty());
}

TEST_F(UserReportTest, OneTimeEventIsSentOncePerInstall) {
    UserReport::postOneTimeEvent("DeviceActive");
    UserReport::postOneTimeEvent("DeviceActive");
    // Loads the store again from the same directory, so the third call meets the saved data as a
    // later run would.
    UserDefault::resetForTesting(dir.path());
    UserReport::postOneTimeEvent("DeviceActive");
    settle();
    const auto reports = received();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["event"], "DeviceActive");
}

TEST_F(UserReportTest, ReportIsPrintedBeforeItIsSent) {
    ::testing::internal::CaptureStdout();
    UserReport::postEvent("GameStarted");
    // Capturing ends before settle() pumps the client, so the text must come from postEvent()
    // itself.
    const std::string out = ::testing::internal::GetCapturedStdout();
    settle();
    EXPECT_NE(out.find("UserReport: {"), std::string::npos) << out;
    EXPECT_NE(out.find("\"event\":\"GameStarted\""), std::string::npos) << out;
}

}  // namespace
