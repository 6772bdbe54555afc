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
#include "platform/Director.h"
#include "platform/bridge/AndroidBridge.h"
#include "platform/http/HttpTestSupport.h"
#include "support/DeviceFiles.h"

namespace onlinetest {

// Records every call of the Java side; a method with an answer succeeds with
// it, any other succeeds with no result unless `failUnanswered`.
class RecordingBridge : public platform::AndroidBridge {
public:
    struct Call {
        std::string classPath, method;
        platform::BridgeArgs args;
        std::string signature;
    };
    platform::BridgeResult callStaticMethod(const std::string& classPath, const std::string& method,
                                            const platform::BridgeArgs& args,
                                            const std::string& signature) override {
        // The engine's own file calls are answered as a device does.
        if (auto files = support::deviceFileCall(method, args)) {
            return *files;
        }
        calls.push_back({classPath, method, args, signature});
        auto it = answers.find(method);
        if (it != answers.end()) {
            return {true, it->second};
        }
        return {!failUnanswered, nullptr};
    }
    // The calls made to one class, or to one method.
    std::vector<Call> to(const std::string& classOrMethod) const {
        std::vector<Call> out;
        for (const auto& c : calls) {
            if (c.classPath == classOrMethod || c.method == classOrMethod) {
                out.push_back(c);
            }
        }
        return out;
    }
    std::vector<std::string> methods(const std::string& classPath) const {
        std::vector<std::string> names;
        for (const auto& c : to(classPath)) {
            names.push_back(c.method);
        }
        return names;
    }

    std::vector<Call> calls;
    std::map<std::string, nlohmann::json> answers;
    bool failUnanswered = false;
};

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
        nlohmann::json setup = {{"StracyServer", "127.0.0.1:" + std::to_string(server.port())},
                                {"LevelCount", 20}};
        GameSetup::resetForTesting(dir.write("setup.json", setup.dump()));
        UserDefault::resetForTesting(dir.path());
        UserReport::resetForTesting();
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
