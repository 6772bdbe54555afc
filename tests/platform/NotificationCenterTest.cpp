/*
 * Checks that posts reach observers by name in registration order, that changes made inside a
 * callback wait until the post ends, and that a throwing observer does not block the others.
 * Callbacks append to a shared list, which the tests compare with the expected sequence.
 * Exceptions reach a counter through the process's fault handler, so that handler must be set
 * before a post and cleared afterwards.
 */
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Fault.h"

namespace platform {
namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        setFaultHandler([this](const std::string&, const std::string&) { ++faults; });
    }
    // The handler captures this, so it must go before the fixture is destroyed.
    void TearDown() override { setFaultHandler({}); }

    NotificationCenter center;
    std::vector<std::string> calls;
    int faults = 0;
};

TEST_F(NotificationCenterTest, MatchingObserversRunInRegistrationOrder) {
    center.addObserver("pause", [&](const std::string& n) { calls.push_back("a:" + n); });
    center.addObserver("", [&](const std::string& n) { calls.push_back("all:" + n); });
    center.addObserver("resume", [&](const std::string& n) { calls.push_back("b:" + n); });
    center.addObserver("pause", [&](const std::string& n) { calls.push_back("c:" + n); });

    center.postNotification("pause");
    // Nobody registered for "other", so only the empty-name observer hears it.
    center.postNotification("other");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:pause", "all:pause", "c:pause", "all:other"}));
}

TEST_F(NotificationCenterTest, ChangesDuringAPostTakeEffectAfterIt) {
    // Captured by reference, because the first observer needs an id that exists only after the
    // second registration.
    NotificationCenter::ObserverId second = 0;
    center.addObserver("n", [&](const std::string&) {
        calls.push_back("first");
        center.removeObserver(second);
        center.addObserver("n", [&](const std::string&) { calls.push_back("added"); });
    });
    second = center.addObserver("n", [&](const std::string&) { calls.push_back("second"); });

    center.postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // This post registers another "added" observer too, but it would first run in a third post.
    center.postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(NotificationCenterTest, FaultingObserverStopsNothing) {
    center.addObserver("n", [](const std::string&) { throw std::runtime_error("observer"); });
    center.addObserver("n", [&](const std::string&) { calls.push_back("after"); });
    center.postNotification("n");
    EXPECT_EQ(faults, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
}

TEST_F(NotificationCenterTest, RemoveAllDuringAPostSkipsTheRest) {
    center.addObserver("n", [&](const std::string&) { center.removeAllObservers(); });
    center.addObserver("n", [&](const std::string&) { calls.push_back("late"); });
    center.postNotification("n");
    center.postNotification("n");
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace platform
