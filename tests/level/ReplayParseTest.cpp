// Replay files of timed touches: what is accepted, what is refused, and the
// touches a replay hands out frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/TouchReplay.h"

namespace {

TEST(ReplayParse, BadReplaysAreRefusedWithAReason) {
    const std::vector<std::string> bad = {
        "",
        "{}",
        "[1]",
        R"([{"t": 1, "phase": "began", "x": 1}])",
        R"([{"t": -1, "phase": "began", "x": 1, "y": 2}])",
        R"([{"t": 1, "phase": "tap", "x": 1, "y": 2}])",
        R"([{"t": "1", "phase": "began", "x": 1, "y": 2}])",
        R"([{"t": 1, "phase": 3, "x": 1, "y": 2}])",
    };
    for (const std::string& text : bad) {
        std::string error;
        EXPECT_FALSE(TouchReplay::parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    EXPECT_FALSE(TouchReplay::load("/nonexistent/replay.json", error));
}

TEST(ReplayParse, TouchesComeOutInTimeOrderAtTheirFrameWithYFlipped) {
    std::string error;
    auto touches = TouchReplay::parse(
        R"([{"t": 0.5, "phase": "ended", "x": 10, "y": 100},
            {"t": 0.25, "phase": "began", "x": 10, "y": 100},
            {"t": 0.25, "phase": "moved", "x": 20, "y": 110}])",
        error);
    ASSERT_TRUE(touches) << error;
    TouchReplay replay(*touches, 960);
    EXPECT_TRUE(replay.advance(0.2).empty());
    auto due = replay.advance(0.05);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].phase, platform::TouchPhase::Began);
    EXPECT_EQ(due[1].phase, platform::TouchPhase::Moved);
    EXPECT_DOUBLE_EQ(due[0].y, 860);
    EXPECT_FALSE(replay.finished());
    // Fixed 1/60 s steps reach 0.5 s on frame 30 although their sum falls short.
    std::size_t ended = 0;
    for (int i = 0; i < 15; ++i) {
        ended += replay.advance(1.0 / 60).size();
    }
    EXPECT_EQ(ended, 1u);
    EXPECT_TRUE(replay.finished());
}

}  // namespace
