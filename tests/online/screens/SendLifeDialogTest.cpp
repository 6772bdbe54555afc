// The send-life dialog on the map, against the loopback app server: every
// stored friend listed, a life given within the day's limit, the give
// buttons' countdowns and the day's count from 02:00.

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "online/screens/SendLifeRule.h"

namespace screenstest {
namespace {

// Drives the send-life dialog with real taps, a hand-moved clock and the loopback server. A tap on
// a row's give button asks the recording bridge for a Facebook request, and the test then calls
// the result function itself. Only a success for a waiting row mails the life, raises the day's
// count and starts that friend's countdown. The given times, the count and its last reset live in
// DataHelper, so a test can set them up without giving lives. The dialog's timer needs frames to
// notice that `clock` has moved.
class SendLifeDialogTest : public ScreensFixture {
protected:
    // Two is fewer than the three friends SetUp provides, so a list of three rows cannot come from
    // the configured number alone.
    json settings() const override {
        json s = ScreensFixture::settings();
        s["sendContainerCount"] = 2;
        return s;
    }
    // The file is written again after the base SetUp, which would otherwise overwrite it with the
    // two default friends. The third has a long first name, to be shortened in its row, and no
    // picture.
    void SetUp() override {
        ScreensFixture::SetUp();
        json file = defaultTestFile();
        file["FriendsInfo"].push_back({{"sid", "f3"}, {"name", "Bartholomaeus Wolfe"}});
        writeTestFile(file);
    }
    // The log-in must come first: the dialog lists friends received in this run, and without them
    // it opens empty.
    std::shared_ptr<SendLifeDialog> openLoggedIn() {
        logIn();
        enterMapAndSettle();
        auto d = openSendLife();
        EXPECT_NE(d, nullptr);
        return d;
    }
};

TEST_F(SendLifeDialogTest, ListsEveryStoredFriendGrowingThePoolOncePerRow) {
    auto d = openLoggedIn();
    ASSERT_TRUE(d->isShow());
    const auto& rows = d->sendContainerInGame();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(d->sendContainerList().size(), 3u);
    EXPECT_EQ(rows[0]->sid, "f1");
    EXPECT_EQ(text(rows[0]->nameLabel), "Fay");
    // The label takes the first word and cuts it after nine letters: "Bartholomaeus" has 13 and
    // becomes "Bartholom...", while "Fay" fits whole.
    EXPECT_EQ(text(rows[2]->nameLabel), "Bartholom...");
    EXPECT_TRUE(rows[0]->icon->picture()->isVisible());
    EXPECT_FALSE(rows[1]->icon->picture()->isVisible());
    EXPECT_EQ(text(d->sendCountLable()), "0 / 30");
    EXPECT_TRUE(d->isTimerRunning());
    // The close button and one give button a row, however often it opens.
    const std::size_t buttons = d->enableButtonContainer().size();
    EXPECT_EQ(buttons, 4u);
    d->closeButtonCallBack();
    frames(40);
    EXPECT_FALSE(d->isShow());
    EXPECT_FALSE(d->isTimerRunning());
    d = openSendLife();
    // Three rows and the close button make 4. Adding the buttons again on each opening would give
    // 8 here.
    EXPECT_EQ(d->enableButtonContainer().size(), buttons);
    EXPECT_EQ(d->sendContainerInGame().size(), 3u);
}

TEST_F(SendLifeDialogTest, GivingALifeMailsItCountsItAndShowsThatFriendsCountdown) {
    auto d = openLoggedIn();
    // Installed after the log-in, because with the bridge in place a log-in stays open until the
    // Android side answers, and logIn() would fail.
    auto bridge = pretendAndroid();
    const auto rows = d->sendContainerInGame();
    tap(centreOf(*rows[1]->giveButton));
    const auto asked = bridge->to("sendFacebookRequest");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].args, (platform::BridgeArgs{"f2", "give you a life!"}));

    // Forgets the requests of the log-in and the map, so those found below follow from the success
    // alone.
    server.clearRequests();
    SendRequestSuccess(1);
    settle();
    EXPECT_EQ(DataHelper::getSendLifeCount(), 1);
    EXPECT_EQ(text(d->sendCountLable()), "1 / 30");
    const auto sent = requests("sendmail");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request["to"], "f2");
    EXPECT_EQ(sent[0].request["type"], 1);
    EXPECT_FALSE(rows[1]->giveButton->isVisible());
    EXPECT_TRUE(rows[1]->giveCompleteButton->isVisible());
    // The clock has not moved since the life was given, so the whole day of 86400 seconds is left.
    EXPECT_EQ(text(rows[1]->giveCompleteButtonLabel), "24:00:00");
    EXPECT_TRUE(rows[0]->giveButton->isVisible());
    // An answer nobody waits for changes nothing.
    SendRequestSuccess(1);
    settle();
    EXPECT_EQ(DataHelper::getSendLifeCount(), 1);
    // A failed request forgets the row.
    tap(centreOf(*rows[0]->giveButton));
    SendRequestError();
    SendRequestSuccess(1);
    EXPECT_EQ(DataHelper::getSendLifeCount(), 1);
}

TEST_F(SendLifeDialogTest, ACountdownOfOneSecondGivesWayToTheGiveButton) {
    // Given 86399 seconds ago, so 86400 - 86399 = 1 second is left when the dialog opens.
    DataHelper::setSendLifeTime("f1", clock - SendLifeRule::UPDATE_TOTAL_TIME + 1);
    auto d = openLoggedIn();
    const auto& row = d->sendContainerInGame()[0];
    EXPECT_EQ(text(row->giveCompleteButtonLabel), "00:00:01");
    EXPECT_FALSE(row->giveButton->isVisible());
    clock += 1;
    // Moving the clock changes the time left; the frames, just over a second's worth at 60 a
    // second, let the dialog's timer look at it.
    frames(61);
    EXPECT_TRUE(row->giveButton->isVisible());
    EXPECT_FALSE(row->giveCompleteButton->isVisible());
    // -1 stands for no life given, so the finished countdown is also cleared from the store.
    EXPECT_DOUBLE_EQ(DataHelper::getSendLifeTime("f1"), -1);
}

TEST_F(SendLifeDialogTest, TheThirtiethLifeGoesAndTheThirtyFirstShowsTheLimit) {
    auto d = openLoggedIn();
    auto bridge = pretendAndroid();
    // Marks 29 as today's count. A stamp from before the last 02:00 would make it due to start
    // again at 0.
    DataHelper::setUpdateSendCountTime(clock);
    DataHelper::setSendLifeCount(29);
    tap(centreOf(*d->sendContainerInGame()[0]->giveButton));
    SendRequestSuccess(1);
    settle();
    EXPECT_EQ(DataHelper::getSendLifeCount(), 30);
    EXPECT_EQ(text(d->sendCountLable()), "30 / 30");

    auto failed = StartScene::getInstance()->connectFailedDialog();
    tap(centreOf(*d->sendContainerInGame()[1]->giveButton));
    // Still the one request of the first tap: the limit is checked before the bridge is asked.
    EXPECT_EQ(bridge->to("sendFacebookRequest").size(), 1u);
    ASSERT_TRUE(failed->isShow());
    EXPECT_EQ(StrokeTTFFont::from(failed->failedReasonLabel())->getString(), FAILREASON_COUNT);
    // The send-life dialog steps aside for the failure dialog and comes back once that is closed
    // with its OK button.
    EXPECT_FALSE(d->isShow());
    frames(40);
    tap(centreOf(*failed->okButton()));
    frames(40);
    EXPECT_TRUE(d->isShow());
}

TEST_F(SendLifeDialogTest, TheDaysCountStartsAgainAtTwoWhileTheDialogIsOpen) {
    // In UTC, for example, the clock's 1700000000 is 22:13:20, so the reset is 72800 seconds
    // earlier, at 1699927200.
    const double reset = SendLifeRule::resetTime(clock);
    clock = reset - 2;  // 01:59:58
    DataHelper::setSendLifeCount(12);
    // Ten seconds after the previous 02:00, so at 01:59:58 the count of 12 still belongs to the
    // running day. Once the clock reaches `reset` the stamp is older than the day's start, and the
    // count falls to 0.
    DataHelper::setUpdateSendCountTime(reset - 86400 + 10);
    auto d = openLoggedIn();
    EXPECT_EQ(text(d->sendCountLable()), "12 / 30");
    clock = reset;
    frames(61);
    EXPECT_EQ(DataHelper::getSendLifeCount(), 0);
    EXPECT_DOUBLE_EQ(DataHelper::getUpdateSendCountTime(), reset);
    EXPECT_EQ(text(d->sendCountLable()), "0 / 30");
}

TEST_F(SendLifeDialogTest, WithoutFriendsReceivedInThisRunTheListIsEmpty) {
    // openLoggedIn() is left out on purpose: the test file names three friends, but nothing has
    // fetched them.
    enterMapAndSettle();
    auto d = openSendLife();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->sendContainerInGame().empty());
    EXPECT_TRUE(d->isShow());
}

}  // namespace
}  // namespace screenstest
