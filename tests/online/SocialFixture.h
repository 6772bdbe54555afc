#pragma once
// The social side as the game wires it (Composition::wire), on a headless
// director whose frames deliver HTTP completions, against a loopback app
// server. Saved data, the social store, "setup.json" (with "AppServer" on the
// loopback server) and "socialtest.json" live in a temporary directory; a
// test may change the test file before its first social call
// (writeTestFile). The default file logs a player with two friends and two
// pictures in at once.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Composition.h"
#include "engine/core/CommonNet.h"
#include "engine/core/EventCenter.h"
#include "engine/services/GameSetup.h"
#include "engine/services/UserReport.h"
#include "engine/store/UserDefault.h"
#include "level/LevelSeams.h"
#include "online/RecordingBridge.h"
#include "online/social/Social.h"
#include "online/social/SocialTestConfig.h"
#include "online/social/SocialUserDefault.h"
#include "online/socialglue/SocialHelper.h"
#include "platform/Director.h"
#include "platform/bridge/AndroidBridge.h"
#include "platform/crypto/Base64.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpFrameHook.h"
#include "platform/http/HttpTestSupport.h"
#include "servers/LoopbackAppServer.h"
#include "support/CapturedLog.h"
#include "support/HeadlessDirector.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace socialtest {

using nlohmann::json;

// A w x h picture of one colour as the Base64 text of a PNG file.
inline std::string pngBase64(int w, int h, support::Color4B colour) {
    TempDir dir;
    const std::string file = dir.file("picture.png");
    EXPECT_TRUE(support::savePng(support::newSurface(w, h, colour).get(), file));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::crypto::base64Encode(bytes);
}

inline json picture(const std::string& sid, const std::string& base64) {
    return {{"sid", sid}, {"facebookicon", base64}};
}

// The player "p1" (Pat Player) with the friends "f1" and "f2".
inline json defaultTestFile() {
    return {{"NetworkConnect", true},
            {"LoginSuccess", true},
            {"FacebookPlayerInfo", {{"sid", "p1"}, {"name", "Pat Player"}}},
            {"FriendsInfo",
             json::array({{{"sid", "f1"}, {"name", "Fay"}}, {{"sid", "f2"}, {"name", "Finn"}}})},
            {"UserIconData", json::array({picture("p1", pngBase64(8, 8, support::kRed)),
                                          picture("f1", pngBase64(8, 8, support::kBlue))})}};
}

using RecordingBridge = onlinetest::RecordingBridge;

class SocialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        ASSERT_TRUE(support::startHeadlessDirector(64, 64));
        platform::installHttpFrameHook();
        EventCenter::init();
        support::captureLog(logs);
        GameSetup::resetForTesting(dir.write(
            "setup.json", json({{"AppServer", server.host()}, {"LevelCount", 22}}).dump()));
        UserDefault::resetForTesting(dir.path());
        SocialUserDefault::resetForTesting(dir.path());
        UserReport::resetForTesting();
        Social::resetForTesting();
        SocialHelper::resetForTesting();
        writeTestFile(defaultTestFile());
        // Reports stay in the saved data; the social side asks the test file.
        Common::setNetworkOverride(false);
        platform::HttpClient::getInstance().setLimits(httptest::shortLimits());
        Composition::wire();
    }

    void TearDown() override {
        platform::HttpClient::purge();
        Social::resetForTesting();
        SocialHelper::resetForTesting();
        SocialTestConfig::resetForTesting();
        SocialUserDefault::resetForTesting();
        UserDefault::resetForTesting();
        UserReport::resetForTesting();
        GameSetup::resetForTesting();
        LevelSeams::setHooks({});
        Common::setNetworkOverride(std::nullopt);
        platform::setAndroidBridge(nullptr);
        platform::setSimulatedAndroid(false);
        platform::Director::purge();
        support::releaseLog(logs);
    }

    void writeTestFile(const json& content) {
        SocialTestConfig::resetForTesting(dir.write("socialtest.json", content.dump()));
    }

    std::shared_ptr<RecordingBridge> pretendAndroid() {
        auto bridge = std::make_shared<RecordingBridge>();
        platform::setAndroidBridge(bridge);
        platform::setSimulatedAndroid(true);
        Common::setNetworkOverride(true);
        return bridge;
    }

    // Frames of 1/60 s, a little real time apart so replies can arrive,
    // until `done` holds; false after `limit`.
    static bool frameUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            support::runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames until every request sent has been answered.
    static bool settle() {
        return frameUntil([] { return platform::HttpClient::getInstance().pendingCount() == 0; });
    }
    // Runs frames for `seconds` of game time.
    static void seconds(double s) { support::runFrames(static_cast<int>(s * 60 + 0.5)); }

    // What `f` printed (the plain log lines).
    template <class F>
    std::string printedBy(F&& f) {
        // The lines `f` logs, one a line; the fixture's log takes over again.
        std::vector<std::string> lines;
        support::captureLog(lines);
        f();
        support::captureLog(logs);
        logs.insert(logs.end(), lines.begin(), lines.end());
        std::string out;
        for (const auto& line : lines) {
            out += line + "\n";
        }
        return out;
    }

    // Declared first, so it outlives the client's requests.
    testservers::LoopbackAppServer server;
    TempDir dir;
    std::vector<std::string> logs;
};

}  // namespace socialtest
