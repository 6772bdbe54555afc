// The title screen: its buttons and switches, Play through the loading scene
// to the map, the back key, and the social log-in and log-out.

#include "progression/StartFixture.h"

#include "engine/store/DataHelper.h"
#include "engine/widgets/StrokeTTFFont.h"

namespace starttest {
namespace {

using StartSceneTest = StartFixture;

// A null node or one of another kind yields a text that matches no reason, so a comparison fails
// with a readable message instead of crashing the run.
std::string labelText(const platform::Node::Ptr& node) {
    auto label = std::dynamic_pointer_cast<StrokeTTFFont>(node);
    return label ? label->getString() : std::string("<no label>");
}

// Changing the log-in state does not move the buttons by itself; resetUI reads the state and shows
// the one that fits.
TEST_F(StartSceneTest, TheLayoutIsWiredAndTheButtonsFollowTheLogIn) {
    auto start = enterStart();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(start->connectFailedDialog(), nullptr);
    ASSERT_NE(start->confirmDialog(), nullptr);
    ASSERT_NE(start->connectingNode(), nullptr);
    EXPECT_TRUE(onScreen(start->connectButton()));
    EXPECT_FALSE(onScreen(start->disConnectButton()));
    // The dialogs wait detached until they are shown.
    EXPECT_FALSE(start->connectFailedDialog()->isShow());
    EXPECT_FALSE(start->confirmDialog()->isShow());

    social.loggedIn = true;
    start->resetUI();
    EXPECT_FALSE(onScreen(start->connectButton()));
    EXPECT_TRUE(onScreen(start->disConnectButton()));
}

TEST_F(StartSceneTest, TheMusicAndSoundSwitchesFlipAndShowTheOtherButton) {
    enterStart();
    // The starting values are read, not assumed, so the test holds whichever way the switches are
    // stored. With music on, for example, the visible button is StartMusicButton; tapping it must
    // store false and bring up StartNoMusicButton.
    const bool music = DataHelper::getMusicEnable();
    const bool sound = DataHelper::getSoundEnable();
    auto musicOn = ObjectCreator::getObjectByName("StartMusicButton");
    auto musicOff = ObjectCreator::getObjectByName("StartNoMusicButton");
    auto soundOn = ObjectCreator::getObjectByName("StartVoiceButton");
    auto soundOff = ObjectCreator::getObjectByName("StartNoVoiceButton");
    ASSERT_EQ(onScreen(musicOn), music);

    tap(music ? musicOn : musicOff);
    frames(1);
    EXPECT_EQ(DataHelper::getMusicEnable(), !music);
    EXPECT_EQ(onScreen(musicOn), !music);
    EXPECT_EQ(onScreen(musicOff), music);

    tap(sound ? soundOn : soundOff);
    frames(1);
    EXPECT_EQ(DataHelper::getSoundEnable(), !sound);
    EXPECT_EQ(onScreen(soundOn), !sound);
    EXPECT_EQ(onScreen(soundOff), sound);

    // And back again through the other button of each pair.
    tap(music ? musicOff : musicOn);
    tap(sound ? soundOff : soundOn);
    frames(1);
    // Ending on the starting values shows that both buttons of a pair work, and leaves the
    // settings as they were found.
    EXPECT_EQ(DataHelper::getMusicEnable(), music);
    EXPECT_EQ(DataHelper::getSoundEnable(), sound);
}

TEST_F(StartSceneTest, PlayLoadsTheMapResourcesOnTheFirstTripOnly) {
    auto start = enterStart();
    tap(ObjectCreator::getObjectByName("StartScenePlayButton"));
    // The tap merely stores the loading work; the frames that follow bring up the loading scene,
    // run the work and then reach the map.
    EXPECT_TRUE(LoadingScene::hasLoadingCallback());
    frames(3);
    EXPECT_TRUE(mapInFront());
    EXPECT_TRUE(mapAnimationsLoaded());
    EXPECT_TRUE(StartScene::mapResourceLoaded);

    // Back at the title, Play again goes straight to the map.
    Helper::enterStartScene();
    frames(2);
    ASSERT_FALSE(mapInFront());
    start->enterMapScene();
    frames(3);
    EXPECT_TRUE(mapInFront());
    // With the resources marked as loaded, no work is stored this time, so the trip does not pass
    // through the loading callback.
    EXPECT_FALSE(LoadingScene::hasLoadingCallback());
}

// When an advertisement is ready and allowed, the first press shows it and the second opens the
// exit dialog, giving 1 and 1. If either condition is missing, both presses open the dialog,
// giving 0 and 2.
TEST_F(StartSceneTest, TheBackKeyShowsTheExitAdvertisementOncePerRun) {
    struct Case {
        bool adReady, allowed;
        int adsAfterTwoPresses, exitDialogs;
    };
    const Case cases[] = {
        {true, true, 1, 1},
        {false, true, 0, 2},
        {true, false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ready " << c.adReady << " allowed " << c.allowed);
        // Each row stands for a run of its own, so the scene and the recorded calls of the
        // previous row have to go before the next one starts.
        StartScene::purge();
        bridge->calls.clear();
        social.calls.clear();
        bridge->adReady = c.adReady;
        social.exitAdAllowed = c.allowed;
        enterStart();
        platform::Director::getInstance().injectBackKey();
        platform::Director::getInstance().injectBackKey();
        int ads = 0;
        // Counted by name, because other social calls may be recorded in the same list.
        for (const auto& call : social.calls) {
            ads += call == "exit ad" ? 1 : 0;
        }
        EXPECT_EQ(ads, c.adsAfterTwoPresses);
        EXPECT_EQ(bridge->count("showExitDialog2"), c.exitDialogs);
    }
}

TEST_F(StartSceneTest, TheBackKeyDoesNothingWhileADialogIsUp) {
    auto start = enterStart();
    // Without a network, Login opens the failure dialog at once, which is a quick way to have a
    // dialog up.
    social.network = false;
    start->Login();  // the failure dialog
    ASSERT_TRUE(start->connectFailedDialog()->isShow());
    platform::Director::getInstance().injectBackKey();
    EXPECT_EQ(bridge->count("showExitDialog2"), 0);

    start->connectFailedDialog()->close();
    // Closing takes time, so the dialog counts as shown until the clock has moved on; the second
    // half needs it gone to test the other dialog alone.
    seconds(1);
    ASSERT_FALSE(start->connectFailedDialog()->isShow());
    social.loggedIn = true;
    start->disConnectButtonCallback();
    ASSERT_TRUE(start->confirmDialog()->isShow());
    platform::Director::getInstance().injectBackKey();
    EXPECT_EQ(bridge->count("showExitDialog2"), 0);
    // Neither the log-in attempt without a network nor the back key reached the social side, so no
    // advertisement was asked for either.
    EXPECT_TRUE(social.calls.empty());
}

TEST_F(StartSceneTest, LogInWithoutANetworkExplainsAndAsksNothing) {
    auto start = enterStart();
    social.network = false;
    tap(start->connectButton());
    frames(1);
    EXPECT_TRUE(start->connectFailedDialog()->isShow());
    EXPECT_EQ(labelText(start->connectFailedDialog()->failedReasonLabel()), FAILREASON_NET);
    EXPECT_TRUE(social.calls.empty());
    EXPECT_FALSE(start->connectingNode()->isShown());
    // The shield lets only the OK button through; OK takes it all away again.
    EXPECT_TRUE(ShieldLayer::isShown());
    // Gives the dialog time to arrive before its button is tapped.
    seconds(1);
    tap(start->connectFailedDialog()->okButton());
    seconds(1);
    EXPECT_FALSE(start->connectFailedDialog()->isShow());
    EXPECT_FALSE(ShieldLayer::isShown());
}

TEST_F(StartSceneTest, ALogInThatSucceedsSwapsTheButtons) {
    auto start = enterStart();
    start->Login();
    // Registering comes before the log-in request, and both happen inside Login, without waiting
    // for a frame.
    EXPECT_EQ(social.calls, (std::vector<std::string>{"register", "login 5"}));
    EXPECT_TRUE(start->connectingNode()->isShown());
    // This flag marks a log-in the player asked for and that is still unanswered. A silent
    // re-opening leaves it false, as a later test checks.
    EXPECT_TRUE(StartScene::postLoginMessage);

    // The flag has to be set before the success is reported, because the handler goes by it when
    // it picks the button to show.
    social.loggedIn = true;
    social.loginOk();
    EXPECT_FALSE(StartScene::postLoginMessage);
    EXPECT_TRUE(onScreen(start->disConnectButton()));
    EXPECT_FALSE(onScreen(start->connectButton()));
    EXPECT_FALSE(start->connectingNode()->isShown());
}

TEST_F(StartSceneTest, ASuccessWithoutTheStoredFlagChangesNothing) {
    auto start = enterStart();
    start->Login();
    social.loginOk();  // the flag stays unset
    // The pending mark is cleared even so, while the buttons and the busy indicator stay as they
    // were.
    EXPECT_FALSE(StartScene::postLoginMessage);
    EXPECT_TRUE(onScreen(start->connectButton()));
    EXPECT_FALSE(onScreen(start->disConnectButton()));
    EXPECT_TRUE(start->connectingNode()->isShown());
}

TEST_F(StartSceneTest, AFailedLogInShowsTheOtherReason) {
    auto start = enterStart();
    start->Login();
    // Any answer ends the waiting: the indicator goes and the pending mark is cleared, and only
    // then does the reason matter.
    social.loginFail(1);
    EXPECT_FALSE(StartScene::postLoginMessage);
    EXPECT_FALSE(start->connectingNode()->isShown());
    EXPECT_TRUE(start->connectFailedDialog()->isShow());
    EXPECT_EQ(labelText(start->connectFailedDialog()->failedReasonLabel()), FAILREASON_OTHER);
}

TEST_F(StartSceneTest, TheStoredLogInIsReopenedAtTheFirstEntryOnly) {
    // Must be set before the scene is entered, since the entry itself decides whether there is a
    // log-in to re-open.
    social.loggedIn = true;
    auto start = enterStart();
    EXPECT_EQ(social.calls, (std::vector<std::string>{"register", "ensure 5"}));
    EXPECT_TRUE(start->connectingNode()->isShown());
    // The player did not ask for this log-in, so it is not marked as one, though the indicator
    // shows for it as well.
    EXPECT_FALSE(StartScene::postLoginMessage);
    social.loginFail(1);  // a silent re-opening that fails still says so
    ASSERT_TRUE(start->connectFailedDialog()->isShow());

    // The next entry only tidies up: no indicator, the failure dialog closes.
    start->enterMapScene();
    frames(3);
    ASSERT_TRUE(mapInFront());
    // Drops the calls of the first entry, so that the check below speaks of the second entry
    // alone.
    social.calls.clear();
    Helper::enterStartScene();
    frames(2);
    seconds(1);
    EXPECT_TRUE(social.calls.empty());
    EXPECT_FALSE(start->connectingNode()->isShown());
    EXPECT_FALSE(start->connectFailedDialog()->isShow());
}

TEST_F(StartSceneTest, LogOutWhileNotLoggedInDoesNothing) {
    auto start = enterStart();
    // LogOut checks the log-in state first; otherwise the indicator would wait for an answer to a
    // request with nothing behind it.
    start->LogOut();
    EXPECT_TRUE(social.calls.empty());
    EXPECT_FALSE(start->connectingNode()->isShown());
}

TEST_F(StartSceneTest, LogOutConfirmedSwapsTheButtonsBack) {
    social.loggedIn = true;
    auto start = enterStart();
    // Finishes the re-opening that the entry began, so the indicator seen later belongs to the
    // log-out.
    social.loginOk();
    // Removes "register" and "ensure 5", which lets the list be compared whole below.
    social.calls.clear();

    tap(start->disConnectButton());
    frames(1);
    ASSERT_TRUE(start->confirmDialog()->isShow());
    seconds(1);
    tap(start->confirmDialog()->yesButton());
    // The request goes out on Yes, not on the first button, which only opened the confirmation.
    EXPECT_EQ(social.calls, (std::vector<std::string>{"logout 5"}));
    EXPECT_EQ(start->logouId(), "p-17");
    EXPECT_TRUE(start->connectingNode()->isShown());

    // As with the log-in, the state changes before the answer is reported, because the buttons are
    // chosen from it.
    social.loggedIn = false;
    social.logoutOk();
    EXPECT_TRUE(onScreen(start->connectButton()));
    EXPECT_FALSE(onScreen(start->disConnectButton()));
    EXPECT_FALSE(start->connectingNode()->isShown());
    seconds(1);
    EXPECT_FALSE(start->confirmDialog()->isShow());
    EXPECT_FALSE(ShieldLayer::isShown());
}

TEST_F(StartSceneTest, LogOutDeclinedOrFailed) {
    social.loggedIn = true;
    auto start = enterStart();
    social.loginOk();
    social.calls.clear();

    start->disConnectButtonCallback();
    seconds(1);
    // Declining closes the dialog and lifts the shield without any request to the social side.
    start->confirmDialog()->noButtonCallBack();
    seconds(1);
    EXPECT_FALSE(start->confirmDialog()->isShow());
    EXPECT_FALSE(ShieldLayer::isShown());
    EXPECT_TRUE(social.calls.empty());

    start->disConnectButtonCallback();
    seconds(1);
    start->confirmDialog()->yesButtonCallBack();
    seconds(1);
    // The stored log-in is still there after the failure, so the log-out button must remain, and
    // the same dialog as for a failed log-in explains it.
    social.logoutFail();
    EXPECT_FALSE(start->connectingNode()->isShown());
    EXPECT_TRUE(start->connectFailedDialog()->isShow());
    EXPECT_EQ(labelText(start->connectFailedDialog()->failedReasonLabel()), FAILREASON_OTHER);
    EXPECT_TRUE(onScreen(start->disConnectButton()));
}

TEST_F(StartSceneTest, AClosedFailureDialogBringsBackTheDialogItReplaced) {
    auto start = enterStart();
    auto failed = start->connectFailedDialog();
    GameDialog::Ptr confirm = start->confirmDialog();
    // The second argument is the dialog to bring back once this one has closed.
    failed->showDialog(start.get(), confirm);
    seconds(1);
    failed->close();
    seconds(1);
    EXPECT_FALSE(failed->isShow());
    EXPECT_TRUE(confirm->isShow());
    // Shown over the start screen without one to bring back: nothing comes back.
    confirm->hide();
    // show passes no dialog to bring back, so the confirmation named in the first round must not
    // be remembered.
    failed->show(start.get());
    seconds(1);
    failed->close();
    seconds(1);
    EXPECT_FALSE(confirm->isShow());
}

TEST_F(StartSceneTest, TheBusyIndicatorShowsAgainAfterATidyUp) {
    social.loggedIn = true;
    auto start = enterStart();
    // The entry with a stored log-in had put the indicator up; this takes it away while the scene
    // stays in front.
    start->resetScoialNode();
    EXPECT_FALSE(start->connectingNode()->isShown());
    start->LogOut();
    EXPECT_TRUE(start->connectingNode()->isShown());
    // Being marked as shown is not enough: the sprite also has to hang in the start scene again,
    // or nothing would be drawn.
    EXPECT_EQ(start->connectingNode()->sprite()->getParent(), start.get());
}

}  // namespace
TEST_F(StartSceneTest, TheFailureReasonCanWrapAtFourFifthsOfTheDialog) {
    auto start = enterStart();
    auto failed = start->connectFailedDialog();
    const std::string reason = "A reason without a single line break that runs on far too long";
    failed->setReason(reason);
    const platform::Node& label = *failed->failedReasonLabel();
    // Widths are multiplied by their node's scale before they are compared. A dialog 500 wide at
    // scale 0.5, for example, allows 0.8 * 500 * 0.5 = 200.
    const double limit = 0.8 * failed->node()->getContentSize().width * failed->node()->getScaleX();
    // The text must be wider than the limit while unwrapped, or the check at the end would pass
    // without any wrapping.
    ASSERT_GT(label.getContentSize().width * label.getScaleX(), limit);
    failed->SetLabelWidth();
    // Set after SetLabelWidth, so the limit has to hold for later texts too, here one with a very
    // long word at its end.
    failed->setReason(reason + " Pneumonoultramicroscopicsilicovolcanoconiosis");
    // The outline drawn around the text may stand a few points outside.
    EXPECT_LE(label.getContentSize().width * label.getScaleX(), limit + 8);
}

}  // namespace starttest
