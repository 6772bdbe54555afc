// When and where callbacks run: only inside pump() on the calling thread,
// never after cancel or shutdown; faults in them go to the fault handler.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "HttpTestSupport.h"
#include "platform/Fault.h"

namespace {

using namespace httptest;
using platform::HttpClient;
using platform::HttpFailure;
using platform::HttpRequest;
using platform::HttpResponse;
using testservers::ServerReply;

using DeliveryTest = HttpFixture;

TEST_F(DeliveryTest, CompletionWaitsForPumpAndRunsOnThePumpingThread) {
    server.setReply("/report", ServerReply::text("ok"));
    int calls = 0;
    // Starts as the id of no thread, so it cannot match the test's thread unless the callback ran.
    // It needs no lock because callbacks run inside pump() on this same thread.
    std::thread::id ranOn;

    client.post(server.url("/report"), "info={}", {}, [&](const HttpResponse& r) {
        ++calls;
        ranOn = std::this_thread::get_id();
        EXPECT_EQ(r.status, 200);
    });
    ASSERT_TRUE(server.waitForRequest("/report"));
    // The reply is long in by now; without a pump nothing may run.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(calls, 0);
    // A reply that has arrived but has not been delivered still counts as pending.
    EXPECT_EQ(client.pendingCount(), 1u);

    ASSERT_TRUE(pumpUntil(client, [&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(client.pendingCount(), 0u);
    // Further pumps must not deliver the same completion again.
    for (int i = 0; i < 5; ++i) {
        client.pump();
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(DeliveryTest, ManyConcurrentRequestsEachGetTheirOwnReply) {
    constexpr int kCount = 24;
    for (int i = 0; i < kCount; ++i) {
        server.setReply("/n/" + std::to_string(i), ServerReply::text("reply " + std::to_string(i)));
    }
    std::map<int, std::string> bodies;
    // The callback copies i, since the loop variable has moved on by the time pump() runs it.
    for (int i = 0; i < kCount; ++i) {
        client.get(server.url("/n/" + std::to_string(i)),
                   [&bodies, i](const HttpResponse& r) { bodies[i] = r.body; });
    }

    // The map is keyed by request, so 24 entries mean that 24 different requests were answered, in
    // whatever order.
    ASSERT_TRUE(pumpUntil(client, [&] { return bodies.size() == kCount; }));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(bodies[i], "reply " + std::to_string(i));
    }
}

TEST_F(DeliveryTest, CallbackMaySendTheNextRequest) {
    server.setReply("/first", ServerReply::text("1"));
    server.setReply("/second", ServerReply::text("2"));
    std::string second;

    // The inner request is sent from inside pump(), so the client has to accept new work while it
    // is delivering.
    client.get(server.url("/first"), [&](const HttpResponse&) {
        client.get(server.url("/second"), [&](const HttpResponse& r) { second = r.body; });
    });

    ASSERT_TRUE(pumpUntil(client, [&] { return !second.empty(); }));
    EXPECT_EQ(second, "2");
}

TEST_F(DeliveryTest, ThrowingCallbackGoesToTheFaultHandlerAndOthersStillRun) {
    std::vector<std::string> faults;
    platform::setFaultHandler(
        [&](const std::string& message, const std::string&) { faults.push_back(message); });
    server.setReply("/a", ServerReply::text("a"));
    server.setReply("/b", ServerReply::text("b"));
    int done = 0;

    // Counted before the throw, so the wait below ends once both callbacks have run, whichever
    // comes first.
    client.get(server.url("/a"), [&](const HttpResponse&) {
        ++done;
        throw std::runtime_error("completion failed");
    });
    client.get(server.url("/b"), [&](const HttpResponse&) { ++done; });
    const bool finished = pumpUntil(client, [&] { return done == 2; });
    // Removed before the assertions: a failed ASSERT leaves the test at once, and the handler
    // would keep a reference to the dead vector.
    platform::setFaultHandler({});

    ASSERT_TRUE(finished);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("completion failed"), std::string::npos) << faults[0];
}

TEST_F(DeliveryTest, CancelledRequestNeverCallsBack) {
    server.setReply("/slow", ServerReply::delayed(300ms, ServerReply::text("late")));
    server.setReply("/other", ServerReply::text("other"));
    bool cancelledCalled = false;
    bool otherDone = false;

    const auto id =
        client.get(server.url("/slow"), [&](const HttpResponse&) { cancelledCalled = true; });
    // 0 is the id of a refused request.
    ASSERT_NE(id, 0u);
    // Waits until the server has the request, so the cancel hits one in flight and not one still
    // waiting to be sent.
    ASSERT_TRUE(server.waitForRequest("/slow"));
    client.cancel(id);
    // Longer than the 300 ms delay, so a late reply would have had time to arrive. The second
    // request then keeps pump() running, giving a wrong callback its chance to show.
    std::this_thread::sleep_for(400ms);
    client.get(server.url("/other"), [&](const HttpResponse&) { otherDone = true; });

    ASSERT_TRUE(pumpUntil(client, [&] { return otherDone; }));
    EXPECT_FALSE(cancelledCalled);
}

TEST_F(DeliveryTest, ShutdownWithRequestsInFlightCallsNothing) {
    // Ten seconds outlast the steps below, so the three requests are still open at shutdown.
    server.setReply("/slow", ServerReply::delayed(10'000ms, ServerReply::file("late")));
    int calls = 0;
    auto count = [&](const HttpResponse&) { ++calls; };
    const auto file = dir / "pkg";

    client.post(server.url("/slow"), "one", {}, count);
    client.post(server.url("/slow"), "two", {}, count);
    // Progress reports add to the same counter as completions, so neither kind may run.
    client.send(HttpRequest::download(server.url("/slow"), file.string()), count,
                [&](uint64_t, uint64_t) { ++calls; });
    ASSERT_TRUE(server.waitForRequestCount(3));
    client.shutdown();

    EXPECT_TRUE(client.isShutDown());
    EXPECT_EQ(client.pendingCount(), 0u);
    EXPECT_EQ(client.pump(), 0u);
    EXPECT_EQ(calls, 0);
    // An abandoned download may leave neither its partial file nor the finished one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    EXPECT_FALSE(std::filesystem::exists(file));

    // Requests after shutdown are refused, and nothing calls back.
    EXPECT_EQ(client.get(server.url("/slow"), count), 0u);
    client.pump();
    EXPECT_EQ(calls, 0);
}

TEST_F(DeliveryTest, DestroyingTheClientReleasesItsCallbacks) {
    server.setReply("/slow", ServerReply::delayed(10'000ms));
    auto held = std::make_shared<int>(0);
    // A client of its own, so that the test can destroy it while requests are open.
    auto owned = std::make_unique<HttpClient>(shortLimits());

    owned->get(server.url("/slow"), [held](const HttpResponse&) { ++*held; });
    owned->get(server.url("/slow"), [held](const HttpResponse&) { ++*held; });
    ASSERT_TRUE(server.waitForRequestCount(2));
    // Three owners: the test's pointer and one copy in each of the two callbacks.
    EXPECT_EQ(held.use_count(), 3);
    owned.reset();

    // Back to one owner, so both callbacks were destroyed; the value still being 0 shows that
    // neither was run.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(*held, 0);
}

TEST_F(DeliveryTest, BlockingPostReturnsTheReply) {
    server.setReply("/tool", ServerReply::text("pong"));

    // Returns the reply directly, with no callback and no pump().
    const HttpResponse response =
        client.postBlocking(server.url("/tool"), "ping", {"content-type:text/plain"});

    EXPECT_EQ(response.status, 200) << response.error;
    EXPECT_EQ(response.body, "pong");
    const auto seen = server.waitForRequest("/tool");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->body, "ping");
    // The header was given in lower case with no space after the colon, and still arrives as a
    // proper Content-Type.
    EXPECT_EQ(seen->header("Content-Type"), "text/plain");
    // With an Expect header the body could be held back until the server agreed to receive it.
    EXPECT_FALSE(seen->hasHeader("Expect"));
    // Nothing is queued for pump by a blocking call.
    EXPECT_EQ(client.pump(), 0u);
}

TEST_F(DeliveryTest, BlockingPostToARefusingPortFailsWithoutStatus) {
    RefusingPort refusing;

    const HttpResponse response = client.postBlocking(refusing.url("/tool"), "ping");

    // Status 0 means that no HTTP reply came at all; the reason is in failure and error.
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.failure, HttpFailure::ConnectFailed);
    EXPECT_FALSE(response.error.empty());
}

}  // namespace
