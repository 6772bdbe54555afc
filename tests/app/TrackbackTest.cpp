// The top-level fault handler: its printed form, one report per distinct
// message, and its guards against faults inside reporting.

#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Trackback.h"
#include "platform/Fault.h"
#include "platform/LogSink.h"

namespace {

// Three calls deep, kept out of line so each is a frame of its own.
[[gnu::noinline]] void hexpopInnermostThrower(int depth) {
    if (depth > 0) {
        throw std::runtime_error("raised three calls deep");
    }
}
[[gnu::noinline]] void hexpopMiddleCaller(int depth) {
    hexpopInnermostThrower(depth);
    asm volatile("");  // no tail call: the frame stays
}
[[gnu::noinline]] void hexpopOuterCaller(int depth) {
    hexpopMiddleCaller(depth);
    asm volatile("");
}
[[gnu::noinline]] void hexpopThrowsAnInt(int depth) {
    if (depth > 0) {
        throw 42;
    }
}
[[gnu::noinline]] void hexpopReadsAMissingKey(const nlohmann::json& object) {
    (void)object.at("missing");
}

class TrackbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorContainer().clear();
        platform::setLogSink([this](const std::string& line) { out_ += line + "\n"; });
        Trackback::setReporter(
            [this](const std::string& m, const std::string&) { reports_.push_back(m); });
    }
    void TearDown() override {
        Trackback::setReporter(nullptr);
        platform::setLogSink({});
        platform::setFaultHandler(nullptr);
        ErrorContainer().clear();
    }
    std::string out_;
    std::vector<std::string> reports_;
};

TEST_F(TrackbackTest, PrintsBetweenSeparatorsWithTheMessageUnchanged) {
    G_TRACKBACK("bad %s %d 100%", "frame 1\nframe 2\n");
    const std::string dashes(26, '-');
    EXPECT_EQ(out_,
              dashes + "\nSCRIPT ERROR: bad %s %d 100%\n\nframe 1\nframe 2\n" + dashes + "\n");
}

TEST_F(TrackbackTest, ReportsEachDistinctMessageOnce) {
    G_TRACKBACK("a", "");
    G_TRACKBACK("a", "");
    G_TRACKBACK("b", "");
    EXPECT_EQ(reports_, (std::vector<std::string>{"a", "b"}));
    // Printed every time, though.
    std::string text = out_;
    size_t count = 0;
    for (size_t p = text.find("SCRIPT ERROR: a"); p != std::string::npos;
         p = text.find("SCRIPT ERROR: a", p + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 2u);
}

TEST_F(TrackbackTest, WithoutAReporterFaultsArePrintedOnly) {
    Trackback::setReporter(nullptr);
    G_TRACKBACK("early", "");
    EXPECT_NE(out_.find("early"), std::string::npos);
    EXPECT_TRUE(ErrorContainer().empty());
}

TEST_F(TrackbackTest, AFaultInsideReportingIsContained) {
    int calls = 0;
    Trackback::setReporter([&](const std::string&, const std::string&) {
        ++calls;
        G_TRACKBACK("nested", "");  // re-entry is refused, not recursed
        throw std::runtime_error("reporting broke");
    });
    EXPECT_NO_THROW(G_TRACKBACK("first", ""));
    EXPECT_NO_THROW(G_TRACKBACK("first", ""));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(out_.find("SCRIPT ERROR: nested"), std::string::npos);
    // The handler works again afterwards.
    Trackback::setReporter(
        [this](const std::string& m, const std::string&) { reports_.push_back(m); });
    G_TRACKBACK("second", "");
    EXPECT_EQ(reports_, (std::vector<std::string>{"second"}));
}

TEST_F(TrackbackTest, CallbackBoundariesHandFaultsToTheHandler) {
    Trackback::install();
    bool ok = platform::guardCall([] { throw std::runtime_error("from a callback"); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(reports_, (std::vector<std::string>{"from a callback"}));
}

// The trace printed and reported is the stack where the fault was raised,
// with function names, though the callback boundary caught it far above.
TEST_F(TrackbackTest, TheTraceIsTheStackWhereTheFaultWasRaised) {
    std::vector<std::string> traces;
    Trackback::setReporter(
        [&](const std::string&, const std::string& trace) { traces.push_back(trace); });
    Trackback::install();
    EXPECT_FALSE(platform::guardCall([] { hexpopOuterCaller(3); }));
    ASSERT_EQ(traces.size(), 1u);
    const std::string& trace = traces[0];
    const auto inner = trace.find("hexpopInnermostThrower");
    const auto middle = trace.find("hexpopMiddleCaller");
    const auto outer = trace.find("hexpopOuterCaller");
    ASSERT_NE(inner, std::string::npos) << trace;
    ASSERT_NE(middle, std::string::npos) << trace;
    ASSERT_NE(outer, std::string::npos) << trace;
    // Innermost first, and the frames of the throw machinery are left out.
    EXPECT_LT(inner, middle);
    EXPECT_LT(middle, outer);
    EXPECT_EQ(trace.rfind("#0 ", 0), 0u) << trace;
    EXPECT_EQ(trace.find("recordThrow"), std::string::npos) << trace;
    // The printed fault carries the same trace.
    EXPECT_NE(out_.find("hexpopInnermostThrower"), std::string::npos) << out_;
}

// Faults of other kinds keep their raising stack too: a non-standard
// exception and a standard one thrown by library code in a header.
TEST_F(TrackbackTest, OtherExceptionKindsKeepTheirRaisingStack) {
    std::vector<std::string> traces;
    Trackback::setReporter(
        [&](const std::string&, const std::string& trace) { traces.push_back(trace); });
    Trackback::install();
    EXPECT_FALSE(platform::guardCall([] { hexpopThrowsAnInt(1); }));
    EXPECT_FALSE(platform::guardCall([] { hexpopReadsAMissingKey(nlohmann::json::object()); }));
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[0].find("hexpopThrowsAnInt"), std::string::npos) << traces[0];
    EXPECT_NE(traces[1].find("hexpopReadsAMissingKey"), std::string::npos) << traces[1];
}

}  // namespace
