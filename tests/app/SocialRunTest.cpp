// The whole game on the desktop with a social trial: a copied data root that
// brings its own "socialtest.json" and points "AppServer" at a loopback app
// server. Connect logs the player in, the map shows the fetched mail and
// keeps the friends' best levels, a win puts the better score, and a restart
// keeps the player logged in and sends again what the server refused.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DialogRunFixture.h"
#include "engine/services/Helper.h"
#include "level/TouchReplay.h"
#include "online/screens/SocialIcon.h"
#include "online/social/Social.h"
#include "online/social/SocialTestConfig.h"
#include "online/social/SocialUserDefault.h"
#include "online/socialglue/SocialHelper.h"
#include "platform/crypto/Base64.h"
#include "platform/http/HttpClient.h"
#include "progression/map/LevelButton.h"
#include "servers/LoopbackAppServer.h"
#include "support/Pixels.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testservers::AppAnswer;

std::string pngBase64(int w, int h, support::Color4B colour, const fs::path& file) {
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
        // Fay stands at level 3, Finn at level 5; two lives wait for the player.
        server.setScore("f1", 3, 900);
        server.setScore("f2", 5, 400);
        for (const char* from : {"f1", "f2"}) {
            server.addMail("p1", {{"from", from},
                                  {"title", "New life received!"},
                                  {"message", "a life"},
                                  {"type", 1}});
        }
        root = trialRoot();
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
        const json test = {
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
        std::ofstream(r / SocialTestConfig::kFileName) << test.dump(2);
        return r;
    }

    // Starts the game as the binary does, up to the start screen.
    void launch() {
        DesktopOptions o = runOptions(root);
        o.online = true;
        GameSetup::resetForTesting();
        UserDefault::resetForTesting(o.writableDir + "/");
        SocialUserDefault::resetForTesting(o.writableDir + "/");
        SocialTestConfig::resetForTesting();
        Social::resetForTesting();
        SocialHelper::resetForTesting();
        UserReport::resetForTesting();
        LevelConfigUtil::reset();
        ASSERT_TRUE(Startup::start(o));
        ASSERT_TRUE(runUntil([] { return StartScene::getInstance() != nullptr; }, 5));
        seconds(0.5);
    }

    // What leaving the game does, then everything the process would lose.
    void quit() {
        if (!platform::Director::hasInstance()) {
            return;
        }
        DataHelper::flush();
        platform::HttpClient::purge();
        GameScene::purge();
        MapScene::purge();
        LoadingScene::purge();
        StartScene::purge();
        ShieldLayer::purge();
        LevelButton::purge();
        platform::Director::purge();
        platform::FileUtils::getInstance().resetSearchPaths();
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

TEST_F(SocialRun, ConnectLogsInAndTheMapShowsTheMailAndKeepsTheFriendsLevels) {
    launch();
    ASSERT_TRUE(waitFor("ConnectButton"));
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("DisConnectButton")));
    tap("ConnectButton");
    // Scores put, friends put, then the friends' levels and the mail.
    ASSERT_TRUE(untilAnswered([&] { return received(4); }));
    EXPECT_TRUE(Social::isFacebookLogin());
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("DisConnectButton")));
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("ConnectButton")));
    screenshot("start-logged-in.png");

    tap("StartScenePlayButton");
    ASSERT_TRUE(runUntil(
        [] { return MapScene::getInstance() && MapScene::getInstance()->isRunning(); }, 10));
    // The map's entry fetches the mail once more.
    ASSERT_TRUE(untilAnswered([&] { return received(5); }));
    seconds(0.5);
    EXPECT_EQ(text("MailCountLabel"), "2");
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("SendLifeButton")));
    const json atThree = SocialHelper::GetFriendsByLevel(3);
    ASSERT_EQ(atThree.size(), 1u);
    EXPECT_EQ(atThree[0]["sid"], "f1");
    EXPECT_EQ(SocialHelper::GetFriendsByLevel(5).size(), 1u);
    // The player's own picture sits in the frame on the highlighted button.
    auto self = std::dynamic_pointer_cast<SocialIcon>(LevelButton::selfSocialIcon());
    ASSERT_NE(self, nullptr);
    EXPECT_TRUE(self->picture()->isVisible());
    EXPECT_EQ(self->picture()->getTexture(), SocialHelper::GetSocialIconTexture("p1"));
    screenshot("map-logged-in.png");
}

TEST_F(SocialRun, ARestartKeepsTheLogInAndSendsTheRefusedScoreAgain) {
    launch();
    ASSERT_TRUE(waitFor("ConnectButton"));
    tap("ConnectButton");
    ASSERT_TRUE(untilAnswered([&] { return received(4); }));

    // Level 1 won while the server refuses scores.
    server.setAnswer("putlevelscore", AppAnswer::Status500);
    replayscript::writeReplay(dir / "replay.json", dialogrun::kWinningShots);
    Helper::cacheResource();
    Helper::enterGameScene(1);
    ASSERT_TRUE(TouchReplay::install((dir / "replay.json").string()));
    ASSERT_TRUE(waitFor("CompleteNextButton", 30));
    const int score = DataHelper::getLevelScore(1);
    ASSERT_GT(score, 0);
    ASSERT_TRUE(untilAnswered([&] { return uploads().size() == 2 && settled(); }));
    EXPECT_EQ(uploads()[1], json::array({{{"level", 1}, {"score", score}}}));
    const std::string flag = SocialHelper::makeUpdateScoreSting(1, "p1");
    EXPECT_FALSE(DataHelper::getMaskScoreIsUpdate(flag));
    quit();

    // The next run re-opens the stored log-in at once, and the score goes again.
    server.setAnswer("putlevelscore", AppAnswer::Normal);
    server.clearRequests();
    launch();
    EXPECT_TRUE(Social::isFacebookLogin());
    ASSERT_TRUE(untilAnswered([&] { return received(4); }));
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("DisConnectButton")));
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(uploads()[0], json::array({{{"level", 1}, {"score", score}}}));
    EXPECT_TRUE(DataHelper::getMaskScoreIsUpdate(flag));
}

// Records the calls of the Java side; every call succeeds with no result.
class RecordingBridge : public platform::AndroidBridge {
public:
    platform::BridgeResult callStaticMethod(const std::string& classPath, const std::string& method,
                                            const platform::BridgeArgs&,
                                            const std::string& signature) override {
        calls.push_back(classPath + "." + method + signature);
        return {true, nullptr};
    }
    std::vector<std::string> calls;
};

TEST_F(SocialRun, OnAndroidEachMapEntryAsksForThePlayersInformationAgain) {
    launch();
    ASSERT_TRUE(waitFor("ConnectButton"));
    tap("ConnectButton");
    ASSERT_TRUE(untilAnswered([&] { return received(4); }));
    auto bridge = std::make_shared<RecordingBridge>();
    platform::setAndroidBridge(bridge);
    platform::setSimulatedAndroid(true);
    Helper::enterMapScene();
    seconds(0.2);
    platform::setSimulatedAndroid(false);
    platform::setAndroidBridge(nullptr);
    const auto& calls = bridge->calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(),
                         "com/engine/lib/EngineActivity.requestPlayerInfo()V"),
              1);
}

TEST_F(SocialRun, LoggingOutOnTheStartScreenEmptiesTheMapsSocialSide) {
    launch();
    ASSERT_TRUE(waitFor("ConnectButton"));
    tap("ConnectButton");
    ASSERT_TRUE(untilAnswered([&] { return received(4); }));
    tap("StartScenePlayButton");
    ASSERT_TRUE(runUntil(
        [] { return MapScene::getInstance() && MapScene::getInstance()->isRunning(); }, 10));
    ASSERT_TRUE(untilAnswered([&] { return received(5); }));
    seconds(0.5);
    ASSERT_EQ(text("MailCountLabel"), "2");
    // The day's award first: the map is left only once it is taken.
    ASSERT_TRUE(waitFor("Receive"));
    tap("Receive");
    seconds(2);

    platform::Director::getInstance().injectBackKey();
    ASSERT_TRUE(waitFor("DisConnectButton"));
    tap("DisConnectButton");
    ASSERT_TRUE(waitFor("ConfirmYesButton"));
    tap("ConfirmYesButton");
    seconds(0.5);
    EXPECT_FALSE(Social::isFacebookLogin());
    EXPECT_TRUE(onScreen(ObjectCreator::getObjectByName("ConnectButton")));
    EXPECT_TRUE(SocialHelper::GetFriendsByLevel(3).empty());
    EXPECT_FALSE(DataHelper::getMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(1, "p1")));

    server.clearRequests();
    tap("StartScenePlayButton");
    ASSERT_TRUE(runUntil([] { return MapScene::getInstance()->isRunning(); }, 10));
    seconds(0.5);
    EXPECT_EQ(text("MailCountLabel"), "0");
    EXPECT_FALSE(onScreen(ObjectCreator::getObjectByName("SendLifeButton")));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(server.requests().empty());  // logged out: no mail asked for
    auto self = std::dynamic_pointer_cast<SocialIcon>(LevelButton::selfSocialIcon());
    ASSERT_NE(self, nullptr);
    EXPECT_FALSE(self->picture()->isVisible());
}

}  // namespace
