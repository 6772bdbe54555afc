// The facade on Android, seen through a recording bridge: the Facebook work
// asked of the engine's activity with its method names and signatures, the
// follow-up requests the result functions make, and what stays local.

#include <gtest/gtest.h>

#include "engine/core/CommonBridge.h"
#include "engine/core/SocialTimeouts.h"
#include "online/SocialFixture.h"
#include "online/social/SocialCallback.h"
#include "online/socialglue/SocialHelper.h"

namespace {

using namespace socialtest;
using Call = RecordingBridge::Call;

// Plays the Android side by hand: Social and SocialHelper calls land in a recording bridge, and
// the tests call the result functions the activity would call. Each result may ask for more: a
// log-in leads to the player's record, that to the friends and the player's picture, and the
// friends to their pictures. Request results go instead to a screen hook, chosen by the dialog
// name kept in SocialHelper's state.
class SocialAndroidTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        bridge = pretendAndroid();
    }
    // Empties the record as it returns it, so each step's calls are counted from index 0 without
    // those of earlier steps.
    std::vector<Call> take() {
        auto calls = bridge->calls;
        bridge->calls.clear();
        return calls;
    }
    // Both argument lists are turned into JSON, so types count as well as values and a mismatch
    // prints readably. The signature is a JNI descriptor: "(ZI)V" takes a boolean and an int and
    // returns nothing.
    static void expectCall(const Call& c, const std::string& method,
                           const platform::BridgeArgs& args, const std::string& signature) {
        EXPECT_EQ(c.classPath, Common::kEngineActivityClass) << method;
        EXPECT_EQ(c.method, method);
        EXPECT_EQ(json(c.args), json(args)) << method;
        EXPECT_EQ(c.signature, signature) << method;
    }
    std::shared_ptr<RecordingBridge> bridge;
};

TEST_F(SocialAndroidTest, LogInAndTheResultFunctionsAskTheActivity) {
    Social::facebookLogin(5);
    auto calls = take();
    ASSERT_EQ(calls.size(), 1u);
    expectCall(calls[0], "facebookLogin", {true, 5}, "(ZI)V");
    EXPECT_FALSE(Social::isFacebookLogin());  // until the Android side answers

    int logins = 0;
    // Registered after the request went out, yet it is called: a success looks up its handler when
    // it arrives.
    Social::registerFacebookLoginCallback([&logins] { ++logins; }, {});
    FacebookLoginSuccess();
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(Social::isFacebookLogin());
    calls = take();
    ASSERT_EQ(calls.size(), 1u);
    expectCall(calls[0], "requestPlayerInfo", {}, "()V");

    // The player's id from this record is needed for the picture request, which is why that
    // request could not go out with the log-in.
    GetPlayerInfoComplete(R"({"sid":"p1","name":"Pat"})");
    calls = take();
    ASSERT_EQ(calls.size(), 2u);
    expectCall(calls[0], "requestFriendsInfo", {}, "()V");
    expectCall(calls[1], "requestFacebookIcon", {"p1"}, "(Ljava/lang/String;)V");

    GetFacebookAppFriendsInfoComplete(R"([{"sid":"f1","name":"Fay"},{"sid":"f2","name":"Finn"}])");
    calls = take();
    ASSERT_EQ(calls.size(), 2u);
    expectCall(calls[0], "requestFacebookIcon", {"f1"}, "(Ljava/lang/String;)V");
    expectCall(calls[1], "requestFacebookIcon", {"f2"}, "(Ljava/lang/String;)V");

    // The silent re-open allows no log-in screens.
    Social::ensureOpenFacebookSession(5);
    calls = take();
    ASSERT_EQ(calls.size(), 1u);
    expectCall(calls[0], "facebookLogin", {false, 5}, "(ZI)V");
}

TEST_F(SocialAndroidTest, LogOutInviteAndRequestsGoToTheActivity) {
    // Sets only the stored flag. A full log-in would start the chain and add its own calls to the
    // three counted below.
    SocialUserDefault::setFacebookLogin(true);
    Social::inviteFriends();
    // Must neither call a handler nor reach the activity: both handlers fail the test, and the
    // call is missing from the three recorded.
    Social::socialGetInviteInfo(
        "p1", [](const json&) { ADD_FAILURE(); }, [] { ADD_FAILURE(); }, 30, 1);
    SocialHelper::sendFacebookRequest("f1", SocialHelper::GIVE_LIFE_MESSAGE);
    bool loggedOut = false;
    Social::facebookLogout([&loggedOut] { loggedOut = true; }, {}, TIME_FOR_LOGOUT);
    const auto calls = take();
    ASSERT_EQ(calls.size(), 3u);
    expectCall(calls[0], "inviteFacebookFriends", {}, "()V");
    expectCall(calls[1], "sendFacebookRequest", {"f1", "give you a life!"},
               "(Ljava/lang/String;Ljava/lang/String;)V");
    expectCall(calls[2], "facebookLogout", {}, "()V");
    // The success handler has run although the activity answered nothing: a log-out does not wait
    // for the Android side.
    EXPECT_TRUE(loggedOut);
    EXPECT_FALSE(Social::isFacebookLogin());
}

TEST_F(SocialAndroidTest, RequestResultsReachTheDialogThatAsked) {
    int mailDialog = 0, sendLifeRow = 0;
    // Starts from the hooks already set and replaces two, so the others keep working.
    SocialScreenHooks hooks = SocialHelper::screenHooks();
    hooks.mailDialogRequestSucceeded = [&mailDialog] { ++mailDialog; };
    hooks.sendLifeRowRequestSucceeded = [&sendLifeRow] { ++sendLifeRow; };
    SocialHelper::setScreenHooks(hooks);

    SocialHelper::state().sendDialogName = SocialHelper::MAIL_DIALOG;
    SocialHelper::sendFacebookRequest("f1", SocialHelper::GIVE_LIFE_MESSAGE);
    SendRequestSuccess(2);
    // The name is read when the result arrives, so the second success goes to the send-life row
    // although no new request was made.
    SocialHelper::state().sendDialogName = SocialHelper::SEND_LIFE_DIALOG;
    SendRequestSuccess(2);
    // An int is enough to stand for the row, as the test only looks at whether the error lets go
    // of it.
    SocialHelper::state().sendlifeContainer = std::make_shared<int>(1);
    SendRequestError();
    EXPECT_EQ(mailDialog, 1);
    EXPECT_EQ(sendLifeRow, 1);
    EXPECT_EQ(SocialHelper::state().sendlifeContainer, nullptr);
}

TEST_F(SocialAndroidTest, InvitationResultsAreOnlyLogged) {
    // These results have no handler to observe, so the captured output is the evidence; the
    // failure's reason must appear in it.
    const std::string printed = printedBy([] {
        ShareFacebookMessageSuccess();
        ShareFacebookMessageFail("no network");
    });
    EXPECT_NE(printed.find("the invitation was shared"), std::string::npos) << printed;
    EXPECT_NE(printed.find("no network"), std::string::npos) << printed;
}

}  // namespace
