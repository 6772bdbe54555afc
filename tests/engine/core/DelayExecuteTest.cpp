/*
 * Drives Common::delayExecute and Common::cancelDelayExecute on the director's shared scheduler,
 * with time moved by hand. The fixture clears that scheduler before and after each test, since a
 * call left waiting would otherwise run in a later one. It also collects fault messages in a list,
 * and frames(n) feeds n steps of 0.1 s.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Common.h"
#include "platform/Director.h"
#include "platform/Fault.h"

namespace {

class DelayExecuteTest : public ::testing::Test {
protected:
    void SetUp() override {
        scheduler().clear();
        // The handler captures the fixture, so TearDown must replace it before the fixture is
        // destroyed.
        platform::setFaultHandler(
            [this](const std::string& message, const std::string&) { faults.push_back(message); });
    }
    void TearDown() override {
        scheduler().clear();
        platform::setFaultHandler({});
    }
    static platform::Scheduler& scheduler() {
        return platform::Director::getInstance().getScheduler();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            scheduler().update(0.1);
        }
    }

    std::vector<std::string> faults;
};

TEST_F(DelayExecuteTest, RunsOnceAfterTheDelayWithItsArgument) {
    std::vector<std::string> calls;
    auto handle = Common::delayExecute([&](const std::string& a) { calls.push_back(a); }, 0.5,
                                       std::string("a"));
    EXPECT_NE(handle, 0u);
    // The checks stand at 0.4 s and 0.6 s, on either side of the delay, because a sum of 0.1 steps
    // need not hit 0.5 exactly.
    frames(4);  // 0.4 s
    EXPECT_TRUE(calls.empty());
    frames(2);  // 0.6 s
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    frames(10);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(scheduler().isScheduled(handle));
}

TEST_F(DelayExecuteTest, TinyDelayFiresOnTheNextFrame) {
    int calls = 0;
    Common::delayExecute([&] { ++calls; }, 0.00001);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayExecuteTest, CancelledCallsNeverRun) {
    int calls = 0;
    auto viaCommon = Common::delayExecute([&] { ++calls; }, 0.2);
    auto viaScheduler = Common::delayExecute([&] { ++calls; }, 0.2);
    EXPECT_TRUE(Common::cancelDelayExecute(viaCommon));
    EXPECT_TRUE(scheduler().unschedule(viaScheduler));
    frames(5);
    EXPECT_EQ(calls, 0);
    // Cancelling a call that is already gone reports false.
    EXPECT_FALSE(Common::cancelDelayExecute(viaCommon));
}

TEST_F(DelayExecuteTest, AFaultingCallbackIsReportedAndRemoved) {
    int calls = 0;
    auto handle = Common::delayExecute(
        [&] {
            ++calls;
            throw std::runtime_error("boom");
        },
        0.1);
    frames(5);
    // Five frames pass but the count stays 1: a throw must not leave the call scheduled.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler().isScheduled(handle));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("boom"), std::string::npos);
}

TEST_F(DelayExecuteTest, ACallbackMayScheduleAndCancelOthers) {
    std::vector<int> order;
    platform::ScheduleHandle victim = 0;
    Common::delayExecute(
        [&] {
            order.push_back(1);
            Common::cancelDelayExecute(victim);
            Common::delayExecute([&] { order.push_back(3); }, 0.1);
        },
        0.1);
    // The first callback holds victim by reference, so the handle has to be stored before any
    // frame runs. Both calls fall due together; the first, scheduled earlier, runs first and
    // cancels this one, so 2 never appears.
    victim = Common::delayExecute([&] { order.push_back(2); }, 0.1);
    frames(3);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

}  // namespace
