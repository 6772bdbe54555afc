// The ranking strip under the level start dialog, as the map shows it,
// against the loopback app server: the virtual players and Me, the server's
// ranking while logged in, the strip's buttons and its log-in.

#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensFixture.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "online/social/SocialCallback.h"

namespace screenstest {
namespace {

class RankDialogTest : public ScreensFixture {
protected:
    // The start dialog of `level` with the strip under it, slid in.
    RankDialog& strip(int level) {
        MapScene::getInstance()->showPlayDialog(level);
        frames(50);
        settle();
        return RankDialog::getInstance();
    }
    static std::vector<std::string> shownNames(const RankDialog& s) {
        std::vector<std::string> out;
        for (const auto& icon : s.rankIconList()) {
            if (icon->node->getParent()) {
                out.push_back(text(icon->nameLabel));
            }
        }
        return out;
    }
    static json storedPositions(int level) {
        return UserDefault::getKeyValue("virtual_player" + std::to_string(level));
    }
};

TEST_F(RankDialogTest, ALevelShowsThreeVirtualPlayersAtItsThresholdsAndMe) {
    DataHelper::setLevelScore(3, 1200);
    enterMapAndSettle();
    RankDialog& s = strip(3);
    ASSERT_TRUE(s.isShown());
    EXPECT_EQ(s.parent(), MapScene::getInstance()->playdialog->node());
    EXPECT_EQ(s.parentName(), "MapPlayDialog");
    const RankList::List* list = s.getRankInfo();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rank.size(), 4u);
    // Level 3's thresholds are 600, 1100 and 1600.
    std::vector<long long> scores;
    for (const auto& e : list->rank) {
        scores.push_back(e.score);
    }
    EXPECT_EQ(scores, (std::vector<long long>{1600, 1200, 1100, 600}));
    EXPECT_EQ(list->rank[1].name, "Me");
    EXPECT_FALSE(list->rank[1].sid);
    EXPECT_EQ(shownNames(s)[1], "Me");
    EXPECT_EQ(text(s.rankIconList()[0]->rankLabel), "1");
    EXPECT_EQ(text(s.rankIconList()[1]->scoreLabel), "1200");
    // A virtual player shows its picture in the virtual players' frame.
    const auto& first = s.rankIconList()[0]->icon;
    EXPECT_TRUE(first->picture()->isVisible());
    auto virtualFrame =
        std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName("PhotoFrame2"));
    EXPECT_EQ(first->frame()->getTextureRect(), virtualFrame->getTextureRect());
    EXPECT_FALSE(s.rankIconList()[1]->icon->picture()->isVisible());
    // Logged out: the log-in button, no request to the server.
    EXPECT_TRUE(s.loginButton()->isVisible());
    EXPECT_FALSE(s.inviteButton()->isVisible());
    EXPECT_TRUE(requests("getrank").empty());
    // The strip's list takes touches, swallowing them, above the dialog's mask.
    EXPECT_TRUE(s.scrollView()->isRegistered());
    EXPECT_TRUE(s.scrollView()->isSwallowingTouches());
    // It slid down out from under the dialog by its height.
    EXPECT_DOUBLE_EQ(s.node()->getPositionY(), -s.node()->getContentSize().height);
}

TEST_F(RankDialogTest, ALevelKeepsItsThreeVirtualPlayersAndBrokenStoredOnesAreDrawnAgain) {
    enterMapAndSettle();
    RankDialog& s = strip(2);
    const json chosen = storedPositions(2);
    ASSERT_TRUE(chosen.is_array());
    ASSERT_EQ(chosen.size(), 3u);
    const auto first = shownNames(s);
    MapScene::getInstance()->playdialog->close();
    frames(40);
    EXPECT_FALSE(s.isShown());
    EXPECT_TRUE(s.rankinfolist().empty());
    strip(2);
    EXPECT_EQ(storedPositions(2), chosen);
    EXPECT_EQ(shownNames(s), first);

    // Positions beyond the file (after it changed) give three valid ones.
    MapScene::getInstance()->playdialog->close();
    frames(40);
    UserDefault::setKeyValue("virtual_player2", json::array({1, 40, 40}));
    strip(2);
    const json again = storedPositions(2);
    ASSERT_EQ(again.size(), 3u);
    std::set<int> distinct;
    for (const json& p : again) {
        distinct.insert(p.get<int>());
        EXPECT_LE(p.get<std::size_t>(), s.virtualPlayerInfo().size());
    }
    EXPECT_EQ(distinct.size(), 3u);
}

TEST_F(RankDialogTest, LoggedInTheServersRankingJoinsWithTheInviteButton) {
    logIn();
    server.setScore("f1", 3, 1300);
    server.setScore("f2", 4, 900);
    DataHelper::setLevelScore(3, 50);
    enterMapAndSettle();
    server.clearRequests();
    RankDialog& s = strip(3);
    const auto asked = requests("getrank");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].request["sid"], "p1");
    EXPECT_EQ(asked[0].request["level"], 3);
    const auto names = shownNames(s);
    ASSERT_EQ(names.size(), 5u);
    // Fay at 1300 between the thresholds; the player's own server entry (50)
    // stands after, as Me.
    EXPECT_EQ(names[1], "Fay");
    EXPECT_EQ(names.back(), "Me");
    EXPECT_TRUE(s.inviteButton()->isVisible());
    EXPECT_FALSE(s.loginButton()->isVisible());
    // Fay's picture arrived with the log-in.
    EXPECT_TRUE(s.rankIconList()[1]->icon->picture()->isVisible());
}

TEST_F(RankDialogTest, AReplyForALevelNoLongerShownIsDropped) {
    logIn();
    server.setScore("f1", 3, 1300);
    enterMapAndSettle();
    server.setAnswer("getrank", testservers::AppAnswer::Normal, std::chrono::milliseconds(300));
    MapScene::getInstance()->showPlayDialog(3);
    frames(50);
    ASSERT_EQ(RankDialog::getInstance().level(), 3);
    MapScene::getInstance()->playdialog->close();
    frames(40);
    server.setAnswer("getrank", testservers::AppAnswer::Normal);
    RankDialog& s = strip(4);
    settle();
    EXPECT_EQ(s.level(), 4);
    const auto names = shownNames(s);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Fay"), 0);
    EXPECT_EQ(s.rankinfolist().count(3), 0u);
}

TEST_F(RankDialogTest, OnlyTheFirstRanksOfALongListGetAPicture) {
    logIn();
    server.setScore("f1", 3, 1300);
    server.setScore("f2", 3, 5);
    enterMapAndSettle();
    RankDialog& s = strip(3);
    ASSERT_EQ(s.getRankInfo()->rank.size(), 6u);  // three virtual, two friends, Me
    ASSERT_EQ(s.rankIconList().size(), 10u);
    EXPECT_EQ(shownNames(s).size(), 6u);
    // The list content ends at the right edge of the last picture drawn.
    const auto& last = s.rankIconList()[5]->node;
    EXPECT_DOUBLE_EQ(s.scrollView()->getContainerSize().width, last->getBoundingBox().maxX());
}

TEST_F(RankDialogTest, TheStripsLogInReportsTheNetworkAndAFailureOnlyWhereItBegan) {
    enterMapAndSettle();
    RankDialog& s = strip(1);
    auto failed = StartScene::getInstance()->connectFailedDialog();

    json offline = defaultTestFile();
    offline["NetworkConnect"] = false;
    writeTestFile(offline);
    tap(centreOf(*s.loginButton()));
    ASSERT_TRUE(failed->isShow());
    EXPECT_EQ(text(failed->failedReasonLabel()), FAILREASON_NET);
    failed->close();
    frames(40);

    json refused = defaultTestFile();
    refused["LoginSuccess"] = false;
    writeTestFile(refused);
    s.faceBookLogin();
    EXPECT_TRUE(StartScene::getInstance()->connectingNode()->isShown());
    frames(20);  // the failure comes 0.2 s later
    EXPECT_FALSE(StartScene::getInstance()->connectingNode()->isShown());
    ASSERT_TRUE(failed->isShow());
    EXPECT_EQ(text(failed->failedReasonLabel()), FAILREASON_OTHER);
    failed->close();
    frames(40);

    // A failure after the player left the scene shows nothing.
    s.faceBookLogin();
    platform::Director::getInstance().replaceScene(platform::Scene::create());
    frames(20);
    EXPECT_FALSE(failed->isShow());
}

TEST_F(RankDialogTest, ALogInFromTheStripShowsTheInviteAndTheSendLifeButtons) {
    enterMapAndSettle();
    RankDialog& s = strip(1);
    EXPECT_FALSE(ObjectCreator::getObjectByName("SendLifeButton")->isVisible());
    tap(centreOf(*s.loginButton()));
    settle();
    frames(3);
    ASSERT_TRUE(Social::isFacebookLogin());
    EXPECT_FALSE(s.loginButton()->isVisible());
    EXPECT_TRUE(s.inviteButton()->isVisible());
    EXPECT_TRUE(ObjectCreator::getObjectByName("SendLifeButton")->isVisible());
    EXPECT_FALSE(StartScene::getInstance()->connectingNode()->isShown());
    // The friends put, the strip asked for its ranking again.
    EXPECT_FALSE(requests("getrank").empty());
    EXPECT_TRUE(s.getRankInfo()->rank.back().sid.has_value());
}

}  // namespace
}  // namespace screenstest
