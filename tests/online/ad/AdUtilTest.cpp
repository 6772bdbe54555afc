// Advertising decisions: the configuration request to a real loopback
// strategy server, its reply handling and throttle, and the decisions, seen
// through a fake Java side.

#include "online/ad/AdUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DeviceScreen.h"
#include "engine/store/DataHelper.h"
#include "online/OnlineTestSupport.h"

namespace {

using namespace onlinetest;
using nlohmann::json;
using testservers::ServerReply;

// Drives AdUtil with a clock the tests move by hand and a scheduler they step by hand, so waits of
// seconds or minutes cost no real time. Configuration comes in either as a loopback reply, through
// requestConfiguration and settle, or directly through applyConfiguration; the tests then read
// state() or watch the decisions it leads to. After installAndroid those decisions appear as
// recorded bridge calls, on the desktop as log lines. Full-screen and exit advertisements need a
// scheduler update before they appear, while banner calls arrive at once. AdUtil keeps its
// configuration and timers between calls, so the fixture resets them around each test.
constexpr const char* kAppActivity = "dur/adiduv/tarvel/MainActivity";

class AdUtilTest : public StrategyServerFixture {
protected:
    void SetUp() override {
        StrategyServerFixture::SetUp();
        AdUtil::resetForTesting();
        // The lambda reads the fixture's `now` through `this`, so moving `now` moves AdUtil's
        // time. TearDown has to take the clock out again before the fixture is destroyed, or
        // AdUtil would keep a dangling pointer.
        AdUtil::setClockForTesting([this] { return now; });
    }
    void TearDown() override {
        AdUtil::resetForTesting();
        AdUtil::setClockForTesting({});
        StrategyServerFixture::TearDown();
    }

    // The configuration as a reply to one request.
    void replyWith(ServerReply reply) {
        server.setReply("/getadconf", std::move(reply));
        // Without this step a second call in the same test would be throttled: nothing would be
        // sent, settle would return at once, and a check for "nothing changed" would pass without
        // a reply having been read.
        now += 100;  // past the throttle
        AdUtil::requestConfiguration();
        settle();
    }
};

TEST_F(AdUtilTest, RequestIsAFormWithTheReportIdentity) {
    AdUtil::requestConfiguration();
    settle();
    auto request = server.waitForRequest("/getadconf");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    ASSERT_EQ(request->form.count("request"), 1u);
    const json body = json::parse(request->form.at("request"));
    EXPECT_EQ(body["uuid"], UserReport::uuid());
    EXPECT_EQ(body["uuid"].get<std::string>().size(), 32u);
    EXPECT_EQ(body["appid"], UserReport::appid());
    EXPECT_EQ(body["version"], 0);
    EXPECT_EQ(body["newuser"], true);

    // Two stars on level 1 end the "newuser" state. The old request is cleared so that
    // waitForRequest can only return the new one, and 61 seconds take the clock past the throttle.
    DataHelper::setLevelStar(1, 2);
    server.clearRequests();
    now += 61;
    AdUtil::requestConfiguration();
    settle();
    request = server.waitForRequest("/getadconf");
    ASSERT_TRUE(request);
    EXPECT_EQ(json::parse(request->form.at("request"))["newuser"], false);
}

TEST_F(AdUtilTest, AtMostOneRequestAMinute) {
    server.setReply("/getadconf", ServerReply::statusOnly(500));  // failures count too
    const double start = now;
    // The minute runs from the last request sent, not from the last attempt: 70 goes out although
    // 59.9 was refused just before, and 100 and 129.9 are then only 30 and 59.9 seconds after it.
    // No reply is awaited inside the loop, so sending alone starts the minute.
    for (double t : {0.0, 30.0, 59.9, 70.0, 100.0, 129.9}) {
        now = start + t;
        AdUtil::requestConfiguration();
    }
    settle();
    EXPECT_EQ(server.requestCount(), 2u);  // at 0 and 70
    // 130 - 70 is exactly 60, so the limit itself already lets a request through.
    now = start + 130;                     // a full minute after the last
    AdUtil::requestConfiguration();
    settle();
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(AdUtilTest, OfflineSendsNothingAndDoesNotHoldTheNextBack) {
    Common::setNetworkOverride(false);
    AdUtil::requestConfiguration();
    Common::setNetworkOverride(true);
    // The clock has not moved since the offline attempt, so this one is sent only if that attempt
    // left the throttle untouched.
    AdUtil::requestConfiguration();
    settle();
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(AdUtilTest, ReplyReplacesOnlyTheKeysItHolds) {
    replyWith(ServerReply::json(R"({"fullScreenInterval": 60})"));
    AdUtil::State expected;
    expected.fullScreenInterval = 60;
    // Held by reference across both replies: the checks after the second one rely on AdUtil
    // updating this same object.
    const auto& s = AdUtil::state();
    EXPECT_EQ(s.fullScreenInterval, 60);
    EXPECT_EQ(s.fullScreenShow, expected.fullScreenShow);
    EXPECT_EQ(s.fullScreenShowWhenFirstEnter, expected.fullScreenShowWhenFirstEnter);
    EXPECT_EQ(s.fullScreenShowAtLevel, expected.fullScreenShowAtLevel);
    EXPECT_EQ(s.bannerShow, expected.bannerShow);
    EXPECT_EQ(s.bannerShowAtLevel, expected.bannerShowAtLevel);
    EXPECT_EQ(s.exitAdShow, expected.exitAdShow);

    replyWith(ServerReply::json(R"({"fullScreenShow": false, "fullScreenShowWhenFirstEnter": false,
        "fullScreenShowAtLevel": 5, "bannerShow": false, "bannerShowAtLevel": 7,
        "exitAdShow": false})"));
    EXPECT_FALSE(s.fullScreenShow);
    EXPECT_FALSE(s.fullScreenShowWhenFirstEnter);
    EXPECT_EQ(s.fullScreenShowAtLevel, 5);
    // The second reply has no interval, so the 60 from the first stays; replies add up and do not
    // start again from the defaults.
    EXPECT_EQ(s.fullScreenInterval, 60);
    EXPECT_FALSE(s.bannerShow);
    EXPECT_EQ(s.bannerShowAtLevel, 7);
    EXPECT_FALSE(s.exitAdShow);
}

// Replies that must leave the configuration as it was.
TEST_F(AdUtilTest, UnusableRepliesChangeNothing) {
    // Both values differ from the defaults of 25 and true, so a reply applied by mistake would
    // show. Even a complete body is refused under status 201.
    const std::string valid = R"({"fullScreenInterval": 5, "exitAdShow": false})";
    ServerReply cut = ServerReply::json(valid);
    cut.truncateAfter = 12;
    const struct {
        const char* name;
        ServerReply reply;
    } cases[] = {
        {"status 500", ServerReply::json(valid, 500)},
        {"status 201", ServerReply::json(valid, 201)},
        {"cut short", cut},
        {"hang-up", ServerReply::dropped()},
        {"not JSON", ServerReply::text("<html>busy</html>")},
        {"a list", ServerReply::json(R"([{"fullScreenInterval": 5}])")},
        {"a text", ServerReply::json(R"("fullScreenInterval")")},
        {"a number", ServerReply::json("5")},
        {"empty", ServerReply::text("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replyWith(c.reply);
        EXPECT_EQ(AdUtil::state().fullScreenInterval, 25);
        EXPECT_TRUE(AdUtil::state().exitAdShow);
    }
}

TEST_F(AdUtilTest, OnlyAnObjectIsAConfiguration) {
    // The first five parse as JSON but are not objects; "{" and the empty text do not parse at
    // all. Both kinds give false and a log line.
    for (const char* body : {"[1, 2]", "\"text\"", "5", "null", "true", "{", ""}) {
        SCOPED_TRACE(body);
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(AdUtil::applyConfiguration(body));
        // The capture ends within each pass because GoogleTest allows only one stdout capture at a
        // time.
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("AdUtil: ignoring"), std::string::npos);
    }
    // An object without keys is still a valid configuration; it just changes nothing.
    EXPECT_TRUE(AdUtil::applyConfiguration("{}"));
}

TEST_F(AdUtilTest, ValuesOfTheWrongTypeAreSkippedWithALogLine) {
    ::testing::internal::CaptureStdout();
    // The result is true although six of the seven values are skipped: it tells that the text was
    // an object, not that each value was taken. There is no conversion, so 0 is not false and 2.5
    // is not rounded to a level.
    EXPECT_TRUE(AdUtil::applyConfiguration(
        R"({"fullScreenShow": "false", "bannerShow": 0, "fullScreenShowAtLevel": "3",
            "bannerShowAtLevel": 2.5, "fullScreenInterval": true, "exitAdShow": null,
            "fullScreenShowWhenFirstEnter": false})"));
    const std::string out = ::testing::internal::GetCapturedStdout();
    const auto& s = AdUtil::state();
    EXPECT_TRUE(s.fullScreenShow);
    EXPECT_TRUE(s.bannerShow);
    EXPECT_EQ(s.fullScreenShowAtLevel, 1);
    EXPECT_EQ(s.bannerShowAtLevel, 1);
    EXPECT_EQ(s.fullScreenInterval, 25);
    EXPECT_TRUE(s.exitAdShow);
    EXPECT_FALSE(s.fullScreenShowWhenFirstEnter);  // the one value of the right type
    for (const char* key : {"fullScreenShow", "bannerShow", "fullScreenShowAtLevel",
                            "bannerShowAtLevel", "fullScreenInterval", "exitAdShow"}) {
        EXPECT_NE(out.find(std::string("AdUtil: ignoring ") + key), std::string::npos) << key;
    }
}

// With the default interval of 25 the wait must be exceeded, not just reached: MapScene is refused
// at 25 and shown at 26. The refusals at 20 and 25 do not restart the wait, which counts from the
// last showing: 40 - 26 = 14 is too soon, 51.5 - 26 = 25.5 is enough. OtherScene shows at 20
// because it has its own timer.
TEST_F(AdUtilTest, FullScreenWaitsForTheIntervalPerScene) {
    auto fake = installAndroid();
    const double start = now;
    const struct {
        double at;
        const char* scene;
        bool shows;
    } steps[] = {
        {0, "MapScene", true},    {20, "MapScene", false}, {25, "MapScene", false},
        {20, "OtherScene", true}, {26, "MapScene", true},  {40, "MapScene", false},
        {51.5, "MapScene", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        fake->calls.clear();
        now = start + step.at;
        AdUtil::showFullScreenAD(step.scene);
        EXPECT_TRUE(fake->calls.empty());  // shown a moment later
        scheduler().update(0.02);
        if (step.shows) {
            ASSERT_EQ(fake->calls.size(), 1u);
            EXPECT_EQ(fake->calls[0].method, "showTextInterstitialAD");
            EXPECT_EQ(fake->calls[0].args, platform::BridgeArgs{step.scene});
        } else {
            EXPECT_TRUE(fake->calls.empty());
        }
    }
}

TEST_F(AdUtilTest, FullScreenWaitsForItsGateLevelAndItsSwitch) {
    auto fake = installAndroid();
    ASSERT_TRUE(AdUtil::applyConfiguration(R"({"fullScreenShowAtLevel": 5})"));
    AdUtil::showFullScreenAD("MapScene");
    scheduler().update(0.02);
    EXPECT_TRUE(fake->calls.empty());
    // Zero stars are enough to open the gate. The clock stands still between the two tries, so the
    // one refused by the gate must not have started the interval.
    DataHelper::setLevelStar(5, 0);  // unlocked
    AdUtil::showFullScreenAD("MapScene");
    scheduler().update(0.02);
    EXPECT_EQ(fake->methods(kAppActivity), std::vector<std::string>{"showTextInterstitialAD"});

    fake->calls.clear();
    ASSERT_TRUE(AdUtil::applyConfiguration(R"({"fullScreenShow": false})"));
    // Far past the interval, so only the switch can hold the advertisement back.
    now += 1000;
    AdUtil::showFullScreenAD("MapScene");
    scheduler().update(0.02);
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(AdUtilTest, DesktopDecisionsOnlyLog) {
    ::testing::internal::CaptureStdout();
    AdUtil::showFullScreenAD("MapScene");
    scheduler().update(0.02);
    AdUtil::showBannerAD(true);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("AdUtil: full-screen advertisement for MapScene"), std::string::npos);
    EXPECT_NE(out.find("AdUtil: banner shown"), std::string::npos);
}

// Hiding is also a bridge call: each case expects exactly one, whose argument is true only when
// showing is asked for, the switch is on and the gate level is unlocked.
TEST_F(AdUtilTest, BannerFollowsItsSwitchAndGateLevel) {
    auto fake = installAndroid();
    const struct {
        const char* config;
        bool unlockLevel3;
        bool show;
        bool shown;
    } cases[] = {
        {"{}", false, true, true},
        {"{}", false, false, false},
        {R"({"bannerShow": false})", false, true, false},
        {R"({"bannerShowAtLevel": 3})", false, true, false},
        {R"({"bannerShowAtLevel": 3})", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.config) + (c.show ? " show" : " hide"));
        // Puts the defaults back, since a configuration replaces only the keys it holds and
        // "bannerShow": false would otherwise carry over into the next case.
        AdUtil::resetForTesting();
        ASSERT_TRUE(AdUtil::applyConfiguration(c.config));
        // Stars are saved data and survive the reset above, so each case sets level 3 itself: -1
        // leaves it locked, 0 unlocks it.
        DataHelper::setLevelStar(3, c.unlockLevel3 ? 0 : -1);
        fake->calls.clear();
        AdUtil::showBannerAD(c.show);
        ASSERT_EQ(fake->calls.size(), 1u);
        EXPECT_EQ(fake->calls[0].method, "showBannerAd");
        EXPECT_EQ(fake->calls[0].args, platform::BridgeArgs{c.shown});
    }
}

TEST_F(AdUtilTest, BannerHeightIsZeroWhenNoBannerShows) {
    DeviceScreen::width = 1080;
    EXPECT_DOUBLE_EQ(AdUtil::getADHeight(), 135);
    ASSERT_TRUE(AdUtil::applyConfiguration(R"({"bannerShowAtLevel": 4})"));
    EXPECT_DOUBLE_EQ(AdUtil::getADHeight(), 0);
    // Unlocking level 4 brings the height back with no new configuration, so the gate is checked
    // on each call. The switch then gives 0 even with the gate open.
    DataHelper::setLevelStar(4, 1);
    EXPECT_DOUBLE_EQ(AdUtil::getADHeight(), 135);
    ASSERT_TRUE(AdUtil::applyConfiguration(R"({"bannerShow": false})"));
    EXPECT_DOUBLE_EQ(AdUtil::getADHeight(), 0);
}

TEST_F(AdUtilTest, ExitAdSkipsIntervalAndLevelButNotItsSwitch) {
    auto fake = installAndroid();
    ASSERT_TRUE(AdUtil::applyConfiguration(R"({"fullScreenShowAtLevel": 9})"));
    // Level 9 is locked and both calls fall on the same clock time, so the gate or the interval
    // would have stopped at least one. Both wait for the same update and neither replaces the
    // other.
    AdUtil::showExitAd();
    AdUtil::showExitAd();
    scheduler().update(0.02);
    ASSERT_EQ(fake->calls.size(), 2u);
    EXPECT_EQ(fake->calls[0].method, "showTextInterstitialAD");
    EXPECT_EQ(fake->calls[0].args, platform::BridgeArgs{"StartScene"});

    fake->calls.clear();
    ASSERT_TRUE(AdUtil::applyConfiguration(R"({"exitAdShow": false})"));
    AdUtil::showExitAd();
    scheduler().update(0.02);
    EXPECT_TRUE(fake->calls.empty());
}

TEST_F(AdUtilTest, MissingServerSettingSendsNothing) {
    // Written directly because useSettings would put the server's address back in. With nothing
    // pending, settle returns at once.
    GameSetup::resetForTesting(dir.write("setup.json", "{}"));
    AdUtil::requestConfiguration();
    settle();
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
