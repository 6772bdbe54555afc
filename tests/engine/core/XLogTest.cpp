/*
 * Checks the logger with its outside inputs replaced: a fixture collects the printed lines in a
 * vector and pins the clock, so the expected text can be written out in full. Sink, clock and
 * threshold are static state of XLog, which is why the fixture sets them before a test and resets
 * them afterwards. The tests without the fixture cover time formatting and the numeric level
 * values, which need no captured output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/XLog.h"

namespace {

class XLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        XLog::setSink([this](const std::string& line) { lines.push_back(line); });
        // The clock reads 5 March 2024, 07:08:09 UTC.
        XLog::setClock([] { return 1709622489.75; });
        XLog::level = XLog::DEBUG;
    }
    void TearDown() override {
        // The lambda set in SetUp holds a pointer to this fixture, so it must be replaced before
        // the fixture is destroyed.
        XLog::setSink({});
        XLog::setClock({});
        XLog::level = XLog::DEBUG;
    }
    std::vector<std::string> lines;
};

TEST_F(XLogTest, LineIsTheUtcTimeThenTabSeparatedValues) {
    XLog::info("loaded", 3, 2.5, true, nlohmann::json{{"a", 1}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "2024-3-5 7:8:9\tloaded\t3\t2.5\ttrue\t{\"a\":1}");
    XLog::debug();
    EXPECT_EQ(lines[1], "2024-3-5 7:8:9");
}

TEST_F(XLogTest, LevelsBelowTheThresholdPrintNothing) {
    XLog::debug("d");
    XLog::level = XLog::WARN;
    XLog::debug("d");
    XLog::info("i");
    XLog::warn("w");
    XLog::error("e");
    XLog::fatal("f");
    // The threshold compares plain numbers: NOTSET is 0 and stays below WARN at 30, while 35
    // passes although no named level has that value.
    XLog::log(XLog::NOTSET, "n");
    XLog::log(35, "custom");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "2024-3-5 7:8:9\td");
    EXPECT_EQ(lines[1], "2024-3-5 7:8:9\tw");
    EXPECT_EQ(lines[2], "2024-3-5 7:8:9\te");
    EXPECT_EQ(lines[3], "2024-3-5 7:8:9\tf");
    EXPECT_EQ(lines[4], "2024-3-5 7:8:9\tcustom");
}

TEST(XLogTimeTest, NumbersHaveNoLeadingZeros) {
    EXPECT_EQ(XLog::formatTime(0), "1970-1-1 0:0:0");
    EXPECT_EQ(XLog::formatTime(1735689599), "2024-12-31 23:59:59");
    EXPECT_EQ(XLog::formatTime(-1), "1969-12-31 23:59:59");
}

TEST(XLogLevelsTest, Values) {
    EXPECT_EQ(XLog::NOTSET, 0);
    EXPECT_EQ(XLog::DEBUG, 10);
    EXPECT_EQ(XLog::INFO, 20);
    EXPECT_EQ(XLog::WARN, 30);
    EXPECT_EQ(XLog::ERROR, 40);
    EXPECT_EQ(XLog::FATAL, 50);
}

}  // namespace
