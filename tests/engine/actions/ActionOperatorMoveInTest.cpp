// Dialog moves: the off-screen start of a move-in and end of a move-out for
// each direction on several window sizes, the node placed at the start as soon
// as the sequence is built (also during a delay), and the end at the place the
// layout gave the node.

#include <gtest/gtest.h>

#include "engine/ActionOperatorFixture.h"
#include "engine/actions/ActionStepBuilder.h"
#include "engine/layout/LayoutInfo.h"
#include "platform/Easing.h"
#include "platform/Scene.h"

namespace {

using platform::Size;
using platform::Vec2;

class ActionOperatorMoveInTest : public ActionOperatorFixture {
protected:
    // A dialog-like node: 400 x 300 at scale 0.5 (shown 200 x 150), anchor
    // (0.25, 0.75), placed by the layout at (300, 500).
    platform::Node::Ptr dialog() {
        auto n = runningNode();
        n->setContentSize(Size(400, 300));
        n->setScale(0.5);
        n->setAnchorPoint(Vec2(0.25, 0.75));
        n->setPosition(300, 500);
        LayoutInfo::of(*n).posX = 300;
        LayoutInfo::of(*n).posY = 500;
        return n;
    }
};

TEST_F(ActionOperatorMoveInTest, OffScreenPointsPerWindow) {
    struct Case {
        double W, H;
        const char* direction;
        Vec2 expected;
    } cases[] = {
        {1080, 1920, "up", {300, 1920 + 150 * 0.75}},
        {1080, 1920, "down", {300, -150 * 0.25}},
        {1080, 1920, "left", {-200 * 0.75, 500}},
        {1080, 1920, "right", {1080 + 200 * 0.25, 500}},
        {1080, 1920, "sideways", {300, 500}},
        {720, 1280, "up", {300, 1280 + 112.5}},
        {720, 1280, "right", {720 + 50, 500}},
        {1536, 2048, "up", {300, 2048 + 112.5}},
        {1536, 2048, "left", {-150, 500}},
        {1536, 2048, "down", {300, -37.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " " + c.direction);
        setWindow(c.W, c.H);
        auto n = dialog();
        EXPECT_EQ(ActionStepBuilder::offScreenPoint(*n, c.direction, Vec2(300, 500)), c.expected);
    }
}

// A layer is placed by its lower-left corner whatever its anchor, so its box
// starts fully outside the window.
TEST_F(ActionOperatorMoveInTest, LayerStartsFullyOffScreen) {
    setWindow(720, 1280);
    auto layer = platform::Layer::create();
    layer->setContentSize(Size(600, 400));
    layer->setAnchorPoint(Vec2(0.5, 0.5));
    root->addChild(layer);
    const Vec2 home(60, 400);
    const Vec2 down = ActionStepBuilder::offScreenPoint(*layer, "down", home);
    const Vec2 up = ActionStepBuilder::offScreenPoint(*layer, "up", home);
    EXPECT_EQ(down, Vec2(60, -400));
    EXPECT_EQ(up, Vec2(60, 1280));
}

TEST_F(ActionOperatorMoveInTest, MoveInStartsOffScreenAndEndsAtTheLayoutPlace) {
    writeActionData(json::array({
        sequence(1, "MoveIn",
                 json::array({{{"type", "MoveIn"},
                               {"MoveInTime", 0.5},
                               {"MoveInDirection", "up"},
                               {"UseBounceOut", false}}})),
        sequence(2, "MoveOut",
                 json::array(
                     {{{"type", "MoveOut"}, {"MoveOutTime", 0.3}, {"MoveOutDirection", "left"}}})),
    }));
    setWindow(720, 1280);
    auto n = dialog();
    n->setPosition(10, 10);  // wherever it was left: the end is the layout place
    play(n, "MoveIn", 0.4);
    const Vec2 start(300, 1280 + 112.5);
    EXPECT_EQ(n->getPosition(), start);
    run(0.4);
    EXPECT_EQ(n->getPosition(), start);  // off screen for the whole delay
    run(0.25);
    EXPECT_GT(n->getPositionY(), 500);
    EXPECT_LT(n->getPositionY(), start.y);
    run(0.4);
    EXPECT_EQ(n->getPosition(), Vec2(300, 500));

    bool out = false;
    play(n, "MoveOut", 0, [&] { out = true; });
    EXPECT_EQ(n->getPosition(), Vec2(300, 500));  // a move-out starts where the node is
    run(0.35);
    EXPECT_TRUE(out);
    EXPECT_EQ(n->getPosition(), Vec2(-150, 500));
}

TEST_F(ActionOperatorMoveInTest, BounceOutEasesTheMoveIn) {
    writeActionData(json::array({sequence(1, "BounceIn",
                                          json::array({{{"type", "MoveIn"},
                                                        {"MoveInTime", 1.0},
                                                        {"MoveInDirection", "right"},
                                                        {"UseBounceOut", true}}}))}));
    setWindow(1080, 1920);
    auto n = dialog();
    play(n, "BounceIn");
    const double startX = 1080 + 50;
    frames(3, 0.1);
    const double t = platform::easing::bounceOut(0.3);
    EXPECT_NEAR(n->getPositionX(), startX + (300 - startX) * t, 1e-6);
    frames(8, 0.1);
    EXPECT_EQ(n->getPosition(), Vec2(300, 500));
}

// A node the layout never placed moves in to where it stands.
TEST_F(ActionOperatorMoveInTest, UnplacedNodeMovesInToItsPosition) {
    writeActionData(json::array({sequence(
        1, "MoveIn",
        json::array({{{"type", "MoveIn"}, {"MoveInTime", 0.2}, {"MoveInDirection", "down"}}}))}));
    auto n = runningNode();
    n->setContentSize(Size(100, 100));
    n->setPosition(40, 50);
    play(n, "MoveIn");
    EXPECT_EQ(n->getPosition(), Vec2(40, -100));
    run(0.3);
    EXPECT_EQ(n->getPosition(), Vec2(40, 50));
}

}  // namespace
