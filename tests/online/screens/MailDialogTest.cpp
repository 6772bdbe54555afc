// The mail dialog on the map, against the loopback app server: the rows of
// the fetched mail, opening a row in place, accepting a life and sending one
// back within the day's limit.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/core/Common.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "online/screens/SendLifeRule.h"

namespace screenstest {
namespace {

// Drives the mail dialog through touches and callbacks and checks what it shows, stores and sends.
// The helper puts mail on the server, logs in and opens the dialog; a tap on a row then opens it
// by laying one shared panel into the scrolling list at that row. The panel's buttons accept a
// life or send one back, and the checks read the outcome from DataHelper, SocialHelper and the
// server's requests. Time is the fixture's `clock`, which a test moves by hand, while running
// frames lets dialogs slide and the countdown tick.
class MailDialogTest : public ScreensFixture {
protected:
    // `count` mails for the player, from f1 and f2 in turn, then the map in
    // front with its mail dialog open.
    std::shared_ptr<MailDialog> mailbox(int count) {
        // Even indices come from f1, so row 0 is "mail 1" from f1 and row 1 is "mail 2" from f2.
        // The mail is on the server before the log-in, so it is there to be fetched.
        for (int i = 0; i < count; ++i) {
            server.addMail("p1", {{"from", i % 2 ? "f2" : "f1"},
                                  {"title", "New life received!"},
                                  {"message", "mail " + std::to_string(i + 1)},
                                  {"type", 1}});
        }
        logIn();
        enterMapAndSettle();
        auto mail = openMail();
        EXPECT_NE(mail, nullptr);
        return mail;
    }

    // A row's top in the list content.
    static double topOf(const MailSocialIcon& row) { return row.node->getPositionY() + row.height; }
    // The centre is worked out at the time of the tap, so this still hits a row after opening
    // another one has moved it.
    void tapRow(const MailSocialIcon& row) { tap(centreOf(*row.mailNodeButton)); }
};

TEST_F(MailDialogTest, ListsTheFetchedMailUpToThePoolAndTheMapCountsAtMostTwenty) {
    // One mail more than the pool of 20 rows, so both the row limit and the map's count limit are
    // reached.
    auto mail = mailbox(21);
    ASSERT_TRUE(mail->isShow());
    ASSERT_EQ(mail->mailContainerList().size(), 20u);
    ASSERT_EQ(mail->mailContainerInGame().size(), 20u);
    EXPECT_EQ(MapScene::getInstance()->mailCount, 20);
    const auto& rows = mail->mailContainerInGame();
    EXPECT_EQ(rows[0]->sid, "f1");
    EXPECT_EQ(rows[1]->sid, "f2");
    EXPECT_EQ(rows[0]->message, "mail 1");
    // Rows stand one under another from the top of the list content.
    const double h = rows[0]->height;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Heights count upwards from the bottom of the content: row 0 has its top at 20h, and row
        // 19 at h, so its lower edge is at 0.
        EXPECT_DOUBLE_EQ(topOf(*rows[k]), mail->scrollView()->getContainerSize().height - k * h);
    }
    EXPECT_DOUBLE_EQ(mail->scrollView()->getContainerSize().height, 20 * h);
    // The list shows from its top.
    EXPECT_DOUBLE_EQ(mail->scrollView()->getContentOffset().y, mail->scrolllayerOriH() - 20 * h);
    // The sender's picture where one arrived, the empty frame where not.
    EXPECT_TRUE(rows[0]->icon->picture()->isVisible());
    EXPECT_FALSE(rows[1]->icon->picture()->isVisible());
}

TEST_F(MailDialogTest, OpeningASecondRowClosesTheFirstAndKeepsTheRowsInPlace) {
    auto mail = mailbox(3);
    const auto& rows = mail->mailContainerInGame();
    ASSERT_EQ(rows.size(), 3u);
    const double h = rows[0]->height;
    const double panelH = mail->mailContentContainer()->getContentSize().height;
    // The open row takes the panel's height in place of its own, so the content grows by this
    // difference.
    const double d = panelH - h;

    tapRow(*rows[0]);
    ASSERT_EQ(mail->unVisibleMailcontainer(), rows[0]);
    // Two closed rows and the panel: 2h + panelH, which is the same as 3h + d.
    const double content = 3 * h + d;
    EXPECT_DOUBLE_EQ(mail->scrollView()->getContainerSize().height, content);
    EXPECT_DOUBLE_EQ(topOf(*rows[0]), content);
    EXPECT_DOUBLE_EQ(topOf(*rows[1]), content - h - d);
    EXPECT_DOUBLE_EQ(topOf(*rows[2]), content - 2 * h - d);
    // The panel lies under the open row's top and covers its height.
    EXPECT_EQ(mail->mailContentContainer()->getParent(), mail->scrolllayer().get());
    EXPECT_DOUBLE_EQ(mail->mailContentContainer()->getPositionY() + panelH, content);
    EXPECT_EQ(text(mail->contentLabel()), "mail 1");
    EXPECT_TRUE(rows[0]->mailState1->isVisible());
    EXPECT_FALSE(rows[0]->mailState2->isVisible());
    EXPECT_FALSE(rows[0]->holderBackground->isVisible());
    EXPECT_TRUE(mail->isCountdownRunning());

    // Opening row 1 closes row 0 in the same tap. The extra height d moves from under row 0 to
    // under row 1, so row 1 rises by d to content - h, while row 2 and the content height stay as
    // they were.
    tapRow(*rows[1]);
    ASSERT_EQ(mail->unVisibleMailcontainer(), rows[1]);
    EXPECT_DOUBLE_EQ(mail->scrollView()->getContainerSize().height, content);
    EXPECT_DOUBLE_EQ(topOf(*rows[0]), content);
    EXPECT_DOUBLE_EQ(topOf(*rows[1]), content - h);
    EXPECT_DOUBLE_EQ(topOf(*rows[2]), content - 2 * h - d);
    EXPECT_TRUE(rows[0]->holderBackground->isVisible());
    EXPECT_FALSE(rows[0]->mailState1->isVisible());
    EXPECT_EQ(text(mail->contentLabel()), "mail 2");

    // The panel's own button closes it: the list is as before.
    tap(centreOf(*mail->nodeButton()));
    EXPECT_EQ(mail->unVisibleMailcontainer(), nullptr);
    // The closed panel is taken out of the list, not just hidden.
    EXPECT_EQ(mail->mailContentContainer()->getParent(), nullptr);
    EXPECT_DOUBLE_EQ(mail->scrollView()->getContainerSize().height, 3 * h);
    EXPECT_DOUBLE_EQ(topOf(*rows[2]), h);
    EXPECT_FALSE(mail->isCountdownRunning());
}

TEST_F(MailDialogTest, AcceptingTakesOneLifeForTheOneMailTheRowWasFilledWith) {
    DataHelper::setLifeCount(5);
    auto mail = mailbox(0);
    const json first = {
        {"id", "m7"}, {"from", "f1"}, {"title", "t"}, {"message", "a"}, {"type", 1}};
    // The twin has the same id and sender and differs only in its message, so removing by id alone
    // would take both mails.
    json twin = first;
    twin["message"] = "b";
    json noId = first;
    noId.erase("id");
    // The mail is put straight into the state, so the dialog must be shown again to fill its rows
    // from it, and the map must be told to count again.
    SocialHelper::state().mailInfoList = json::array({first, twin, noId});
    mail->show(MapScene::getInstance().get());
    frames(40);
    // A copy of the list, so the indices keep meaning the three rows as filled, whatever the
    // dialog does with its own list after an accept.
    const auto rows = mail->mailContainerInGame();
    ASSERT_EQ(rows.size(), 3u);
    MapScene::getInstance()->setMailCount();
    ASSERT_EQ(MapScene::getInstance()->mailCount, 3);

    tapRow(*rows[0]);
    tap(centreOf(*mail->acceptButton()));
    EXPECT_EQ(DataHelper::getLifeCount(), 6);
    EXPECT_EQ(MapScene::getInstance()->mailCount, 2);
    EXPECT_TRUE(rows[0]->isAccepted);
    EXPECT_FALSE(mail->acceptButton()->isVisible());
    const json left = SocialHelper::state().mailInfoList;
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]["message"], "b");  // the twin stays
    // The stored list has to follow the one in memory, or the accepted mail would be there again
    // when the stored one is read.
    EXPECT_EQ(DataHelper::getMailInfoList(), left);
    // Once accepted, the row gives nothing more.
    mail->acceptButtonCallBack();
    EXPECT_EQ(DataHelper::getLifeCount(), 6);
    // Closed, the row shows its accepted mark.
    tap(centreOf(*mail->nodeButton()));
    EXPECT_TRUE(rows[0]->acceptCompleteLabel->isVisible());

    // A mail without an id gives nothing.
    tapRow(*rows[2]);
    tap(centreOf(*mail->acceptButton()));
    // Neither the lives nor the list change: the twin and the mail without an id are the two left.
    EXPECT_EQ(DataHelper::getLifeCount(), 6);
    EXPECT_EQ(SocialHelper::state().mailInfoList.size(), 2u);
    EXPECT_TRUE(logged("nothing accepted"));
}

TEST_F(MailDialogTest, SendingBackGivesTheFriendALifeByMailAndShowsTheCountdown) {
    auto mail = mailbox(1);
    auto bridge = pretendAndroid();
    tapRow(*mail->mailContainerInGame()[0]);
    tap(centreOf(*mail->returnButton()));
    const auto asked = bridge->to("sendFacebookRequest");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args, (platform::BridgeArgs{"f1", "give you a life!"}));
    EXPECT_EQ(DataHelper::getSendLifeCount(), 0);  // nothing counted before the answer

    // Drops the requests of the log-in and the map, so what is found below was sent after the
    // answer.
    server.clearRequests();
    // Plays the platform's answer to the request. Only now are the count, the friend's send time
    // and the mail to the friend due.
    SendRequestSuccess(1);
    settle();
    EXPECT_EQ(DataHelper::getSendLifeCount(), 1);
    EXPECT_DOUBLE_EQ(DataHelper::getSendLifeTime("f1"), clock);
    const auto sent = requests("sendmail");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request["from"], "p1");
    EXPECT_EQ(sent[0].request["to"], "f1");
    EXPECT_EQ(sent[0].request["title"], "New life received!");
    EXPECT_EQ(sent[0].request["message"], "Pat send you a life! \nDo you want to resend one?");
    EXPECT_FALSE(mail->returnButton()->isVisible());
    EXPECT_TRUE(mail->returnCompleteButton()->isVisible());
    // The clock has not moved since the send, so the whole day is left.
    EXPECT_EQ(text(mail->returnButtonLabel()), "24:00:00");
}

TEST_F(MailDialogTest, TheCountdownEndsAfterADayExactly) {
    auto mail = mailbox(1);
    // Sent one second less than a full day ago, and stored before the row is opened so that the
    // panel starts with the countdown.
    DataHelper::setSendLifeTime("f1", clock - SendLifeRule::UPDATE_TOTAL_TIME + 1);
    tapRow(*mail->mailContainerInGame()[0]);
    EXPECT_TRUE(mail->returnCompleteButton()->isVisible());
    EXPECT_EQ(text(mail->returnButtonLabel()), "00:00:01");
    // The time since the send is now exactly UPDATE_TOTAL_TIME, so the wait must end at the full
    // day and not a second after it. The frames let the running countdown notice.
    clock += 1;
    frames(61);
    EXPECT_TRUE(mail->returnButton()->isVisible());
    EXPECT_FALSE(mail->returnCompleteButton()->isVisible());
    // The end of the wait also resets the stored time to -1, not only the buttons.
    EXPECT_DOUBLE_EQ(DataHelper::getSendLifeTime("f1"), -1);
}

TEST_F(MailDialogTest, TheDailyLimitAndNoNetworkShowTheirReasonAndTheMailComesBack) {
    struct Case {
        const char* name;
        int count;
        bool network;
        const char* reason;
    };
    // Each case has a single obstacle, the count or the network, so the reason shown can come from
    // nothing else.
    const Case cases[] = {{"30 given today", 30, true, FAILREASON_COUNT},
                          {"no network", 0, false, FAILREASON_NET}};
    auto mail = mailbox(1);
    auto failed = StartScene::getInstance()->connectFailedDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bridge = pretendAndroid();
        Common::setNetworkOverride(c.network);
        DataHelper::setSendLifeCount(c.count);
        // Marks the count as today's. With an older time the new day's reset would bring the 30
        // back to 0 and the limit would not be met.
        DataHelper::setUpdateSendCountTime(clock);
        tapRow(*mail->mailContainerInGame()[0]);
        tap(centreOf(*mail->returnButton()));
        EXPECT_TRUE(bridge->to("sendFacebookRequest").empty());
        // The failure dialog takes the mail dialog's place, and its OK button brings the mail
        // back, which the next round relies on.
        EXPECT_FALSE(mail->isShow());
        ASSERT_TRUE(failed->isShow());
        EXPECT_EQ(StrokeTTFFont::from(failed->failedReasonLabel())->getString(), c.reason);
        // Lets the dialog slide in before its button's place is read for the tap.
        frames(40);
        tap(centreOf(*failed->okButton()));
        frames(40);
        EXPECT_FALSE(failed->isShow());
        EXPECT_TRUE(mail->isShow());
    }
}

TEST_F(MailDialogTest, ANewDayStartsTheCountAgainBeforeTheLimitIsChecked) {
    auto mail = mailbox(1);
    auto bridge = pretendAndroid();
    // 30 were given yesterday, before today's 02:00.
    DataHelper::setSendLifeCount(30);
    // One minute before the reset is enough to make it yesterday's count. If the limit were
    // checked first, the 30 would refuse the request.
    DataHelper::setUpdateSendCountTime(SendLifeRule::resetTime(clock) - 60);
    tapRow(*mail->mailContainerInGame()[0]);
    tap(centreOf(*mail->returnButton()));
    EXPECT_EQ(bridge->to("sendFacebookRequest").size(), 1u);
    // Zero and not one: the old count is gone, and the new send counts only once its answer
    // arrives.
    EXPECT_EQ(DataHelper::getSendLifeCount(), 0);
    EXPECT_FALSE(StartScene::getInstance()->connectFailedDialog()->isShow());
}

TEST_F(MailDialogTest, ADragScrollsTheListAndATapWithAWobbleStillOpensARow) {
    auto mail = mailbox(8);
    const auto& rows = mail->mailContainerInGame();
    const double offset = mail->scrollView()->getContentOffset().y;
    // More than 80 design units (40 points here) from where it began.
    drag(centreOf(*rows[1]->mailNodeButton), 60);
    EXPECT_EQ(mail->unVisibleMailcontainer(), nullptr);
    EXPECT_GT(mail->scrollView()->getContentOffset().y, offset);
    // The list must stand still, or the row would move on between reading its centre and pressing
    // it.
    mail->scrollView()->stopMomentum();

    // Small wobbles, each press measured from its own touch-down.
    for (int i = 0; i < 3; ++i) {
        const platform::Vec2 at = centreOf(*rows[1]->mailNodeButton);
        auto& touches = platform::Director::getInstance().getTouchDispatcher();
        touches.dispatch(platform::TouchPhase::Began, at);
        // At most 30 points from the touch-down, which is 60 design units and under the 80 that
        // make a drag. Distance carried over from the first press, which ends 20 points up, would
        // take the second to 50 points and wrongly make it a drag.
        for (double dy : {10.0, 20.0, 30.0, 20.0}) {
            touches.dispatch(platform::TouchPhase::Moved, platform::Vec2(at.x, at.y + dy));
        }
        touches.dispatch(platform::TouchPhase::Ended, platform::Vec2(at.x, at.y + 20));
        frames(1);
        mail->scrollView()->stopMomentum();
        EXPECT_EQ(mail->unVisibleMailcontainer(), rows[1]) << "press " << i;
        // Closes the row, so that the next press has to open it again.
        mail->nodeButtonCallBack();
    }

    // A press that begins outside the list's band (a row scrolled out of it)
    // opens nothing.
    mail->scrollView()->setContentOffset(
        platform::Vec2(0, mail->scrolllayerOriH() - 8 * rows[0]->height));
    const platform::Vec2 below = centreOf(*rows[7]->mailNodeButton);
    // Makes sure the last of the eight rows really lies below the band; otherwise the tap would
    // prove nothing.
    ASSERT_LT(below.y, mail->scrollViewOriY());
    tap(below);
    EXPECT_EQ(mail->unVisibleMailcontainer(), nullptr);
}

TEST_F(MailDialogTest, LoggedOutTheMailboxIsEmptyAndTheBackKeyWaitsForItsClose) {
    enterMapAndSettle();
    auto mail = openMail();
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->mailContainerInGame().empty());
    EXPECT_EQ(MapScene::getInstance()->mailCount, 0);
    platform::Director::getInstance().getTouchDispatcher().dispatchBackKey();
    frames(2);
    // With the dialog open, the back key must not leave the map.
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), MapScene::getScene());
    mail->closeButtonCallBack();
    frames(40);
    EXPECT_FALSE(mail->isShow());
    // A closed list that still took touches would catch those meant for the map.
    EXPECT_FALSE(mail->scrollView()->isTouchEnabled());
}

}  // namespace
}  // namespace screenstest
