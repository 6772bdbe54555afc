// The fire-and-forget POST and its callbacks, against a real loopback server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CommonNet.h"
#include "platform/http/HttpTestSupport.h"

namespace {

using namespace httptest;
using platform::HttpClient;
using testservers::ServerReply;

// Counts how often each callback ran, so a test can tell one run from two; a total of 0 means that
// none ran.
struct Outcome {
    int success = 0, fail = 0, noReply = 0;
    int total() const { return success + fail + noReply; }
};

class PostDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        // The client is one shared instance, so limits set here, or a shutdown done by a test,
        // would last beyond it; TearDown purges the client for that reason.
        HttpClient::getInstance().setLimits(shortLimits());
    }
    void TearDown() override { HttpClient::purge(); }

    // Posts with the given headers and pumps until the shared client has
    // nothing pending; returns which callbacks ran.
    Outcome post(const std::string& url, const Common::HeaderTable& header = {},
                 bool withNoReply = false) {
        // The callbacks write into this local by reference. The pump below has to run until
        // nothing is pending, or a late callback would write to an object that no longer exists.
        Outcome o;
        if (withNoReply) {
            Common::postData(
                url, "a=1", header, [&] { ++o.success; }, [&] { ++o.fail; }, [&] { ++o.noReply; });
        } else {
            Common::postData(
                url, "a=1", header, [&] { ++o.success; }, [&] { ++o.fail; });
        }
        EXPECT_TRUE(pumpUntil(HttpClient::getInstance(),
                              [] { return HttpClient::getInstance().pendingCount() == 0; }));
        return o;
    }

    testservers::LoopbackHttpServer server;
};

TEST_F(PostDataTest, StatusChoosesTheCallback) {
    // The border lies at 400: every status listed below it counts as success, including 304 and
    // 399, and those from 400 up call the failure callback.
    const struct {
        int status;
        bool success;
    } cases[] = {{200, true},  {204, true},  {304, true}, {399, true},
                 {400, false}, {404, false}, {500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server.setReply("/p", ServerReply::statusOnly(c.status));
        const Outcome o = post(server.url("/p"));
        EXPECT_EQ(o.success, c.success ? 1 : 0);
        EXPECT_EQ(o.fail, c.success ? 0 : 1);
    }
}

// Without a whole reply neither callback runs; the extended form reports it.
TEST_F(PostDataTest, NoWholeReplyCallsNeitherButTheNoReplyCallback) {
    RefusingPort refusing;
    server.setReply("/dropped", ServerReply::dropped());
    // A status line arrives, then the body is cut short: not a reply to act on.
    ServerReply cut = ServerReply::text(std::string(4096, 'x'), 200);
    cut.truncateAfter = 10;
    server.setReply("/cut", cut);
    ServerReply cutError = ServerReply::text(std::string(4096, 'x'), 500);
    // An error status with a cut body must not count as a failure either: the status decides only
    // once the whole reply has arrived.
    cutError.truncateAfter = 10;
    server.setReply("/cut500", cutError);

    for (const std::string& url :
         {refusing.url("/p"), server.url("/dropped"), server.url("/cut"), server.url("/cut500")}) {
        SCOPED_TRACE(url);
        // Each address is posted to twice. The plain form stays silent, while the extended form
        // must report the missing reply exactly once.
        const Outcome plain = post(url);
        EXPECT_EQ(plain.total(), 0);
        const Outcome extended = post(url, {}, true);
        EXPECT_EQ(extended.success + extended.fail, 0);
        EXPECT_EQ(extended.noReply, 1);
    }
}

TEST_F(PostDataTest, AbsentCallbacksAreSkipped) {
    server.setReply("/ok", ServerReply::statusOnly(200));
    server.setReply("/bad", ServerReply::statusOnly(500));
    Common::postData(server.url("/ok"), "x", {}, {}, {});
    Common::postData(server.url("/bad"), "x", {}, {}, {});
    EXPECT_TRUE(pumpUntil(HttpClient::getInstance(),
                          [] { return HttpClient::getInstance().pendingCount() == 0; }));
    // Both requests did go out, so leaving out the callbacks does not suppress the post itself.
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(PostDataTest, SendsBodyAndHeaderLinesAsGiven) {
    server.setReply("/p", ServerReply::statusOnly(200));
    post(server.url("/p"), {{"A", "B"}, {"X-Game", "hexpop"}});
    post(server.url("/p"));
    const auto requests = server.requests();
    // post() waits for each exchange to end, so index 0 is the request with the two headers and
    // index 1 the plain one.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "a=1");
    EXPECT_EQ(requests[0].header("A"), "B");
    EXPECT_EQ(requests[0].header("X-Game"), "hexpop");
    // The empty table adds nothing: the second request has exactly the first's
    // headers less the two given.
    std::vector<std::string> plain, extra;
    // Only the names are compared, in the order they were received; values play no part.
    for (const auto& [name, value] : requests[1].headers) {
        plain.push_back(name);
    }
    for (const auto& [name, value] : requests[0].headers) {
        if (name != "A" && name != "X-Game") {
            extra.push_back(name);
        }
    }
    EXPECT_EQ(plain, extra);
}

TEST_F(PostDataTest, PrintsUrlAndData) {
    server.setReply("/p", ServerReply::statusOnly(200));
    ::testing::internal::CaptureStdout();
    // The post has to run between the start and the end of the capture, since the line is looked
    // for on standard output.
    post(server.url("/p"));
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Common.postData: " + server.url("/p") + " a=1"), std::string::npos) << out;
}

TEST_F(PostDataTest, RefusedByAShutDownClientCountsAsNoReply) {
    HttpClient::getInstance().shutdown();
    int noReply = 0;
    // No pumping follows, so a client that has been shut down must lead to the callback before
    // postData returns.
    Common::postData(server.url("/p"), "x", {}, {}, {}, [&] { ++noReply; });
    EXPECT_EQ(noReply, 1);
}

TEST_F(PostDataTest, BlockingPostHandsOverTheReplyBody) {
    server.setReply("/tool", ServerReply::text("answer"));
    std::string body = "unset";
    // postData2 returns only after the exchange, so body can be checked on the next line without
    // pumping.
    Common::postData2(server.url("/tool"), "data", [&](const std::string& text) { body = text; });
    EXPECT_EQ(body, "answer");
    const auto request = server.waitForRequest("/tool");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, "data");
    EXPECT_EQ(request->header("content-type"), "text/plain");
    // "data" is four bytes long.
    EXPECT_EQ(request->header("content-length"), "4");

    RefusingPort refusing;
    Common::postData2(refusing.url("/tool"), "data", [&](const std::string& text) { body = text; });
    // The callback runs on a refused connection too, with an empty text; it overwrites the
    // "answer" left from the first post, which shows that it was called.
    EXPECT_EQ(body, "");
    Common::postData2(server.url("/tool"), "data", {});  // no callback: nothing to call
}

}  // namespace
