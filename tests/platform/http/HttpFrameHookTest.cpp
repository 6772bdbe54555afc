// The shared client is pumped by the director at the start of each frame.

#include "platform/http/HttpFrameHook.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "HttpTestSupport.h"
#include "platform/Director.h"

namespace {

using namespace httptest;
using platform::Director;
using platform::HttpClient;
using testservers::ServerReply;

TEST(HttpFrameHookTest, CompletionsArriveInTheFrameLoop) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testservers::LoopbackHttpServer server;
    ASSERT_TRUE(server.isRunning());
    server.setReply("/getadconf", ServerReply::json("{}"));
    platform::DirectorOptions options;
    options.width = 32;
    options.height = 32;
    options.headless = true;
    options.fixedStep = true;
    Director& director = Director::getInstance();
    ASSERT_TRUE(director.init(options));
    platform::installHttpFrameHook();
    HttpClient::getInstance().setLimits(shortLimits());

    long deliveredInFrame = -1;
    HttpClient::getInstance().get(server.url("/getadconf"), [&](const platform::HttpResponse& r) {
        EXPECT_EQ(r.status, 200);
        deliveredInFrame = director.getFrameCount();
    });
    ASSERT_TRUE(server.waitForRequest("/getadconf"));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (deliveredInFrame < 0 && std::chrono::steady_clock::now() < deadline) {
        director.runFrame(1.0 / 60.0);
        std::this_thread::sleep_for(2ms);
    }

    // Delivered by a frame's hook (the count moves on after the hooks ran).
    EXPECT_GE(deliveredInFrame, 0);
    HttpClient::purge();
    director.runFrame(1.0 / 60.0);  // the hook copes with no shared client
    Director::purge();
}

}  // namespace
