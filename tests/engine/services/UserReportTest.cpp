// Reports to a real loopback log server: wire form, members, the offline
// cache in the saved data and the batch.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Common.h"
#include "engine/core/CommonNet.h"
#include "engine/core/DeviceScreen.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "platform/crypto/Base64.h"
#include "platform/http/HttpTestSupport.h"
#include "support/TempDir.h"

namespace {

using namespace httptest;
using nlohmann::json;
using platform::HttpClient;
using testservers::ServerReply;

const std::set<std::string> kBase = {"appid",     "version",     "uuid",        "event",
                                     "eventtime", "screenwidth", "screenheight"};
const std::set<std::string> kDevice = {"etc1", "model",  "release",      "increase",
                                       "sdk",  "memavi", "memthreshold", "memlow"};
const std::set<std::string> kBooster = {"ChangeColorCount",    "AuxiliaryLineCount",
                                        "MoreBubbleCount",     "ChangeColorUsed",
                                        "AuxiliaryLineSelect", "MoreBubbleSelect"};

std::set<std::string> keysOf(const json& object) {
    std::set<std::string> keys;
    for (const auto& [k, v] : object.items()) {
        keys.insert(k);
    }
    return keys;
}

std::set<std::string> join(std::initializer_list<std::set<std::string>> parts) {
    std::set<std::string> all;
    for (const auto& p : parts) {
        all.insert(p.begin(), p.end());
    }
    return all;
}

class UserReportTest : public ::testing::Test {
protected:
    void SetUp() override {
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
        Common::setNetworkOverride(std::nullopt);
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
    }

    void useLogServer(const std::string& host) {
        json setup = json::object();
        if (!host.empty()) {
            setup["LogServer"] = host;
        }
        GameSetup::resetForTesting(dir.write("setup.json", setup.dump()));
    }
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
            out.push_back(json::parse(r.body.substr(5)));
        }
        return out;
    }
    static json cached() { return DataHelper::getCachedLog(); }
    // Caches `n` reports while offline.
    static void cacheOffline(int n) {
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
    ASSERT_EQ(reports.size(), 1u);
    const json& r = reports[0];
    EXPECT_EQ(keysOf(r), kBase);
    EXPECT_EQ(r["event"], "GameStarted");
    EXPECT_EQ(r["appid"], UserReport::appid());
    ASSERT_TRUE(r["appid"].is_string());
    EXPECT_EQ(r["appid"].get<std::string>().size(), 5u);
    EXPECT_EQ(r["version"], 0);
    EXPECT_EQ(r["uuid"], UserReport::uuid());
    EXPECT_EQ(r["screenwidth"], 540);
    EXPECT_TRUE(r["screenwidth"].is_number_integer());
    EXPECT_EQ(r["screenheight"], 960);
    EXPECT_NEAR(r["eventtime"].get<double>(), Common::getCurrentTimeSecond(), 60);
    EXPECT_TRUE(cached().empty());
}

TEST_F(UserReportTest, IdentifierIsMadeOnceAndKeptAcrossRuns) {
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
    UserDefault::resetForTesting(other.path());
    UserReport::lazyInit();
    EXPECT_NE(UserReport::uuid(), first);
    settle();
}

TEST_F(UserReportTest, MalformedStoredIdentifierIsReplaced) {
    UserDefault::setKeyValue("userreportuuid", 12345);
    UserReport::lazyInit();
    EXPECT_EQ(UserReport::uuid().size(), 32u);
    EXPECT_EQ(UserDefault::getKeyValue("userreportuuid"), UserReport::uuid());
}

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
    UserReport::reportError("attempt to index nil \"x\"", "line 1\nline 2");
    UserReport::setCurrentLevelProvider([] { return std::optional<int>(12); });
    UserReport::reportError("second", "t");
    UserReport::setCurrentLevelProvider([] { return std::optional<int>(); });
    UserReport::reportError("third", "t");
    settle();
    auto reports = received();
    ASSERT_EQ(reports.size(), 3u);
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

// A report that does not reach the server is kept: an HTTP error, and also a
// server that is down or hangs up.
TEST_F(UserReportTest, FailedReportsAreCachedDeliveredOnesAreNot) {
    RefusingPort refusing;
    const struct {
        const char* name;
        std::string host;
        ServerReply reply;
        bool cached;
    } cases[] = {
        {"200", "", ServerReply::statusOnly(200), false},
        {"399", "", ServerReply::statusOnly(399), false},
        {"400", "", ServerReply::statusOnly(400), true},
        {"500", "", ServerReply::statusOnly(500), true},
        {"hang-up", "", ServerReply::dropped(), true},
        {"server down", "127.0.0.1:" + std::to_string(refusing.port()), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataHelper::setCachedLog(json::array());
        useLogServer(c.host.empty() ? "127.0.0.1:" + std::to_string(server.port()) : c.host);
        server.setReply("/report", c.reply);
        UserReport::postEvent("MapEntered");
        settle();
        const json list = cached();
        ASSERT_EQ(list.size(), c.cached ? 1u : 0u);
        if (c.cached) {
            EXPECT_EQ(list[0]["event"], "MapEntered");
            EXPECT_EQ(list[0]["uuid"], UserReport::uuid());
        }
    }
}

TEST_F(UserReportTest, CacheIsWrittenToTheSavedDataFile) {
    server.setReply("/report", ServerReply::statusOnly(500));
    UserReport::postEvent("MapEntered");
    settle();
    UserDefault::resetForTesting(dir.path());  // the file as the next run reads it
    ASSERT_EQ(cached().size(), 1u);
}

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

TEST_F(UserReportTest, WithoutALogServerReportsAreKept) {
    useLogServer("");
    UserReport::postEvent("GameStarted");
    UserReport::postCache();
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(cached().size(), 1u);
}

TEST_F(UserReportTest, BatchCarriesEveryCachedReportAndSuccessEmptiesTheCache) {
    cacheOffline(3);
    const json before = cached();
    ASSERT_EQ(before.size(), 3u);
    UserReport::postCache();
    EXPECT_TRUE(UserReport::isBatchInFlight());
    settle();
    const auto reports = received();
    ASSERT_EQ(reports.size(), 1u);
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

TEST_F(UserReportTest, BatchDoesNothingOfflineOrWithAnEmptyCache) {
    UserReport::postCache();
    cacheOffline(1);
    Common::setNetworkOverride(false);
    UserReport::postCache();
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(cached().size(), 1u);
}

// While a batch is on its way: no second batch, and reports cached meanwhile
// survive its success.
TEST_F(UserReportTest, OneBatchInFlightAndLaterReportsStay) {
    cacheOffline(2);
    server.setReply("/report", ServerReply::delayed(std::chrono::milliseconds(300),
                                                    ServerReply::statusOnly(200)));
    UserReport::postCache();
    ASSERT_TRUE(server.waitForRequestCount(1));
    UserReport::postCache();
    UserReport::postCache();
    Common::setNetworkOverride(false);
    UserReport::postEvent("MainGameEntered");  // cached while the batch flies
    Common::setNetworkOverride(true);
    settle();
    EXPECT_EQ(server.requestCount(), 1u);
    const json left = cached();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["event"], "MainGameEntered");

    // Settled: the next call sends again.
    server.setReply("/report", ServerReply::statusOnly(200));
    UserReport::postCache();
    settle();
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_TRUE(cached().empty());
}

TEST_F(UserReportTest, OneTimeEventIsSentOncePerInstall) {
    UserReport::postOneTimeEvent("DeviceActive");
    UserReport::postOneTimeEvent("DeviceActive");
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
    const std::string out = ::testing::internal::GetCapturedStdout();
    settle();
    EXPECT_NE(out.find("UserReport: {"), std::string::npos) << out;
    EXPECT_NE(out.find("\"event\":\"GameStarted\""), std::string::npos) << out;
}

}  // namespace
