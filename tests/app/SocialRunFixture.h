#pragma once
// The whole game on the desktop with a social trial: a copied data root that
// brings its own "socialtest.json" and points "AppServer" at a loopback app
// server, the game started in this process as the binary does it.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DialogRunFixture.h"
#include "engine/services/Helper.h"
#include "online/social/Social.h"
#include "online/social/SocialTestConfig.h"
#include "online/social/SocialUserDefault.h"
#include "online/socialglue/SocialHelper.h"
#include "platform/crypto/Base64.h"
#include "platform/http/HttpClient.h"
#include "progression/map/LevelButton.h"
#include "servers/LoopbackAppServer.h"
#include "support/Pixels.h"

namespace socialrun {

namespace fs = std::filesystem;
using nlohmann::json;
using testservers::AppAnswer;

inline std::string pngBase64(int w, int h, support::Color4B colour, const fs::path& file) {
    EXPECT_TRUE(support::savePng(support::newSurface(w, h, colour).get(), file.string()));
    std::ifstream in(file, std::ios::binary);
    return platform::crypto::base64Encode(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

class SocialRun : public dialogrun::DialogRun {
protected:
    void SetUp() override {
        DialogRun::SetUp();
        ASSERT_TRUE(server.isRunning());
        seed();
        root = trialRoot();
    }

    // Fay stands at level 3, Finn at level 5; two lives wait for the player.
    virtual void seed() {
        server.setScore("f1", 3, 900);
        server.setScore("f2", 5, 400);
        for (const char* from : {"f1", "f2"}) {
            server.addMail("p1", {{"from", from},
                                  {"title", "New life received!"},
                                  {"message", "a life"},
                                  {"type", 1}});
        }
    }

    void TearDown() override {
        quit();
        DialogRun::TearDown();
    }

    // The built data root, its settings pointing at the loopback app server,
    // with a "socialtest.json" of its own.
    fs::path trialRoot() {
        const fs::path r = dir / "res";
        fs::create_directories(r);
        for (const auto& e : fs::directory_iterator(HEXPOP_DATA_ROOT)) {
            if (e.path().filename() != "setup.json") {
                fs::create_directory_symlink(e.path(), r / e.path().filename());
            }
        }
        json setup;
        std::ifstream(fs::path(HEXPOP_DATA_ROOT) / "setup.json") >> setup;
        setup["AppServer"] = server.host();
        setup["LogServer"] = "";
        std::ofstream(r / "setup.json") << setup.dump(2);
        std::ofstream(r / SocialTestConfig::kFileName) << testFile().dump(2);
        return r;
    }

    // The player "p1" with the friends "f1" and "f2"; pictures of "p1" and "f1".
    virtual json testFile() {
        return {
            {"NetworkConnect", true},
            {"LoginSuccess", true},
            {"FacebookPlayerInfo", {{"sid", "p1"}, {"name", "Pat Player"}}},
            {"FriendsInfo",
             json::array({{{"sid", "f1"}, {"name", "Fay"}}, {{"sid", "f2"}, {"name", "Finn"}}})},
            {"UserIconData",
             json::array({{{"sid", "p1"},
                           {"facebookicon", pngBase64(64, 64, support::kRed, dir / "p1.png")}},
                          {{"sid", "f1"},
                           {"facebookicon", pngBase64(64, 64, support::kBlue, dir / "f1.png")}}})}};
    }

    // Starts the game as the binary does, up to the start screen, with the
    // social store and the trial's test file read afresh.
    void launch() {
        DesktopOptions o = runOptions(root);
        o.online = true;
        SocialUserDefault::resetForTesting(o.writableDir + "/");
        SocialTestConfig::resetForTesting();
        Social::resetForTesting();
        SocialHelper::resetForTesting();
        ASSERT_TRUE(gameprocess::start(o));
        ASSERT_TRUE(runUntil([] { return StartScene::getInstance() != nullptr; }, 5));
        seconds(0.5);
    }

    // What leaving the game does (the saved data is flushed), then everything
    // the process would lose.
    void quit() {
        if (!platform::Director::hasInstance()) {
            return;
        }
        DataHelper::flush();
        gameprocess::stop();
    }

    // Frames a little real time apart, so that the server's replies arrive.
    static bool untilAnswered(const std::function<bool()>& done, double limit = 10) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(int(limit * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            platform::Director::getInstance().runFrame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool settled() const { return platform::HttpClient::getInstance().pendingCount() == 0; }
    bool received(size_t count) const { return server.requests().size() >= count && settled(); }

    // The "levelinfos" of every level-score upload so far.
    std::vector<json> uploads() const {
        std::vector<json> out;
        for (const auto& r : server.requests()) {
            if (r.path == "putlevelscore") {
                out.push_back(r.request["levelinfos"]);
            }
        }
        return out;
    }

    void screenshot(const std::string& name) {
        seconds(1.0 / 60);
        platform::Director::getInstance().getRenderer().saveScreenshot((dir / name).string());
    }

    testservers::LoopbackAppServer server;
    fs::path root;
};

}  // namespace socialrun
