/*
 * Tests actions that take no time: visibility, flips, placing, self-removal and function calls. A
 * table checks that each simple kind changes nothing when it is started and takes effect in the
 * next frame. The remaining tests look at what surrounds a step: a target of the wrong type,
 * timers and actions on a removed node, a call that throws, and a call that destroys the node it
 * runs on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ActionTestFixture.h"
#include "platform/Sprite.h"

namespace platform::testing {
namespace {

// One action kind together with the state it needs beforehand. `prepare` must leave the sprite in
// a state where `applied` is false, otherwise the step would have no visible effect to check.
struct InstantCase {
    const char* name;
    std::function<void(Sprite&)> prepare;
    std::function<FiniteTimeAction::Ptr()> make;
    std::function<bool(const Sprite&)> applied;  // false before the step, true after
};

TEST_F(ActionTest, InstantKindsApplyOnTheirFirstStep) {
    const std::vector<InstantCase> cases = {
        {"show", [](Sprite& s) { s.setVisible(false); }, [] { return Show::create(); },
         [](const Sprite& s) { return s.isVisible(); }},
        {"hide", [](Sprite&) {}, [] { return Hide::create(); },
         [](const Sprite& s) { return !s.isVisible(); }},
        {"toggle a visible node", [](Sprite&) {}, [] { return ToggleVisibility::create(); },
         [](const Sprite& s) { return !s.isVisible(); }},
        {"toggle a hidden node", [](Sprite& s) { s.setVisible(false); },
         [] { return ToggleVisibility::create(); }, [](const Sprite& s) { return s.isVisible(); }},
        {"flip x", [](Sprite&) {}, [] { return FlipX::create(true); },
         [](const Sprite& s) { return s.isFlippedX() && !s.isFlippedY(); }},
        {"flip y", [](Sprite&) {}, [] { return FlipY::create(true); },
         [](const Sprite& s) { return s.isFlippedY() && !s.isFlippedX(); }},
        {"unflip x", [](Sprite& s) { s.setFlippedX(true); }, [] { return FlipX::create(false); },
         [](const Sprite& s) { return !s.isFlippedX(); }},
        {"place", [](Sprite&) {}, [] { return Place::create(Vec2(12, -3)); },
         [](const Sprite& s) { return s.getPosition() == Vec2(12, -3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = Sprite::create();
        root->addChild(sprite);
        c.prepare(*sprite);
        auto action = c.make();
        sprite->runAction(action);
        // runAction() only queues the action; the sprite must stay unchanged until the next frame.
        EXPECT_FALSE(c.applied(*sprite));
        EXPECT_FALSE(action->isDone());
        frame(1.0 / 60);
        EXPECT_TRUE(c.applied(*sprite));
        EXPECT_TRUE(action->isDone());
        // The action is finished and taken off the node within that same frame.
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, FlipOnANodeThatIsNoSpriteDoesNothing) {
    auto node = runningNode();
    auto flip = FlipX::create(true);
    node->runAction(flip);
    frame(1.0 / 60);
    // Flipping needs a sprite. On a plain node the action still has to finish, or a sequence
    // containing it would never move on.
    EXPECT_TRUE(flip->isDone());
}

// With cleanup the node's other actions and timers stop; without, they are
// kept (paused while the node is out of the tree) and go on once it is back.
TEST_F(ActionTest, RemoveSelfWithAndWithoutCleanup) {
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup ? "cleanup" : "no cleanup");
        auto node = runningNode();
        int fired = 0;
        // An interval of 0 fires the timer every frame, so a stopped or paused timer shows at once
        // as an unchanged count.
        node->schedule([&](double) { ++fired; }, 0);
        auto move = MoveBy::create(1, Vec2(100, 0));
        node->runAction(move);
        // The delay ends exactly with the first frame, so the node has already moved and its timer
        // has had a frame to fire by the time it is removed.
        node->runAction(Sequence::create(DelayTime::create(0.25), RemoveSelf::create(cleanup)));
        frame(0.25);
        EXPECT_EQ(node->getParent(), nullptr);
        // The sequence itself ends in this frame. Without cleanup only the move is left, hence one
        // action; with cleanup nothing remains.
        EXPECT_EQ(node->getNumberOfRunningActions(), cleanup ? 0u : 1u);
        const double x = node->getPositionX();
        const int firedBefore = fired;
        frame(0.25);
        // Outside the tree neither variant may advance: with cleanup the move and the timer are
        // gone, without it they are paused. The two differ only once the node is added back.
        EXPECT_EQ(node->getPositionX(), x);
        EXPECT_EQ(fired, firedBefore);
        if (!cleanup) {
            // The node is still alive here because the test's own pointer holds it after the tree
            // has let go.
            root->addChild(node);
            frame(0.25);
            EXPECT_GT(node->getPositionX(), x);
            EXPECT_GT(fired, firedBefore);
        }
    }
}

TEST_F(ActionTest, CallFuncFaultGoesToTheHandlerAndTheSequenceGoesOn) {
    auto node = runningNode();
    std::vector<std::string> log;
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         log.push_back("first");
                                         throw std::runtime_error("boom");
                                     }),
                                     CallFunc::create([&] { log.push_back("second"); })));
    frame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // The exception must reach the fault handler exactly once. The assertion also guards the
    // access to faults[0] below.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("boom"), std::string::npos);
}

TEST_F(ActionTest, CallFuncMayDropTheLastReferenceToItsNode) {
    auto node = runningNode();
    std::weak_ptr<Node> weak = node;
    int after = 0;
    // The call captures the root and not the node, since a shared pointer inside the node's own
    // action would keep the node alive.
    node->runAction(Sequence::create(CallFunc::create([&] { root->removeAllChildren(); }),
                                     CallFunc::create([&] { ++after; })));
    // From here on the test holds no owning pointer, so removing the children destroys the node
    // while its sequence is in the middle of a step. The weak pointer then shows that nothing else
    // kept it.
    node.reset();
    frame(1.0 / 60);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(after, 0);  // cleaned up at once: the rest of the sequence never runs
}

}  // namespace
}  // namespace platform::testing
