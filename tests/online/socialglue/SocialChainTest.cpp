// The social glue as the game wires it, against the loopback app server: the
// requests after a log-in and what their replies become (friends' best
// levels, merged mail), the score upload with its flags, and the log-out.

#include <gtest/gtest.h>

#include "engine/core/SocialTimeouts.h"
#include "engine/store/DataHelper.h"
#include "online/SocialFixture.h"
#include "online/socialglue/MailUtil.h"
#include "online/socialglue/UpdateMaskScore.h"
#include "progression/start/StartSceneHooks.h"

namespace {

using namespace socialtest;
using testservers::AppAnswer;

// Runs the log-in chain against the fixture's server as player "p1". The tests read results from
// three places: the requests the server recorded, the state kept by SocialHelper, and the values
// saved through DataHelper.
class SocialChainTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The start screen registers the chain's handlers before it logs in.
        SocialHelper::registerLoginHandlers([] {}, [](const json&) {});
        // The player starts with no friends on the server, so the friends' levels depend on the
        // log-in sending the list first. By these scores f1's highest level is 5 and f2's is 3.
        server.setFriends("p1", json::array());
        server.setScore("f1", 3, 900);
        server.setScore("f1", 5, 400);
        server.setScore("f2", 3, 700);
    }
    // Logs in and waits until `count` requests reached the server and every
    // reply came back.
    void logIn(size_t count) {
        Social::facebookLogin(TIME_FOR_LOGIN_FOR_TESTS);
        // `count` is a minimum; a test that needs the exact number checks it itself. Waiting for
        // the count comes before settle() because the chain sends its later requests only after
        // earlier replies. A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(frameUntil([&] { return server.requests().size() >= count; }));
        ASSERT_TRUE(settle());
    }
    static std::string flagKey(int level) {
        // The key joins level and player, such as "MaskScoreisUpdate__12_p1" for level 12, so each
        // player has separate flags.
        return SocialHelper::makeUpdateScoreSting(level, "p1");
    }
    static bool uploaded(int level) { return DataHelper::getMaskScoreIsUpdate(flagKey(level)); }
    // The "levelinfos" of the last level-score upload.
    json lastUpload() const {
        // Stays a null value when no upload was recorded or the upload had no "levelinfos". That
        // is different from the empty object an upload without scores carries, so a comparison
        // with json::object() also proves that a request went out.
        json last;
        for (const auto& r : server.requests()) {
            if (r.path == "putlevelscore") {
                last = r.request.value("levelinfos", json());
            }
        }
        return last;
    }
    static constexpr int TIME_FOR_LOGIN_FOR_TESTS = 5;
};

TEST_F(SocialChainTest, ALogInPutsScoresAndFriendsThenAsksLevelsAndMailAfterThe200) {
    const std::string printed = printedBy([&] { logIn(4); });
    // Sent in this order; the last two only once the friends were taken.
    const auto putFriends = printed.find("AppServer: putfriends ");
    // find() gives npos, the largest value, for a line that was not printed. That fails this check
    // but would satisfy the two below, which therefore rely on the exact count and the path names
    // checked afterwards.
    EXPECT_LT(printed.find("AppServer: putlevelscore "), putFriends);
    EXPECT_GT(printed.find("AppServer: getfriendsmaxlevel "), putFriends);
    EXPECT_GT(printed.find("AppServer: getmail "), putFriends);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    std::vector<std::string> lastTwo = {requests[2].path, requests[3].path};
    // The level and mail requests may reach the server in either order, so their names are sorted
    // before the comparison.
    std::sort(lastTwo.begin(), lastTwo.end());
    EXPECT_EQ(lastTwo, (std::vector<std::string>{"getfriendsmaxlevel", "getmail"}));
    for (const auto& r : requests) {
        if (r.path == "putfriends") {
            EXPECT_EQ(r.request["sid"], "p1");
            EXPECT_EQ(r.request["friends"], defaultTestFile()["FriendsInfo"]);
        } else if (r.path == "putlevelscore") {
            // Nothing scored yet: the empty list still goes out, as "{}".
            EXPECT_EQ(r.request["levelinfos"], json::object());
        } else {
            EXPECT_EQ(r.request, json({{"sid", "p1"}})) << r.path;
        }
    }
    EXPECT_TRUE(SocialHelper::state().AllInfoComplete);
}

TEST_F(SocialChainTest, FriendsBestLevelsAreKeptForTheMap) {
    logIn(4);
    const json atThree = SocialHelper::GetFriendsByLevel(3);
    // f1 also has a score at level 3 but is listed only at level 5, the highest one. Level 3
    // therefore returns f2 alone, and level 4 returns nobody although f1 is past it.
    ASSERT_EQ(atThree.size(), 1u);
    EXPECT_EQ(atThree[0], json({{"sid", "f2"}, {"maxlevel", 3}, {"score", 700}}));
    const json atFive = SocialHelper::GetFriendsByLevel(5);
    ASSERT_EQ(atFive.size(), 1u);
    EXPECT_EQ(atFive[0]["sid"], "f1");
    EXPECT_TRUE(SocialHelper::GetFriendsByLevel(4).empty());
    EXPECT_EQ(SocialHelper::state().friendsInfo, defaultTestFile()["FriendsInfo"]);
}

TEST_F(SocialChainTest, AFailedFriendsPutStopsTheChain) {
    // 201 lies in HTTP's success range, yet it must stop the chain just as a 500 or a lost reply
    // does.
    for (AppAnswer answer : {AppAnswer::Status201, AppAnswer::Status500, AppAnswer::Dropped}) {
        server.clearRequests();
        server.setAnswer("putfriends", answer);
        // From the second round on the player is still logged in from the round before, and a
        // fresh log-in is needed to start the chain again.
        if (Social::isFacebookLogin()) {
            Social::facebookLogout({}, {}, TIME_FOR_LOGOUT);
        }
        logIn(2);
        // The extra time gives a chain that wrongly went on the chance to send its next requests;
        // without it the count of two could be checked too early.
        seconds(0.2);
        ASSERT_TRUE(settle());
        EXPECT_EQ(server.paths().size(), 2u) << static_cast<int>(answer);
        EXPECT_TRUE(SocialHelper::GetFriendsByLevel(3).empty());
        EXPECT_TRUE(SocialHelper::state().mailInfoList.empty());
    }
}

TEST_F(SocialChainTest, FetchedMailComesFirstAndEachIdOnce) {
    // The saved list holds one mail the server also has (m1), one it lacks (m9), and two identical
    // mails without an id.
    DataHelper::setMailInfoList(json::parse(R"([
        {"id": "m1", "from": "f1", "title": "old copy", "message": "x", "type": 1},
        {"id": "m9", "from": "f2", "title": "kept", "message": "y", "type": 1},
        {"from": "f2", "title": "no id", "message": "z", "type": 1},
        {"from": "f2", "title": "no id", "message": "z", "type": 1}])"));
    server.addMail(
        "p1",
        {{"id", "m1"}, {"from", "f1"}, {"title", "server copy"}, {"message", "x"}, {"type", 1}});
    server.addMail("p1",
                   {{"id", "m2"}, {"from", "f2"}, {"title", "new"}, {"message", "w"}, {"type", 1}});
    // This mail has no "from" and must not show up in the merged list.
    server.addMail("p1", {{"id", "m3"}, {"title", "no sender"}, {"message", "w"}, {"type", 1}});
    logIn(4);
    std::vector<std::string> titles;
    for (const json& mail : SocialHelper::state().mailInfoList) {
        titles.push_back(mail["title"]);
    }
    // Fetched mail leads in server order: m1 with the server's title, then m2, while m3 is
    // dropped. The saved mails follow without their m1. The two without an id cannot be matched by
    // id, so both stay, which makes five.
    EXPECT_EQ(titles, (std::vector<std::string>{"server copy", "new", "kept", "no id", "no id"}));
    EXPECT_EQ(DataHelper::getMailInfoList(), SocialHelper::state().mailInfoList);
    EXPECT_EQ(SocialHelper::mailListSize(), 5);

    // Fetched again: nothing doubles.
    SocialHelper::getMailIfo();
    // The log-in accounted for four requests, so the fifth is this second fetch.
    ASSERT_TRUE(frameUntil([&] { return server.requests().size() >= 5; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(SocialHelper::state().mailInfoList.size(), 5u);
}

TEST_F(SocialChainTest, ScoresGoOutUntilTheServerTakesThem) {
    // The scores are saved before the log-in, so the upload that the log-in itself sends must
    // carry them.
    DataHelper::setLevelScore(2, 300);
    DataHelper::setLevelScore(4, 800);
    server.setAnswer("putlevelscore", AppAnswer::Status500);
    logIn(4);
    // Only levels with a score are listed, in rising order, so level 3 is absent. The server
    // recorded the request even though it answered 500, which is why its content can be checked
    // here.
    EXPECT_EQ(lastUpload(), json::parse(R"([{"level":2,"score":300},{"level":4,"score":800}])"));
    EXPECT_FALSE(uploaded(2));
    EXPECT_FALSE(uploaded(4));

    // The next upload carries them again; the server takes them.
    server.setAnswer("putlevelscore", AppAnswer::Normal);
    UpdateMaskScore::putUpdateScore();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastUpload().size(), 2u);
    EXPECT_TRUE(uploaded(2));
    EXPECT_TRUE(uploaded(4));
    EXPECT_FALSE(uploaded(3));  // never scored: never marked

    // Nothing left: the upload still goes out, empty.
    UpdateMaskScore::putUpdateScore();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastUpload(), json::object());
}

TEST_F(SocialChainTest, ABetterScoreMadeWhileAnUploadIsInFlightStaysUnsent) {
    logIn(4);
    DataHelper::setLevelScore(2, 300);
    // The delayed answer keeps the first upload open long enough for the score to change before
    // its reply arrives.
    server.setAnswer("putlevelscore", AppAnswer::Normal, std::chrono::milliseconds(200));
    UpdateMaskScore::putUpdateScore();
    // The level is won again with more while the first upload is out.
    DataHelper::setLevelScore(2, 450);
    DataHelper::setMaskScoreIsUpdate(flagKey(2), false);
    ASSERT_TRUE(settle());
    // The late reply answers for 300 while the store already holds 450, so it must not mark the
    // level. A marked level is left out of the next upload, and the 450 would not be sent.
    EXPECT_FALSE(uploaded(2));

    server.setAnswer("putlevelscore", AppAnswer::Normal);
    UpdateMaskScore::putUpdateScore();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastUpload(), json::parse(R"([{"level":2,"score":450}])"));
    EXPECT_TRUE(uploaded(2));
}

TEST_F(SocialChainTest, TheLevelsSeamUploadsThroughTheGlue) {
    const auto& level = LevelSeams::hooks();
    // The hooks are called directly below, so the test stops here if one of them is unset.
    ASSERT_TRUE(level.getPlayerFacebookId && level.makeUpdateScoreSting && level.putUpdateScore);
    EXPECT_FALSE(level.getPlayerFacebookId());  // logged out: no id
    logIn(4);
    EXPECT_EQ(level.getPlayerFacebookId(), "p1");
    EXPECT_EQ(level.makeUpdateScoreSting(12, "p1"), "MaskScoreisUpdate__12_p1");
    DataHelper::setLevelScore(12, 1234);
    level.putUpdateScore();
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastUpload(), json::parse(R"([{"level":12,"score":1234}])"));
}

TEST_F(SocialChainTest, ALogOutForgetsTheFriendsAndSendsEveryScoreAgainAtTheNextLogIn) {
    DataHelper::setLevelScore(2, 300);
    logIn(4);
    // These are preconditions: the checks after the log-out prove something only if there was a
    // sent score and a friend to forget.
    ASSERT_TRUE(uploaded(2));
    ASSERT_FALSE(SocialHelper::GetFriendsByLevel(3).empty());

    // The start screen's log-out, as wired.
    StartSceneHooks::Done none = [] {};
    Social::facebookLogout(none, none, TIME_FOR_LOGOUT);
    // The id is passed in because the log-out has already dropped it, and the keys of the upload
    // flags contain it.
    SocialHelper::forgetOnLogout("p1");
    EXPECT_FALSE(uploaded(2));
    EXPECT_TRUE(SocialHelper::GetFriendsByLevel(3).empty());
    EXPECT_FALSE(SocialHelper::state().friendsInfo);
    EXPECT_TRUE(SocialHelper::state().mailInfoList.empty());
    // After the log-out the mail count has no value at all, which is not the same as a count of 0.
    EXPECT_FALSE(SocialHelper::mailListSize());
    EXPECT_FALSE(Social::getPlayerFacebookId());

    // Without this, logIn(4) would be satisfied by the first log-in's requests, and lastUpload()
    // could return the old upload.
    server.clearRequests();
    logIn(4);
    EXPECT_EQ(lastUpload(), json::parse(R"([{"level":2,"score":300}])"));
    EXPECT_TRUE(uploaded(2));
}

TEST_F(SocialChainTest, EveryRequiredSocialSeamIsWired) {
    // The function returns the names of the unset seams. Comparing with an empty list, and not
    // just testing for emptiness, prints those names on failure.
    EXPECT_EQ(Composition::checkRequiredSeams(), std::vector<std::string>{});
}

TEST(SocialNames, NamesAreCutToTwelveBytesOnACharacterBoundary) {
    struct Case {
        std::string name, shown;
    };
    // The limit counts UTF-8 bytes, not letters. "Abcdefghëijk" has 12 letters but 13 bytes, so it
    // is cut; keeping 9 bytes would end in the middle of "ë", so only 8 are kept before the dots.
    const Case cases[] = {
        {"Pat", "Pat"},
        {"Abcdefghijkl", "Abcdefghijkl"},   // 12 bytes: kept
        {"Abcdefghijklm", "Abcdefghi..."},  // 13: 9 and "..."
        {"Zoë Zoë Zo", "Zoë Zoë Zo"},       // 12 bytes with two-byte letters
        {"Abcdefghëijk", "Abcdefgh..."},    // the 9th byte would split "ë"
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SocialHelper::resetNameString(c.name), c.shown) << c.name;
    }
    // A missing name stays missing and does not turn into an empty string or dots.
    EXPECT_FALSE(SocialHelper::resetNameString(std::nullopt));
}

TEST(SocialNames, SplittingKeepsEmptyPiecesAndTheLastPart) {
    using V = std::vector<std::string>;
    // A text with n separators gives n + 1 pieces. Two neighbouring spaces therefore leave an
    // empty piece between them, and an empty text gives one empty piece, not an empty list.
    EXPECT_EQ(SocialHelper::splitstring("Pat Player", ' '), (V{"Pat", "Player"}));
    EXPECT_EQ(SocialHelper::splitstring(" Pat", ' '), (V{"", "Pat"}));
    EXPECT_EQ(SocialHelper::splitstring("Pat ", ' '), (V{"Pat", ""}));
    EXPECT_EQ(SocialHelper::splitstring("a  b", ' '), (V{"a", "", "b"}));
    EXPECT_EQ(SocialHelper::splitstring("", ' '), (V{""}));
}

TEST(SocialNames, ALifeMailNamesItsSender) {
    // The 21-byte name goes through the same cut as displayed names: its first 9 bytes, then three
    // dots.
    const MailUtil::Mail mail = MailUtil::makeSendLifeMail("Bartholomew-the-Great");
    EXPECT_EQ(mail.title, "New life received!");
    EXPECT_EQ(mail.message, "Bartholom... send you a life! \nDo you want to resend one?");
}

}  // namespace
