#pragma once
// Shared pieces of the online services' tests: a Java side that records the
// bridge calls and answers them per method, and the set-up of the
// advertising tests (a real loopback strategy server named by the settings,
// saved data in a temporary directory, a clock the test sets, the network on).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/TempDir.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/CommonNet.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/UserDefault.h"
#include "online/RecordingBridge.h"
#include "platform/Director.h"
#include "platform/bridge/AndroidBridge.h"
#include "platform/http/HttpTestSupport.h"

namespace onlinetest {

// Pretends to run on Android with `bridge` as the Java side until restoreDesktop.
inline std::shared_ptr<RecordingBridge> installAndroid() {
    auto bridge = std::make_shared<RecordingBridge>();
    platform::setAndroidBridge(bridge);
    platform::setSimulatedAndroid(true);
    return bridge;
}

inline void restoreDesktop() {
    platform::setAndroidBridge(nullptr);
    platform::setSimulatedAndroid(false);
}

// The advertising modules against a real strategy server on the loopback.
class StrategyServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        server.setReply("/getadconf", testservers::ServerReply::json("{}"));
        UserDefault::resetForTesting(dir.path());
        useSettings(nlohmann::json::object());
        Common::setNetworkOverride(true);
        Common::resetADHeightForTesting();
        platform::HttpClient::getInstance().setLimits(httptest::shortLimits());
        scheduler().clear();
    }
    void TearDown() override {
        platform::HttpClient::purge();
        scheduler().clear();
        UserReport::resetForTesting();
        Common::setNetworkOverride(std::nullopt);
        Common::resetADHeightForTesting();
        restoreDesktop();
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
    }

    // The settings name the loopback strategy server; `extra` adds to them.
    // The reports start afresh on them.
    void useSettings(const nlohmann::json& extra) {
        nlohmann::json setup = {{"StracyServer", "127.0.0.1:" + std::to_string(server.port())},
                                {"LevelCount", 20}};
        if (extra.is_object()) {
            setup.update(extra);
        }
        GameSetup::resetForTesting(dir.write("setup.json", setup.dump()));
        UserReport::resetForTesting();
    }

    static platform::Scheduler& scheduler() {
        return platform::Director::getInstance().getScheduler();
    }
    // Until every request has had its reply delivered.
    static void settle() {
        EXPECT_TRUE(httptest::pumpUntil(platform::HttpClient::getInstance(), [] {
            return platform::HttpClient::getInstance().pendingCount() == 0;
        }));
    }

    TempDir dir;
    testservers::LoopbackHttpServer server;
    double now = 1'000'000;
};

}  // namespace onlinetest
