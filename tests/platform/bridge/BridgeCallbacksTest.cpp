/*
 * Checks the table of named functions through which the Java side calls into the game. A function
 * is registered under a name and called with a list of arguments, and the returned bool tells
 * whether it was found and ran to its end. What a function throws goes to the fault handler
 * instead of the caller.
 */
#include "platform/bridge/BridgeCallbacks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Fault.h"

namespace platform {
namespace {

// Clears the shared table and fault handler after a test. The functions registered here capture
// test locals by reference, which would dangle if they stayed.
class BridgeCallbacksTest : public ::testing::Test {
protected:
    void TearDown() override {
        clearBridgeCallbacks();
        setFaultHandler({});
    }
};

TEST_F(BridgeCallbacksTest, ACallReachesTheFunctionOfItsNameWithItsArguments) {
    std::vector<BridgeArgs> got;
    registerBridgeCallback("androidConsumeSuccess", [&](const BridgeArgs& a) { got.push_back(a); });
    EXPECT_TRUE(callBridgeCallback("androidConsumeSuccess", {"coins_1"}));
    EXPECT_FALSE(callBridgeCallback("androidconsumesuccess", {"coins_1"}));  // names are exact
    EXPECT_FALSE(callBridgeCallback("nothingHere"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], BridgeArgs{"coins_1"});

    // A later registration replaces the earlier; an empty one removes the name.
    int replaced = 0;
    registerBridgeCallback("androidConsumeSuccess", [&](const BridgeArgs&) { ++replaced; });
    EXPECT_TRUE(callBridgeCallback("androidConsumeSuccess"));
    EXPECT_EQ(replaced, 1);
    // The count is unchanged: the new registration took the place of the old function instead of
    // running beside it.
    EXPECT_EQ(got.size(), 1u);
    registerBridgeCallback("androidConsumeSuccess", {});
    EXPECT_FALSE(hasBridgeCallback("androidConsumeSuccess"));
    EXPECT_FALSE(callBridgeCallback("androidConsumeSuccess"));
}

TEST_F(BridgeCallbacksTest, AFaultGoesToTheFaultHandlerNotToTheJavaSide) {
    std::vector<std::string> faults;
    setFaultHandler(
        [&](const std::string& message, const std::string&) { faults.push_back(message); });
    registerBridgeCallback("androidPurchaseFail",
                           [](const BridgeArgs&) { throw std::runtime_error("broken"); });
    // False here although the name is registered, so it covers a function that threw as well as an
    // unknown name.
    EXPECT_FALSE(callBridgeCallback("androidPurchaseFail", {"why"}));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("broken"), std::string::npos);
}

TEST_F(BridgeCallbacksTest, ACallbackMayReplaceItsOwnRegistration) {
    int first = 0, second = 0;
    registerBridgeCallback("getGoogleAdIdCallback", [&](const BridgeArgs&) {
        ++first;
        // Replaces the function that is running at this moment. The inner reference reaches the
        // test's own counter, not the outer function, so it stays valid when the outer one is
        // gone.
        registerBridgeCallback("getGoogleAdIdCallback", [&](const BridgeArgs&) { ++second; });
    });
    EXPECT_TRUE(callBridgeCallback("getGoogleAdIdCallback"));
    EXPECT_TRUE(callBridgeCallback("getGoogleAdIdCallback"));
    // The first call ran the old function and the second the new one.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace platform
