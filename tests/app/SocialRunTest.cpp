// The whole game on the desktop with a social trial: a copied data root that
// brings its own "socialtest.json" and points "AppServer" at a loopback app
// server. Connect logs the player in, the map shows the fetched mail and
// keeps the friends' best levels, a win puts the better score, and a restart
// keeps the player logged in and sends again what the server refused.

#include <gtest/gtest.h>

#include "SocialRunFixture.h"
#include "level/TouchReplay.h"
#include "online/screens/SocialIcon.h"

namespace {

using namespace socialrun;
using nlohmann::json;
using testservers::AppAnswer;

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
    // The win is put once when it happens and once more with the automatic
    // shots' bonus; the last upload carries the saved score.
    const json saved = json::array({{{"level", 1}, {"score", score}}});
    ASSERT_TRUE(untilAnswered(
        [&] { return !uploads().empty() && uploads().back() == saved && settled(); }));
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
