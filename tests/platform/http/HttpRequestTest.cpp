// Requests arrive as sent and replies come back as answered.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HttpTestSupport.h"

namespace {

using namespace httptest;
using platform::HttpFailure;
using platform::HttpRequest;
using testservers::ServerReply;

using RequestTest = HttpFixture;

// Covers the raw body path: nothing may be encoded, trimmed or added between the string given to
// post() and what the server records.
TEST_F(RequestTest, RawPostBodyAndHeadersArriveAsSent) {
    server.setReply("/report", ServerReply::text("stored"));
    // The zero byte is added as a char because a literal would end at it. The body is 30 bytes: 25
    // up to and including the newline, the zero, then "tail". Code that measured it as a C string
    // would send 25.
    const std::string body = std::string("info={\"a\":1,\"b\":\"x y&z\"}\n") + '\0' + "tail";
    HttpRequest request = HttpRequest::post(server.url("/report"), body);
    request.addHeader("A", "B").addHeader("X-Token", "t0k3n");

    const auto response = run(request);

    EXPECT_EQ(response.failure, HttpFailure::None) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "stored");
    EXPECT_TRUE(response.error.empty());
    // The result has to be tested before it is dereferenced, hence the ASSERT; the EXPECT checks
    // after it let one run report several differences.
    const auto seen = server.waitForRequest("/report");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "POST");
    EXPECT_EQ(seen->body, body);
    EXPECT_EQ(seen->header("A"), "B");
    EXPECT_EQ(seen->header("X-Token"), "t0k3n");
    EXPECT_EQ(seen->header("Content-Length"), std::to_string(body.size()));
    EXPECT_FALSE(seen->hasHeader("Expect"));
}

TEST_F(RequestTest, LargePostIsSentWithoutExpect) {
    // libcurl asks for "100 Continue" on large bodies unless told not to.
    server.setReply("/big", ServerReply::text("ok"));
    // 2 MiB plus 17 bytes, so the body cannot go out in one small write and does not end on a
    // block boundary.
    std::string body(2 * 1024 * 1024 + 17, 'x');
    // Scatters letters through the x's so that lost, repeated or swapped blocks change the
    // content. The step of 4099 is not a multiple of a usual block size, and the letter changes
    // with it: offset 0 gets 'a', 4099 gets 'r' (4099 % 26 is 17), 8198 gets 'i'.
    for (size_t i = 0; i < body.size(); i += 4099) {
        body[i] = static_cast<char>('a' + i % 26);
    }

    const auto response = run(HttpRequest::post(server.url("/big"), body));

    EXPECT_EQ(response.status, 200) << response.error;
    const auto seen = server.waitForRequest("/big");
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->hasHeader("Expect"));
    // A plain == with the size as message keeps two bodies of 2 MB out of the failure output.
    EXPECT_TRUE(seen->body == body) << "body of " << seen->body.size() << " bytes differs";
}

// Each pair holds something that breaks if sent raw. An unencoded "a b&c=d" would split into
// name="a b" and a second field c="d", and a bare + would be read back as a space. The empty value
// checks that its key is still sent.
TEST_F(RequestTest, FormValuesAreUrlEncoded) {
    server.setReply("/form", ServerReply::text("ok"));
    const platform::HttpFormValues values = {
        {"name", "a b&c=d"}, {"\xC3\xBC", "\xE2\x82\xAC/+%"}, {"empty", ""}};

    const auto response = run(HttpRequest::postForm(server.url("/form"), values));

    EXPECT_EQ(response.status, 200) << response.error;
    const auto seen = server.waitForRequest("/form");
    ASSERT_TRUE(seen);
    // StartsWith leaves room for a parameter such as a charset after the type. value_or turns a
    // missing header into a failed match.
    EXPECT_THAT(seen->header("Content-Type").value_or(""),
                ::testing::StartsWith("application/x-www-form-urlencoded"));
    const std::map<std::string, std::string> expected = {
        {"name", "a b&c=d"}, {"\xC3\xBC", "\xE2\x82\xAC/+%"}, {"empty", ""}};
    // Compares the pairs as the server decoded them, held in a map, so the order of the fields on
    // the wire does not matter.
    EXPECT_EQ(seen->form, expected);
}

// The reply is registered, and the request looked up, under the bare path; the query is checked
// separately as decoded pairs.
TEST_F(RequestTest, GetCarriesItsQuery) {
    server.setReply("/getadconf", ServerReply::json(R"({"ok":1})"));

    const auto response = run(HttpRequest::get(server.url("/getadconf?appid=12345&v=3")));

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"ok":1})");
    const auto seen = server.waitForRequest("/getadconf");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "GET");
    EXPECT_EQ(seen->query, (std::map<std::string, std::string>{{"appid", "12345"}, {"v", "3"}}));
}

struct StatusCase {
    const char* name;
    int status;
};

class StatusTest : public HttpFixture, public ::testing::WithParamInterface<StatusCase> {};

// Any status counts as a completed transfer, and only 2xx makes ok() true. With 399, for example,
// failure is None, completed() is true and the body is delivered, yet ok() is false.
TEST_P(StatusTest, StatusAndBodyComeBack) {
    const int status = GetParam().status;
    server.setReply("/s", ServerReply::text("body " + std::to_string(status), status));

    const auto response = run(HttpRequest::post(server.url("/s"), "x"));

    EXPECT_EQ(response.failure, HttpFailure::None) << response.error;
    EXPECT_TRUE(response.completed());
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.body, "body " + std::to_string(status));
    EXPECT_EQ(response.ok(), status >= 200 && status < 300);
}

INSTANTIATE_TEST_SUITE_P(Statuses, StatusTest,
                         ::testing::Values(StatusCase{"ok", 200}, StatusCase{"created", 201},
                                           StatusCase{"below400", 399}, StatusCase{"notFound", 404},
                                           StatusCase{"serverError", 500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestTest, RedirectWithinHttpIsFollowed) {
    ServerReply moved = ServerReply::statusOnly(302);
    // The address is built at run time because it contains the port of this test's server.
    moved.headers = {{"Location", server.url("/final")}};
    server.setReply("/moved", moved);
    server.setReply("/final", ServerReply::text("arrived"));

    const auto response = run(HttpRequest::get(server.url("/moved")));

    // The caller sees the status and body of the last reply; the 302 in between does not show.
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "arrived");
}

// A POST answered with a redirect is not sent on: a 307 or 308 would post
// the same body (a report with the install's id) to the host it names.
TEST_F(RequestTest, PostsDoNotFollowRedirects) {
    // A second server has its own request count, so a POST that was sent on would be seen there
    // and not be mixed up with the four expected requests to the first one.
    testservers::LoopbackHttpServer elsewhere;
    ASSERT_TRUE(elsewhere.isRunning());
    elsewhere.setReply("/collect", ServerReply::text("taken"));
    // Clients commonly turn a POST into a GET on 301 and 302, but 307 and 308 require the method
    // and body to be repeated, so both groups are tried.
    for (int code : {301, 302, 307, 308}) {
        // Adds the code to each failure message, as the checks are the same in every round.
        SCOPED_TRACE(code);
        ServerReply moved = ServerReply::statusOnly(code);
        moved.headers = {{"Location", elsewhere.url("/collect")}};
        server.setReply("/report", moved);

        const auto response = run(HttpRequest::post(server.url("/report"), "info={}"));

        // A redirect that is not followed is a normal completed reply, with the redirect's own
        // code as status.
        EXPECT_EQ(response.failure, HttpFailure::None) << response.error;
        EXPECT_EQ(response.status, code);
    }
    // Counted once for all four rounds. Each run() has waited for its completion, so no transfer
    // is still under way here.
    EXPECT_EQ(elsewhere.requestCount(), 0u);
}

// Transfers that end without a complete reply: status 0 (unless the status
// line had arrived), a failure kind and a readable error.
struct FailureCase {
    const char* name;
    // Called from the test body, not when the case table is built, because the ports of the server
    // and the refusing socket exist only once the fixture does. It registers any reply the case
    // needs and returns the request to send.
    std::function<HttpRequest(testservers::LoopbackHttpServer&, const RefusingPort&)> setUp;
    HttpFailure failure;
    long status;
};

class FailureTest : public HttpFixture, public ::testing::WithParamInterface<FailureCase> {
protected:
    // A member, so the port stays bound, and therefore refusing, for the whole test.
    RefusingPort refusing;
};

TEST_P(FailureTest, FailsWithItsKind) {
    platform::HttpLimits limits = shortLimits();
    // Well below the 3 s delay of "serverTooSlow", and below the 1 s low-speed time, so the total
    // request limit is the one that ends that case.
    limits.requestTimeout = 300ms;
    // Sits between the 800-byte body of "replyCutShort" and the 4,096 bytes of "replyOverTheCap",
    // so only the latter can hit the cap.
    limits.maxBodyBytes = 1024;
    // Has to come before run(), which sends the request.
    client.setLimits(limits);

    const auto response = run(GetParam().setUp(server, refusing));

    EXPECT_EQ(response.failure, GetParam().failure)
        << platform::httpFailureName(response.failure) << ": " << response.error;
    EXPECT_EQ(response.status, GetParam().status);
    EXPECT_FALSE(response.error.empty());
    EXPECT_FALSE(response.completed());
    // Holds even when part of the body had arrived, as in "replyCutShort": a partial body is not
    // handed to the caller.
    EXPECT_TRUE(response.body.empty());
}

// The expected status tells how far each transfer got: 0 when it ended before a status line, 200
// or 302 when it failed afterwards.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureTest,
    ::testing::Values(FailureCase{"connectionRefused",
                                  [](auto&, const RefusingPort& p) {
                                      return HttpRequest::post(p.url("/report"), "info={}");
                                  },
                                  HttpFailure::ConnectFailed, 0},
                      FailureCase{"serverTooSlow",
                                  [](testservers::LoopbackHttpServer& s, auto&) {
                                      s.setReply("/slow", ServerReply::delayed(
                                                              3000ms, ServerReply::text("late")));
                                      return HttpRequest::post(s.url("/slow"), "x");
                                  },
                                  HttpFailure::TimedOut, 0},
                      FailureCase{"connectionDropped",
                                  [](testservers::LoopbackHttpServer& s, auto&) {
                                      s.setReply("/drop", ServerReply::dropped());
                                      return HttpRequest::post(s.url("/drop"), "x");
                                  },
                                  HttpFailure::ConnectionLost, 0},
                      FailureCase{"replyCutShort",
                                  [](testservers::LoopbackHttpServer& s, auto&) {
                                      // 800 bytes announced as the full body, cut after 100: the
                                      // cap is not reached, so the failure must be ConnectionLost
                                      // and not TooLarge.
                                      ServerReply r = ServerReply::text(std::string(800, 'b'));
                                      r.truncateAfter = 100;
                                      s.setReply("/cut", r);
                                      return HttpRequest::get(s.url("/cut"));
                                  },
                                  HttpFailure::ConnectionLost, 200},
                      FailureCase{"replyOverTheCap",
                                  [](testservers::LoopbackHttpServer& s, auto&) {
                                      s.setReply("/huge",
                                                 ServerReply::text(std::string(4096, 'h')));
                                      return HttpRequest::get(s.url("/huge"));
                                  },
                                  HttpFailure::TooLarge, 200},
                      FailureCase{
                          "fileScheme",
                          [](auto&, auto&) { return HttpRequest::get("file:///etc/hostname"); },
                          HttpFailure::UnsupportedUrl, 0},
                      FailureCase{"redirectToFileScheme",
                                  [](testservers::LoopbackHttpServer& s, auto&) {
                                      // The first hop is plain HTTP and succeeds, so the 302 stays
                                      // as the status, while the file address it names is refused.
                                      // It has to be a GET, since a POST would not follow the
                                      // redirect and would complete normally.
                                      ServerReply r = ServerReply::statusOnly(302);
                                      r.headers = {{"Location", "file:///etc/hostname"}};
                                      s.setReply("/tofile", r);
                                      return HttpRequest::get(s.url("/tofile"));
                                  },
                                  HttpFailure::UnsupportedUrl, 302}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
