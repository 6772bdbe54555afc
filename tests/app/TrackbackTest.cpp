// The top-level fault handler: its printed form, one report per distinct
// message, and its guards against faults inside reporting.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Trackback.h"
#include "platform/Fault.h"
#include "platform/LogSink.h"

namespace {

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

}  // namespace
