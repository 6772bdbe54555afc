// Rewarded videos: the desktop's success at once, the Java side's answer and
// reports on Android, and callbacks that stay until cleared.

#include "online/ad/VideoAdUtil.h"

#include <gtest/gtest.h>

#include "online/OnlineTestSupport.h"

namespace {

using namespace onlinetest;

// The callbacks registered in SetUp capture this fixture and bump its counters, so a test sees an
// outcome as a count and can tell one call from two.
class VideoAdUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        VideoAdUtil::registerSuccessCallback([this] { ++successes; });
        VideoAdUtil::registerFailCallback([this] { ++failures; });
    }
    void TearDown() override {
        // The registered lambdas hold `this`. Left in place, they would point at a destroyed
        // fixture once the next test played a video.
        VideoAdUtil::unregisterAllCallback();
        restoreDesktop();
    }
    int successes = 0, failures = 0;
};

TEST_F(VideoAdUtilTest, TheDesktopSucceedsBeforePlayReturns) {
    // The count is checked with nothing pumped in between, so the success callback has to run
    // inside play() itself.
    EXPECT_TRUE(VideoAdUtil::play());
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(VideoAdUtil::play());  // still registered
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(failures, 0);

    VideoAdUtil::unregisterAllCallback();
    EXPECT_TRUE(VideoAdUtil::play());
    VideoAdUtil::androidPlayVideoAdFailed();  // nothing registered: nothing happens
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(failures, 0);
}

// On Android play() returns just whether the video started. The reward comes through a separate
// report, so the two are checked apart.
TEST_F(VideoAdUtilTest, OnAndroidTheJavaSideAnswersAndReportsLater) {
    auto bridge = installAndroid();
    const struct {
        const char* name;
        bool hasAnswer;
        nlohmann::json answer;
        bool played;
    } cases[] = {
        {"started", true, true, true},
        {"no video", true, false, false},
        {"the call failed", false, nullptr, false},
        {"a strange answer", true, "yes", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bridge->calls.clear();
        bridge->answers.clear();
        // With no entry in `answers`, this flag turns the call into a failed one. play() must then
        // return false, as it does for the text "yes", which is not a boolean.
        bridge->failUnanswered = !c.hasAnswer;
        if (c.hasAnswer) {
            bridge->answers["playAD"] = c.answer;
        }
        EXPECT_EQ(VideoAdUtil::play(), c.played);
        ASSERT_EQ(bridge->calls.size(), 1u);
        EXPECT_EQ(bridge->calls[0].classPath, "com/engine/lib/EngineActivity");
        EXPECT_EQ(bridge->calls[0].method, "playAD");
        EXPECT_EQ(bridge->calls[0].signature, "()Z");
        EXPECT_TRUE(bridge->calls[0].args.empty());
        EXPECT_EQ(successes, 0);  // only the Java side's report pays
    }
    // These stand for the reports arriving after play() has returned. Each one runs its own
    // callback once, although four plays went before.
    VideoAdUtil::androidPlayVideoAdSuccess();
    VideoAdUtil::androidPlayVideoAdFailed();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

}  // namespace
