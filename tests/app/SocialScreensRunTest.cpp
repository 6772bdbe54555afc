// The online screens in the whole game with a social trial (a copied data
// root with its own "socialtest.json", a loopback app server): the map with
// friends on a level button, the mail dialog with rows, the send-life dialog
// and a level start dialog with its ranking strip, each against a golden
// picture at 540 x 960.

#include <gtest/gtest.h>

#include "SocialRunFixture.h"
#include "engine/core/Common.h"
#include "online/screens/MailDialog.h"
#include "online/screens/RankDialog.h"
#include "online/screens/SendLifeCount.h"
#include "platform/http/HttpTestSupport.h"
#include "progression/award/DailyAwardPad.h"

namespace {

using namespace socialrun;
using nlohmann::json;

// The game's clock for the lives given, fixed so the countdowns hold still.
constexpr double kClock = 1.75e9;

class SocialScreensRun : public SocialRun {
protected:
    void TearDown() override {
        SendLifeCount::setClock({});
        SocialRun::TearDown();
    }

    // Fay and Finn stand at level 2 (Fay scored more); three lives wait.
    void seed() override {
        server.setScore("f1", 2, 800);
        server.setScore("f2", 2, 300);
        for (const char* from : {"f1", "f2", "f1"}) {
            server.addMail("p1",
                           {{"from", from},
                            {"title", "New life received!"},
                            {"message", std::string(from == std::string("f1") ? "Fay" : "Finn") +
                                            " send you a life! \nDo you want to resend one?"},
                            {"type", 1}});
        }
    }

    // Portraits of the virtual players stand in for the player's and Fay's
    // photos; Finn has none.
    json testFile() override {
        json players;
        std::ifstream(fs::path(HEXPOP_DATA_ROOT) / "data" / "localVirtualPlayer.json") >> players;
        json file = SocialRun::testFile();
        file["UserIconData"] =
            json::array({{{"sid", "p1"}, {"facebookicon", players.at(6)["icon"]}},
                         {{"sid", "f1"}, {"facebookicon", players.at(2)["icon"]}}});
        return file;
    }

    // Every reply delivered without running a frame, so that the pictures
    // below depend on the frames run alone.
    static void answered() {
        EXPECT_TRUE(httptest::pumpUntil(platform::HttpClient::getInstance(), [] {
            return platform::HttpClient::getInstance().pendingCount() == 0;
        }));
    }

    // Logged in, levels 1 and 2 played and 3 open, today's award taken, on the map.
    void toTheMap() {
        launch();
        SendLifeCount::setClock([] { return kClock; });
        UserDefault::setKeyValue(
            DailyAwardPad::kStoreKey,
            json{{"day", 1}, {"currentTime", Common::getCurrentTimeSecond()}}.dump());
        DataHelper::setLevelStar(1, 3);
        DataHelper::setLevelStar(2, 2);
        DataHelper::setLevelStar(3, 0);
        DataHelper::setLevelScore(2, 1000);
        ASSERT_TRUE(waitFor("ConnectButton"));
        tap("ConnectButton");
        answered();
        seconds(0.1);
        answered();
        tap("StartScenePlayButton");
        ASSERT_TRUE(runUntil(
            [] { return MapScene::getInstance() && MapScene::getInstance()->isRunning(); }, 10));
        answered();
        seconds(1);
        answered();
    }

    ::testing::AssertionResult looksLike(const std::string& name) {
        return matchesGolden(name, "tests/online/golden");
    }
};

TEST_F(SocialScreensRun, TheMapShowsFriendsOnTheirLevelsButtonAndTheScreensLookRight) {
    toTheMap();
    EXPECT_EQ(text("MailCountLabel"), "3");
    EXPECT_TRUE(looksLike("map_friends"));

    tap("MailButton");
    seconds(0.8);
    auto mail = std::dynamic_pointer_cast<MailDialog>(MapScene::getInstance()->mailDialog);
    ASSERT_NE(mail, nullptr);
    ASSERT_EQ(mail->mailContainerInGame().size(), 3u);
    touchAt(mail->mailContainerInGame()[0]->mailNodeButton->convertToWorldSpace(platform::Vec2(
        mail->mailContainerInGame()[0]->mailNodeButton->getContentSize().width / 2,
        mail->mailContainerInGame()[0]->mailNodeButton->getContentSize().height / 2)));
    ASSERT_NE(mail->unVisibleMailcontainer(), nullptr);
    EXPECT_TRUE(looksLike("mail_dialog"));
    tap("MailCloseButton");
    seconds(0.8);
    EXPECT_FALSE(mail->isShow());

    DataHelper::setSendLifeTime("f2", kClock - 3600);
    tap("SendLifeButton");
    seconds(0.8);
    EXPECT_TRUE(MapScene::getInstance()->sendLifeDialog->isShow());
    EXPECT_TRUE(looksLike("send_life_dialog"));
    tap("SendCloseButton");
    seconds(0.8);

    MapScene::getInstance()->showPlayDialog(2);
    seconds(1);
    answered();
    seconds(0.1);
    ASSERT_TRUE(RankDialog::getInstance().isShown());
    ASSERT_NE(RankDialog::getInstance().getRankInfo(), nullptr);
    EXPECT_EQ(RankDialog::getInstance().getRankInfo()->rank.size(), 6u);
    EXPECT_TRUE(looksLike("level_start_rank"));
}

}  // namespace
