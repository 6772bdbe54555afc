// The facade on the desktop build: the social network simulated from
// "socialtest.json" with its delays and failure, the result functions that
// both builds feed (records dropped after a log-out, pictures one tick
// later, checked and pooled), and the misuses that are programming errors.

#include <gtest/gtest.h>

#include "engine/core/SocialTimeouts.h"
#include "online/SocialFixture.h"
#include "online/social/SocialCallback.h"
#include "online/social/SocialOnPC.h"
#include "online/social/SocialPicture.h"
#include "platform/FileUtils.h"

namespace {

using namespace socialtest;

// What the slots received.
struct Seen {
    int logins = 0;
    // Kept as JSON because a reason may be a number, such as 1, or a text, such as "cancelled".
    std::vector<json> failures;
    std::vector<json> players, friends;
    // Holding the textures keeps them alive, so two different ones can never share an address when
    // tests compare pointers.
    std::vector<std::pair<std::string, std::shared_ptr<platform::Texture2D>>> icons;
};

// Records what reaches the Social slots while the tests either run the simulated log-in or call
// the result functions directly. Time moves only through seconds(), which lets a test look just
// before and just after a delay. The slots are filled before the test body, since without a delay
// a log-in delivers its records before it returns.
class SocialSimulationTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        Social::registerFacebookLoginCallback(
            [this] { ++seen.logins; }, [this](const json& r) { seen.failures.push_back(r); });
        Social::registerFacebookGetPlayerInfo([this](const json& p) { seen.players.push_back(p); },
                                              {});
        Social::registerFacebookGetFriends([this](const json& f) { seen.friends.push_back(f); },
                                           {});
        Social::registerFacebookGetIconCallback(
            [this](const std::string& sid, const std::shared_ptr<platform::Texture2D>& t) {
                seen.icons.emplace_back(sid, t);
            });
    }
    // Starts from the default file each time, so changes do not add up: a second call drops what
    // the first one set.
    void withFile(const std::function<void(json&)>& change) {
        json file = defaultTestFile();
        change(file);
        writeTestFile(file);
    }
    // A picture record as the social network's side sends it.
    static std::string iconText(const std::string& sid, const std::string& base64) {
        return picture(sid, base64).dump();
    }
    // Sets the stored flag only; no handler runs and no record is fetched, so `seen` stays empty.
    static void logIn() { SocialUserDefault::setFacebookLogin(true); }

    Seen seen;
};

TEST_F(SocialSimulationTest, WithoutADelayTheChainRunsInsideTheCallAndPicturesOneTickLater) {
    Social::facebookLogin(TIME_FOR_GETINFO);
    EXPECT_TRUE(Social::isFacebookLogin());
    EXPECT_EQ(seen.logins, 1);
    ASSERT_EQ(seen.players.size(), 1u);
    EXPECT_EQ(seen.players[0]["sid"], "p1");
    EXPECT_EQ(Social::getPlayerFacebookId(), "p1");
    ASSERT_EQ(seen.friends.size(), 1u);
    EXPECT_EQ(seen.friends[0].size(), 2u);
    // The player and friends have arrived inside the call, but pictures wait for the next tick
    // even without a delay.
    EXPECT_TRUE(seen.icons.empty());

    seconds(1.0 / 60);
    // Two pictures for three people: the file has none for "f2", who simply gets no call.
    ASSERT_EQ(seen.icons.size(), 2u);
    EXPECT_EQ(seen.icons[0].first, "p1");
    EXPECT_EQ(seen.icons[1].first, "f1");
    EXPECT_NE(seen.icons[0].second, nullptr);
    // The slot receives the pooled texture itself, not a second one made from the same data.
    EXPECT_EQ(seen.icons[0].second, SocialCallback::pooledTexture("p1"));
    EXPECT_TRUE(SocialUserDefault::getUserIcon("f1"));
}

TEST_F(SocialSimulationTest, APositiveDelayWaitsAndALogOutCancelsIt) {
    withFile([](json& f) { f["LoginTimeDelay"] = 1; });
    Social::facebookLogin(TIME_FOR_GETINFO);
    // The delay is 1 second: nothing at 0.9, and the log-in with its player record by 1.1.
    seconds(0.9);
    EXPECT_EQ(seen.logins, 0);
    seconds(0.2);
    EXPECT_EQ(seen.logins, 1);
    EXPECT_EQ(seen.players.size(), 1u);

    // The stored session re-opened, but logged out before the delay is over.
    Social::ensureOpenFacebookSession(TIME_FOR_GETINFO);
    seconds(0.5);
    // Allowed during the re-opening because the stored session still counts as logged in. 1.5
    // seconds after the call, well past the delay, no second log-in has been reported.
    Social::facebookLogout({}, {}, TIME_FOR_LOGOUT);
    seconds(1);
    EXPECT_EQ(seen.logins, 1);
    EXPECT_FALSE(Social::isFacebookLogin());
}

TEST_F(SocialSimulationTest, AFailedLogInReportsItsReasonAfterAFifthOfASecond) {
    struct Case {
        std::function<void(json&)> change;
        json reason;
    };
    // A missing "LoginSuccess" counts as a failure too, and without a "LoginFailReason" the reason
    // is the number 1.
    const Case cases[] = {
        {[](json& f) { f["LoginSuccess"] = false; }, 1},
        {[](json& f) { f.erase("LoginSuccess"); }, 1},
        {[](json& f) {
             f["LoginSuccess"] = false;
             f["LoginFailReason"] = "cancelled";
         },
         "cancelled"},
    };
    for (const Case& c : cases) {
        // Drops the failure of the case before, so that the check for an empty list holds in every
        // round.
        seen.failures.clear();
        withFile(c.change);
        Social::facebookLogin(TIME_FOR_GETINFO);
        // Looks on both sides of the 0.2 seconds: nothing yet at 0.15, one failure by 0.25.
        seconds(0.15);
        EXPECT_TRUE(seen.failures.empty());
        seconds(0.1);
        ASSERT_EQ(seen.failures.size(), 1u);
        EXPECT_EQ(seen.failures[0], c.reason);
        EXPECT_FALSE(Social::isFacebookLogin());
    }
}

TEST_F(SocialSimulationTest, AFailureGoesToTheHandlerRegisteredWhenItArrived) {
    withFile([](json& f) { f["LoginSuccess"] = false; });
    Social::facebookLogin(TIME_FOR_GETINFO);
    int later = 0;
    // Replaces the handlers during the 0.2 second wait. The failure still goes to the earlier one,
    // so the handler is picked before the wait and not after it.
    Social::registerFacebookLoginCallback({}, [&later](const json&) { ++later; });
    seconds(0.3);
    EXPECT_EQ(seen.failures.size(), 1u);
    EXPECT_EQ(later, 0);
}

TEST_F(SocialSimulationTest, MisusesAreProgrammingErrors) {
    // Nobody is logged in yet, and that alone makes each of these calls up to inviteFriends() a
    // misuse, even with empty handlers.
    EXPECT_THROW(Social::facebookLogout({}, {}, TIME_FOR_LOGOUT), Social::SocialMisuse);
    EXPECT_THROW(Social::ensureOpenFacebookSession(5), Social::SocialMisuse);
    EXPECT_THROW(Social::getMail("p1", {}, {}, 30, 1), Social::SocialMisuse);
    EXPECT_THROW(Social::socialGetRank("p1", 1, 0, 10, {}, {}, 30, 1), Social::SocialMisuse);
    EXPECT_THROW(Social::socialPutLevelsInfo("p1", json::array(), {}, {}, 30, 1),
                 Social::SocialMisuse);
    EXPECT_THROW(Social::socialGetPlayerMaxLevel("p1", {}, {}, 30, 1), Social::SocialMisuse);
    EXPECT_THROW(Social::inviteFriends(), Social::SocialMisuse);
    Social::facebookLogin(TIME_FOR_GETINFO);
    try {
        Social::facebookLogin(TIME_FOR_GETINFO);
        // Reached only if nothing was thrown; without it a log-in taken twice would pass
        // unnoticed. The try block is there to check the message as well as the type.
        ADD_FAILURE() << "a second log-in was taken";
    } catch (const Social::SocialMisuse& e) {
        EXPECT_STREQ(e.what(), "Don't repeatedly call the login");
    }
    // Re-opening a stored session is the allowed second log-in.
    Social::ensureOpenFacebookSession(5);
    // One from the first log-in and one from the re-opening; the refused call reported none.
    EXPECT_EQ(seen.logins, 2);
    bool done = false;
    Social::facebookLogout([&done] { done = true; }, {}, TIME_FOR_LOGOUT);
    EXPECT_TRUE(done);
}

TEST_F(SocialSimulationTest, RecordsThatArriveLoggedOutOrMalformedAreDropped) {
    // Well-formed records, so being logged out is the only reason to drop them. They are not
    // stored either, which keeps a late answer from bringing back data after a log-out.
    GetPlayerInfoComplete(R"({"sid":"p1","name":"Pat"})");
    GetFacebookAppFriendsInfoComplete(R"([{"sid":"f1","name":"Fay"}])");
    EXPECT_TRUE(seen.players.empty());
    EXPECT_TRUE(seen.friends.empty());
    EXPECT_FALSE(SocialUserDefault::getFacebookInfo());
    EXPECT_FALSE(SocialUserDefault::getFacebookFriendsInfo());

    logIn();
    // In turn: empty text, null, an array, no id, an empty id, an id that is a number, and JSON
    // cut short. None may throw, reach the slot or be stored.
    for (const char* bad :
         {"", "null", "[1]", R"({"name":"Pat"})", R"({"sid":""})", R"({"sid":7})", "{\"sid\":"}) {
        GetPlayerInfoComplete(bad);
    }
    EXPECT_TRUE(seen.players.empty());
    EXPECT_FALSE(SocialUserDefault::getFacebookInfo());

    // Entries are judged one by one: "f2" has no name, the next has no id and 5 is no object, so
    // two of five remain and the list is still delivered.
    GetFacebookAppFriendsInfoComplete(
        R"([{"sid":"f1","name":"Fay"}, {"sid":"f2"}, {"name":"x"}, 5, {"sid":"f3","name":"Finn"}])");
    ASSERT_EQ(seen.friends.size(), 1u);
    EXPECT_EQ(seen.friends[0],
              json::parse(R"([{"sid":"f1","name":"Fay"},{"sid":"f3","name":"Finn"}])"));
    // What is stored is the filtered list, not the text that arrived.
    EXPECT_EQ(SocialUserDefault::getFacebookFriendsInfo(), seen.friends[0]);
}

TEST_F(SocialSimulationTest, TheSamePictureReusesItsTextureAndANewOneReplacesIt) {
    // The sizes differ, 4 and 5 pixels, so the width shows which picture a texture was made from.
    const std::string red = pngBase64(4, 4, support::kRed);
    const std::string blue = pngBase64(5, 5, support::kBlue);
    // No log-in comes first: unlike the player and friends records, pictures are also taken while
    // logged out.
    GetFacebookIconComplete(iconText("f1", red));
    GetFacebookIconComplete(iconText("f1", red));
    seconds(1.0 / 60);
    ASSERT_EQ(seen.icons.size(), 2u);
    // The slot is called for both arrivals, but the unchanged picture is not made into a second
    // texture.
    EXPECT_EQ(seen.icons[0].second, seen.icons[1].second);

    GetFacebookIconComplete(iconText("f1", blue));
    seconds(1.0 / 60);
    ASSERT_EQ(seen.icons.size(), 3u);
    EXPECT_NE(seen.icons[2].second, seen.icons[0].second);
    EXPECT_EQ(seen.icons[2].second->pixelsWide(), 5);
    // The stored text and the pooled texture change together, so neither still holds the red
    // picture.
    EXPECT_EQ(SocialUserDefault::getUserIcon("f1"), blue);
    EXPECT_EQ(SocialCallback::pooledTexture("f1"), seen.icons[2].second);
}

TEST_F(SocialSimulationTest, PicturesPostedInOneFrameAreEachHandledInOrder) {
    // Both are posted before the tick that handles them. Room for just one waiting picture would
    // lose "f1".
    GetFacebookIconComplete(iconText("f1", pngBase64(2, 2, support::kRed)));
    GetFacebookIconComplete(iconText("f2", pngBase64(3, 3, support::kGreen)));
    seconds(1.0 / 60);
    ASSERT_EQ(seen.icons.size(), 2u);
    EXPECT_EQ(seen.icons[0].first, "f1");
    EXPECT_EQ(seen.icons[1].first, "f2");
    EXPECT_EQ(seen.icons[1].second->pixelsWide(), 3);
}

TEST_F(SocialSimulationTest, APictureThatIsNotUsableIsSkippedAndTheOldOneStays) {
    const std::string good = pngBase64(4, 4, support::kRed);
    GetFacebookIconComplete(iconText("f1", good));
    seconds(1.0 / 60);
    ASSERT_EQ(seen.icons.size(), 1u);
    // Made only of letters that Base64 allows, so it is the length that gets it refused.
    const std::string oversized(SocialPicture::kMaxBase64Bytes + 4, 'A');
    // Each entry fails in one way: no data, a character outside Base64, data that is no image, too
    // much data, an empty id, a number in place of the text, and text that is not JSON.
    const std::string bad[] = {
        iconText("f1", ""),
        iconText("f1", "not*base64"),
        iconText("f1", platform::crypto::base64Encode("this is no picture")),
        iconText("f1", oversized),
        picture("", good).dump(),
        R"({"sid":"f1","facebookicon":7})",
        "not json",
    };
    for (const std::string& text : bad) {
        GetFacebookIconComplete(text);
    }
    // Pictures are decoded on the tick and not when they are posted, so the output has to be
    // captured around the tick.
    const std::string printed = printedBy([] { seconds(1.0 / 60); });
    EXPECT_EQ(seen.icons.size(), 1u);
    // A refused picture must not wipe the stored one, or one bad answer would cost the friend a
    // working picture.
    EXPECT_EQ(SocialUserDefault::getUserIcon("f1"), good);
    EXPECT_NE(printed.find("not valid Base64; skipped"), std::string::npos) << printed;
    EXPECT_NE(printed.find("does not decode; skipped"), std::string::npos) << printed;
    EXPECT_NE(printed.find("more than a picture may hold"), std::string::npos) << printed;
}

TEST_F(SocialSimulationTest, APictureWithLineBreaksInItsBase64IsTaken) {
    std::string wrapped = pngBase64(4, 4, support::kRed);
    // Breaks after every 76 characters. The step is 77 because the inserted break takes a place
    // too: after the one at 76, the next belongs at 153.
    for (std::size_t at = 76; at < wrapped.size(); at += 77) {
        wrapped.insert(at, "\n");
    }
    GetFacebookIconComplete(iconText("f1", wrapped));
    seconds(1.0 / 60);
    EXPECT_EQ(seen.icons.size(), 1u);
}

TEST_F(SocialSimulationTest, InviteInformationIsSimulatedWithItsOwnHandlersAndDelay) {
    withFile([](json& f) {
        f["GetInviteInfoSuccess"] = true;
        f["InviteInfoData"] = {{"invited", json::array({"f1"})}};
        f["InviteDelay"] = 0.5;
    });
    // Asking for invite information needs a log-in; the flag alone is enough, without the chain of
    // a real one.
    logIn();
    std::vector<json> got;
    int failed = 0;
    Social::socialGetInviteInfo(
        "p1", [&got](const json& d) { got.push_back(d); }, [&failed] { ++failed; }, 30, 1);
    // The delay is 0.5 seconds: nothing at 0.4, the data by 0.6.
    seconds(0.4);
    EXPECT_TRUE(got.empty());
    seconds(0.2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], json({{"invited", json::array({"f1"})}}));

    // Built from the default file again, so the "InviteDelay" above is gone as well.
    withFile([](json& f) { f["GetInviteInfoSuccess"] = false; });
    Social::socialGetInviteInfo(
        "p1", [&got](const json& d) { got.push_back(d); }, [&failed] { ++failed; }, 30, 1);
    EXPECT_EQ(failed, 1);  // no delay given: at once
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(SocialSimulationTest, TheNetworkAndTheIdComeFromTheTestFile) {
    EXPECT_TRUE(Social::isNetworkConnect());
    // A file that does not mention the network counts as having none, so a connection has to be
    // stated.
    withFile([](json& f) {
        f.erase("NetworkConnect");
        f["FacebookId"] = "pc-1";
    });
    EXPECT_FALSE(Social::isNetworkConnect());
    EXPECT_EQ(SocialOnPC::getPlayerFacebookId(), "pc-1");
}

TEST_F(SocialSimulationTest, TheTestFileIsReadFromTheShippedRootOnly) {
    auto& files = platform::FileUtils::getInstance();
    // FileUtils is shared by the whole process, so the root is saved here and put back at the end.
    // The checks in between are EXPECTs, which let the test run on to that clean-up.
    const std::string savedRoot = files.getDataRoot();
    TempDir shipped, package;
    package.write(SocialTestConfig::kFileName, json({{"NetworkConnect", true}}).dump());
    files.setDataRoot(shipped.path());
    files.addSearchPath(package.path(), true);
    // Without a path the file is looked for in the data root, where there is none yet, though the
    // package on the search path has one.
    SocialTestConfig::resetForTesting();
    EXPECT_FALSE(Social::isNetworkConnect());  // a package cannot bring one

    shipped.write(SocialTestConfig::kFileName, json({{"NetworkConnect", true}}).dump());
    // Needed again after the write, so that the new file is read in place of the earlier answer.
    // The content is the package's, so only the place makes the difference.
    SocialTestConfig::resetForTesting();
    EXPECT_TRUE(Social::isNetworkConnect());
    files.removeSearchPath(package.path());
    files.setDataRoot(savedRoot);
}

}  // namespace
