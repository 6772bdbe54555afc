// The spare advertising decisions: the request body it writes out itself,
// against a real loopback strategy server; its configuration kept apart from
// AdUtil's; and the advertising id with the one-time "DeviceActive" report.

#include "online/ad/PageAdUtil.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/services/ReportCache.h"
#include "engine/store/DataHelper.h"
#include "online/OnlineTestSupport.h"
#include "online/ad/AdUtil.h"

namespace {

using namespace onlinetest;
using nlohmann::json;
using testservers::ServerReply;

class PageAdUtilTest : public StrategyServerFixture {
protected:
    void SetUp() override {
        StrategyServerFixture::SetUp();
        // A log server where nothing answers, so the one-time report waits
        // in the cache where the tests count it.
        useSettings({{"LogServer", "127.0.0.1:9"}});
        PageAdUtil::resetForTesting();
        PageAdUtil::setClockForTesting([this] { return now; });
        AdUtil::resetForTesting();
    }
    void TearDown() override {
        PageAdUtil::resetForTesting();
        PageAdUtil::setClockForTesting({});
        AdUtil::resetForTesting();
        StrategyServerFixture::TearDown();
    }

    // The "DeviceActive" reports waiting for the log server.
    static int deviceActiveReports() {
        int n = 0;
        for (const json& r : ReportCache::reports()) {
            n += r.is_object() && r.value("event", "") == "DeviceActive";
        }
        return n;
    }
};

TEST_F(PageAdUtilTest, TheBodyIsRequestEqualsTheJsonTextAsItIs) {
    DataHelper::setLevelStar(1, 3);
    PageAdUtil::requestConfiguration();
    settle();
    auto request = server.waitForRequest("/getadconf");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    const std::string prefix = "request=";
    ASSERT_EQ(request->body.rfind(prefix, 0), 0u) << request->body;
    const json body = json::parse(request->body.substr(prefix.size()));
    EXPECT_EQ(body, (json{{"uuid", UserReport::uuid()},
                          {"appid", UserReport::appid()},
                          {"version", 0},
                          {"newuser", false}}));
    EXPECT_EQ(request->body, prefix + body.dump());  // written out, not url-encoded
    // A form reader on the server side reads the same object.
    EXPECT_EQ(json::parse(request->form.at("request")), body);
    // No header of its own beyond what any POST carries.
    EXPECT_FALSE(request->hasHeader("Expect"));
}

TEST_F(PageAdUtilTest, ItKeepsItsOwnConfigurationAndThrottle) {
    server.setReply("/getadconf", ServerReply::json(R"({"fullScreenInterval": 60})"));
    PageAdUtil::requestConfiguration();
    settle();
    EXPECT_EQ(PageAdUtil::state().fullScreenInterval, 60);
    EXPECT_EQ(AdUtil::state().fullScreenInterval, 25);  // the live decisions are untouched

    now += 30;
    PageAdUtil::requestConfiguration();  // held back by its own minute
    AdUtil::setClockForTesting([this] { return now; });
    AdUtil::requestConfiguration();  // AdUtil's own minute has not begun
    settle();
    AdUtil::setClockForTesting({});
    EXPECT_EQ(server.requestCount(), 2u);

    server.setReply("/getadconf", ServerReply::json(R"({"fullScreenInterval": 5})", 500));
    now += 31;
    PageAdUtil::requestConfiguration();
    settle();
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_EQ(PageAdUtil::state().fullScreenInterval, 60);  // a failed reply changes nothing
}

TEST_F(PageAdUtilTest, TheDesktopGetsTheFakeIdAfterATenthOfASecondAndReportsOnce) {
    PageAdUtil::init();
    EXPECT_FALSE(PageAdUtil::getGoogleAdId());
    scheduler().update(0.05);
    EXPECT_FALSE(PageAdUtil::getGoogleAdId());
    scheduler().update(0.06);
    ASSERT_TRUE(PageAdUtil::getGoogleAdId());
    EXPECT_EQ(*PageAdUtil::getGoogleAdId(), PageAdUtil::kFakeGoogleAdId);
    EXPECT_TRUE(std::regex_match(
        *PageAdUtil::getGoogleAdId(),
        std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(deviceActiveReports(), 1);  // offline: cached

    PageAdUtil::init();
    scheduler().update(0.2);
    EXPECT_EQ(deviceActiveReports(), 1);  // a one-time event
}

TEST_F(PageAdUtilTest, OnAndroidTheJavaSideIsAskedAndItsAnswerKept) {
    auto bridge = installAndroid();
    PageAdUtil::init();
    scheduler().update(0.2);
    ASSERT_EQ(bridge->to("getGoogleAdIdInfo").size(), 1u);
    EXPECT_EQ(bridge->to("getGoogleAdIdInfo")[0].signature, "()V");
    EXPECT_FALSE(PageAdUtil::getGoogleAdId());  // nothing fake on Android

    PageAdUtil::getGoogleAdIdCallback("aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee");
    EXPECT_EQ(PageAdUtil::getGoogleAdId(), "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee");
}

}  // namespace
