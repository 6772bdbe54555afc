#pragma once
// The online screens as the game wires them, on the world map (the map
// tests' set-up) with the start layer made (it holds the failure dialog and
// the busy indicator), against a loopback app server named by the settings.
// The social store and "socialtest.json" live in the test's directory; the
// default test file logs in the player "p1" (Pat Player) with the friends
// "f1" (Fay Summerfield) and "f2" (Finn), and pictures for "p1" and "f1". The clock of
// the lives given is the test's `clock`.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/CommonNet.h"
#include "engine/services/UserReport.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "online/OnlineTestSupport.h"
#include "online/SocialFixture.h"
#include "online/screens/MailDialog.h"
#include "online/screens/RankDialog.h"
#include "online/screens/SendLifeCount.h"
#include "online/screens/SendLifeDialog.h"
#include "online/social/Social.h"
#include "online/social/SocialCallback.h"
#include "online/social/SocialTestConfig.h"
#include "online/social/SocialUserDefault.h"
#include "online/socialglue/SocialHelper.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpFrameHook.h"
#include "platform/http/HttpTestSupport.h"
#include "progression/MapSceneFixture.h"
#include "progression/start/StartScene.h"
#include "servers/LoopbackAppServer.h"
#include "support/TempDir.h"

namespace screenstest {

using nlohmann::json;

// The social trial's file with the first friend's full name.
inline json defaultTestFile() {
    json file = socialtest::defaultTestFile();
    file["FriendsInfo"][0]["name"] = "Fay Summerfield";
    return file;
}

class ScreensFixture : public maptest::MapSceneFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        MapSceneFixture::SetUp();
        platform::installHttpFrameHook();
        platform::HttpClient::getInstance().setLimits(httptest::shortLimits());
        SocialUserDefault::resetForTesting(dir.path() + "/");
        UserReport::resetForTesting();
        Social::resetForTesting();
        SocialHelper::resetForTesting();
        writeTestFile(defaultTestFile());
        Common::setNetworkOverride(false);
        SendLifeCount::setClock([this] { return clock; });
        StartScene::create();
    }

    void TearDown() override {
        platform::HttpClient::purge();
        StartScene::purge();
        Social::resetForTesting();
        SocialHelper::resetForTesting();
        SocialTestConfig::resetForTesting();
        SocialUserDefault::resetForTesting();
        UserReport::resetForTesting();
        SendLifeCount::setClock({});
        Common::setNetworkOverride(std::nullopt);
        onlinetest::restoreDesktop();
        MapSceneFixture::TearDown();
    }

    json settings() const override {
        json s = MapSceneFixture::settings();
        s["AppServer"] = server.host();
        return s;
    }

    void writeTestFile(const json& content) {
        SocialTestConfig::resetForTesting(dir.write("socialtest.json", content.dump()));
    }

    // Until every request sent has been answered.
    static void settle() {
        EXPECT_TRUE(httptest::pumpUntil(platform::HttpClient::getInstance(), [] {
            return platform::HttpClient::getInstance().pendingCount() == 0;
        }));
    }

    // The simulated log-in with the start screen's handlers, its chain of
    // requests answered, then a few frames for the pictures.
    void logIn() {
        StartScene::getInstance()->Login();
        settle();
        frames(3);
        settle();
        ASSERT_TRUE(Social::isFacebookLogin());
    }

    // The map in front, its dialogs' move-in over.
    MapScene::Ptr enterMapAndSettle() {
        auto map = enterMap();
        settle();
        frames(2);
        return map;
    }

    // Shows one of the map's list dialogs as its button does, until it has moved in.
    template <class D>
    std::shared_ptr<D> open(MapListDialog::Ptr MapScene::*which, void (MapScene::*show)()) {
        auto map = MapScene::getInstance();
        ((*map).*show)();
        frames(40);
        return std::dynamic_pointer_cast<D>((*map).*which);
    }

    std::shared_ptr<MailDialog> openMail() {
        return open<MailDialog>(&MapScene::mailDialog, &MapScene::showMailDialog);
    }
    std::shared_ptr<SendLifeDialog> openSendLife() {
        return open<SendLifeDialog>(&MapScene::sendLifeDialog, &MapScene::showSendLifeDialog);
    }

    // The Java side for the life requests, which only Android sends.
    std::shared_ptr<onlinetest::RecordingBridge> pretendAndroid() {
        Common::setNetworkOverride(true);
        return onlinetest::installAndroid();
    }

    // The requests of one path, in order.
    std::vector<testservers::AppRequest> requests(const std::string& path) const {
        std::vector<testservers::AppRequest> out;
        for (const auto& r : server.requests()) {
            if (r.path == path) {
                out.push_back(r);
            }
        }
        return out;
    }

    static std::string text(const platform::Node::Ptr& node) {
        auto* label = StrokeTTFFont::from(node);
        return label ? label->getString() : "(no label)";
    }

    // A drag from `from` by `dy` in steps, as a finger gives it.
    static void drag(platform::Vec2 from, double dy, int steps = 6) {
        auto& touches = platform::Director::getInstance().getTouchDispatcher();
        touches.dispatch(platform::TouchPhase::Began, from);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            touches.dispatch(platform::TouchPhase::Moved,
                             platform::Vec2(from.x, from.y + dy * i / steps));
            frames(1);
        }
        touches.dispatch(platform::TouchPhase::Ended, platform::Vec2(from.x, from.y + dy));
        frames(1);
    }

    // Declared before the directory, so it outlives the client's requests.
    testservers::LoopbackAppServer server;
    double clock = 1.7e9;
};

}  // namespace screenstest
