// The six app-server requests against a real loopback server: the form each
// one posts, and which answers succeed (only a whole 200) and which fail with
// the single value -1.

#include <gtest/gtest.h>

#include <optional>

#include "online/SocialFixture.h"
#include "online/appserver/AppServerClient.h"
#include "online/appserver/AppServerProtocol.h"
#include "online/social/SocialAndroid.h"

namespace {

using namespace socialtest;
using testservers::AppAnswer;

// What one request came back with.
struct Outcome {
    // At most one of the three is expected to be filled: the decoded reply, the raw text or the
    // failure code. Which success member is used depends on the handler the request takes.
    std::optional<json> decoded;
    std::optional<std::string> text;
    std::optional<int> failure;
    bool done() const { return decoded || text || failure; }
};

// The helpers build handlers that write into an Outcome held by reference. That Outcome must
// outlive the request, so a test waits for it before it goes out of scope.
class AppServerClientTest : public SocialFixture {
protected:
    Social::ReplyHandler decodedInto(Outcome& o) {
        return [&o](const json& reply) { o.decoded = reply; };
    }
    Social::TextHandler textInto(Outcome& o) {
        return [&o](const std::string& reply) { o.text = reply; };
    }
    Social::ServerFailed failureInto(Outcome& o) {
        return [&o](int code) { o.failure = code; };
    }
    void getMail(Outcome& o) { SocialAndroid::getMail("p1", decodedInto(o), failureInto(o)); }
    // Sends an empty friend list, which is enough where a test looks at how the reply is treated
    // and not at what was posted.
    void putFriends(Outcome& o) {
        SocialAndroid::socialPutFriends("p1", json::array(), textInto(o), failureInto(o));
    }
    // Runs frames until a handler has fired. The ASSERT leaves just this helper when it times out;
    // the calling test carries on and its own checks then run on an empty Outcome.
    void wait(const Outcome& o) {
        ASSERT_TRUE(frameUntil([&] { return o.done(); }));
    }
};

// Each case pairs a call with the path and JSON it must produce. The lambdas take the Outcome as a
// parameter because a fresh one is made per case, while `friends` is captured by reference and
// lives as long as the table.
TEST_F(AppServerClientTest, EachRequestIsAFormPostOfOneJsonField) {
    struct Case {
        std::function<void(Outcome&)> send;
        std::string path;
        json request;
    };
    const json friends = json::array({{{"sid", "f1"}, {"name", "Fay"}}});
    const std::vector<Case> cases = {
        {[&](Outcome& o) {
             SocialAndroid::socialPutFriends("p1", friends, textInto(o), failureInto(o));
         },
         "putfriends",
         {{"sid", "p1"}, {"friends", friends}}},
        {[&](Outcome& o) {
             SocialAndroid::socialPutLevelsInfo("p1", json::array({{{"level", 1}, {"score", 90}}}),
                                                textInto(o), failureInto(o));
         },
         "putlevelscore",
         {{"sid", "p1"}, {"levelinfos", json::array({{{"level", 1}, {"score", 90}}})}}},
        {[&](Outcome& o) {
             // The last two numbers, 0 and 10, do not appear in the expected request: the server
             // is sent just the player and the level.
             SocialAndroid::socialGetRank("p1", 4, 0, 10, decodedInto(o), failureInto(o));
         },
         "getrank",
         {{"sid", "p1"}, {"level", 4}}},
        {[&](Outcome& o) {
             SocialAndroid::socialGetPlayerMaxLevel("p1", decodedInto(o), failureInto(o));
         },
         "getfriendsmaxlevel",
         {{"sid", "p1"}}},
        {[&](Outcome& o) {
             // The send time has a fraction of .5, which a double holds exactly, so it can be
             // compared for equality after the trip through JSON text.
             SocialAndroid::sendMail("p1", "f1", "New life received!", "Pat send you a life!", 1,
                                     1700000000.5, textInto(o), failureInto(o));
         },
         "sendmail",
         {{"from", "p1"},
          {"to", "f1"},
          {"title", "New life received!"},
          {"message", "Pat send you a life!"},
          {"type", 1},
          {"sendtime", 1700000000.5}}},
        {[&](Outcome& o) { getMail(o); }, "getmail", {{"sid", "p1"}}},
    };
    for (const Case& c : cases) {
        // Drops the previous case's request, so that the count of one below belongs to this case
        // alone.
        server.clearRequests();
        Outcome o;
        c.send(o);
        wait(o);
        EXPECT_FALSE(o.failure) << c.path;
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1u) << c.path;
        const auto& raw = requests[0].raw;
        EXPECT_EQ(raw.method, "POST");
        EXPECT_EQ(raw.path, "/" + c.path);
        EXPECT_TRUE(raw.query.empty());
        // rfind with position 0 matches at the start of the text or not at all, so this is a
        // prefix test that still accepts a charset after the type.
        EXPECT_EQ(
            raw.header("Content-Type").value_or("").rfind("application/x-www-form-urlencoded", 0),
            0u);
        // The body has a single form field, and the JSON decoded from it is what the next check
        // compares with the expected request.
        ASSERT_EQ(raw.form.size(), 1u) << raw.body;
        EXPECT_EQ(requests[0].request, c.request) << c.path;
    }
}

// The mail is stored as an object but comes back as a text inside the decoded list, so a caller
// has to parse each entry again. The friends reply is passed on as the plain text "ok".
TEST_F(AppServerClientTest, RepliesAreHandedOverDecodedOrAsText) {
    server.addMail("p1", {{"from", "f1"}, {"title", "T"}, {"message", "M"}, {"type", 1}});
    Outcome mail, put;
    getMail(mail);
    // Both requests are under way before either is waited for, so each reply must reach its own
    // Outcome.
    putFriends(put);
    wait(mail);
    wait(put);
    ASSERT_TRUE(mail.decoded);
    ASSERT_EQ(mail.decoded->size(), 1u);
    EXPECT_TRUE((*mail.decoded)[0].is_string());  // each mail is its own JSON text
    EXPECT_EQ(put.text, "ok");
}

// Runs the same answer through a request whose reply is decoded and one whose reply is plain text.
// They differ for NotJson and WrongShape: getmail fails on the content, while putfriends accepts a
// complete 200 whatever its body says.
TEST_F(AppServerClientTest, OnlyAWholeStatus200Succeeds) {
    struct Case {
        AppAnswer answer;
        bool decodedFails;  // "getmail"
        bool textFails;     // "putfriends": its reply is not decoded
    };
    const Case cases[] = {
        {AppAnswer::Status201, true, true},   {AppAnswer::Status204, true, true},
        {AppAnswer::Status500, true, true},   {AppAnswer::Dropped, true, true},
        {AppAnswer::Cut, true, true},         {AppAnswer::NotJson, true, false},
        {AppAnswer::WrongShape, true, false},
    };
    for (const Case& c : cases) {
        server.setAnswer("getmail", c.answer);
        server.setAnswer("putfriends", c.answer);
        Outcome mail, put;
        getMail(mail);
        putFriends(put);
        wait(mail);
        wait(put);
        const int answer = static_cast<int>(c.answer);
        EXPECT_EQ(mail.failure.has_value(), c.decodedFails) << answer;
        // The code is compared just where a failure is expected, since a successful request leaves
        // `failure` empty.
        if (c.decodedFails) {
            EXPECT_EQ(mail.failure, -1) << answer;
        }
        EXPECT_EQ(put.failure.has_value(), c.textFails) << answer;
        if (c.textFails) {
            EXPECT_EQ(put.failure, -1) << answer;
        }
    }
}

TEST_F(AppServerClientTest, ASlowReplyStillArrives) {
    // The reply is held back 300 ms and first looked for after about 100 ms, so the request must
    // still be pending then, neither answered nor given up.
    server.setAnswer("getmail", AppAnswer::Normal, std::chrono::milliseconds(300));
    Outcome o;
    getMail(o);
    seconds(0.1);
    EXPECT_FALSE(o.done());
    wait(o);
    EXPECT_TRUE(o.decoded);
}

TEST_F(AppServerClientTest, AReplyOverTheCapFails) {
    // The body is valid JSON of the right shape, a list with one text. The brackets and quotes add
    // 4 bytes to kMaxReplyBytes, so its size is the reason it is refused.
    server.http().setReply(
        "/getmail", testservers::ServerReply::json(
                        "[\"" + std::string(AppServerProtocol::kMaxReplyBytes, 'x') + "\"]"));
    Outcome o;
    getMail(o);
    wait(o);
    EXPECT_EQ(o.failure, -1);
}

TEST_F(AppServerClientTest, WithoutAServerSettingEveryRequestFailsAtOnce) {
    GameSetup::resetForTesting(dir.write("setup.json", json({{"AppServer", ""}}).dump()));
    // The client is reset after the settings are replaced, so that the request below works from
    // the new settings.
    AppServerClient::resetForTesting();
    Outcome o;
    // There is no wait before the failure is checked, so the handler must run within getMail()
    // itself.
    const std::string printed = printedBy([&] { getMail(o); });
    EXPECT_EQ(o.failure, -1);
    EXPECT_NE(printed.find("no \"AppServer\" setting"), std::string::npos) << printed;
    // Gives a request that was sent by mistake time to reach the server before the count is taken.
    settle();
    EXPECT_EQ(server.requests().size(), 0u);
}

}  // namespace
