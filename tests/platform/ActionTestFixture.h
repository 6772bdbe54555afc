#pragma once
// Shared set-up of the action tests: a running root node (standing in for
// the running scene), frames driven through the director's loop, and faults
// collected instead of printed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Actions.h"
#include "platform/Director.h"
#include "platform/Fault.h"
#include "platform/Node.h"
#include "support/HeadlessDirector.h"

namespace platform::testing {

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setFaultHandler(
            [this](const std::string& message, const std::string&) { faults.push_back(message); });
        root = Node::create();
        root->onEnter();
    }
    void TearDown() override {
        root.reset();
        Director::purge();
        setFaultHandler({});
    }

    // A node in the running tree.
    Node::Ptr runningNode() {
        auto n = Node::create();
        root->addChild(n);
        return n;
    }

    static void frame(double dt) { Director::getInstance().runFrame(dt); }
    static void frames(int count, double dt) { support::runFrames(count, dt); }
    static ActionManager& manager() { return Director::getInstance().getActionManager(); }

    Node::Ptr root;
    std::vector<std::string> faults;
};

inline void expectVec(const Vec2& actual, const Vec2& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace platform::testing
