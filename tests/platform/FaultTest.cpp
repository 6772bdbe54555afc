/*
 * Checks how thrown exceptions and direct reports reach the one installed fault handler, and what
 * happens when that handler itself misbehaves. The handler is shared by the whole process and
 * captures test data, so every test here installs its own and TearDown removes it.
 */
#include "platform/Fault.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

class FaultTest : public ::testing::Test {
protected:
    void TearDown() override { setFaultHandler({}); }

    // Called by the test and not from SetUp, because the other tests install handlers of their
    // own.
    void record() {
        setFaultHandler([this](const std::string& message, const std::string&) {
            messages.push_back(message);
        });
    }

    std::vector<std::string> messages;
};

TEST_F(FaultTest, GuardCallHandsExceptionsToTheHandler) {
    record();
    EXPECT_TRUE(guardCall([] {}));
    EXPECT_TRUE(messages.empty());

    EXPECT_FALSE(guardCall([] { throw std::runtime_error("boom"); }));
    // A thrown value that is no std::exception must be caught too; it is the second of the three
    // messages.
    EXPECT_FALSE(guardCall([] { throw 42; }));
    EXPECT_FALSE(guardCall(std::function<void()>{}));  // an empty callback is a fault too
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("boom"), std::string::npos);
}

TEST_F(FaultTest, ThrowingHandlerIsContainedAndStaysInstalled) {
    int calls = 0;
    setFaultHandler([&](const std::string&, const std::string&) {
        ++calls;
        throw std::runtime_error("handler broke");
    });
    EXPECT_NO_THROW(reportFault("first"));
    EXPECT_FALSE(guardCall([] { throw std::runtime_error("second"); }));
    // The re-entry guard is released after a faulting handler: both reached it.
    EXPECT_EQ(calls, 2);
}

// Both inner faults are kept from the handler, which would otherwise call itself without end, so
// calls stays 1. guardCall still returns false for the inner throw.
TEST_F(FaultTest, FaultsRaisedInsideTheHandlerAreNotHandedBackToIt) {
    int calls = 0;
    bool innerGuard = true;
    setFaultHandler([&](const std::string&, const std::string&) {
        ++calls;
        reportFault("nested report");
        innerGuard = guardCall([] { throw std::runtime_error("nested throw"); });
    });
    reportFault("outer");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(innerGuard);
    reportFault("again");
    EXPECT_EQ(calls, 2);
}

TEST_F(FaultTest, HandlerReceivesAStackTrace) {
    std::string trace;
    setFaultHandler([&](const std::string&, const std::string& t) { trace = t; });
    guardCall([] { throw std::runtime_error("x"); });
    EXPECT_NE(trace.find('\n'), std::string::npos);
    EXPECT_FALSE(currentStackTrace().empty());
}

}  // namespace
}  // namespace platform
