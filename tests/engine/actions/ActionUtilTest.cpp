#include <gtest/gtest.h>

#include "engine/NodeSceneFixture.h"
#include "engine/actions/ActionUtil.h"
#include "platform/IntervalActions.h"

namespace {

using platform::Node;
using platform::Vec2;

TEST(ActionUtilControlPoint, SidewaysBulgeTurnsBackAtTheScreenEdges) {
    struct Case {
        const char* what;
        Vec2 s, e;
        double expectedX;
    };
    const Case cases[] = {
        {"right half to the left: half a screen to the left", {900, 500}, {100, 300}, 360},
        {"near the left edge to further left: to the right instead", {200, 500}, {50, 300}, 740},
        {"left to right: half a screen to the right", {100, 500}, {900, 300}, 640},
        {"near the right edge to further right: to the left instead", {1000, 500}, {1050, 9}, 460},
        {"straight up counts as not to the right", {300, 100}, {300, 1800}, 840},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 control = ActionUtil::sidewaysControlPoint(c.s, c.e, 1080);
        EXPECT_DOUBLE_EQ(control.x, c.expectedX);
        EXPECT_DOUBLE_EQ(control.y, c.s.y);  // at the start's height
    }
}

TEST(ActionUtilControlPoint, VerticalBulgeTurnsBackAtTheScreenEdges) {
    struct Case {
        const char* what;
        Vec2 s, e;
        double distance, expectedY;
    };
    const Case cases[] = {
        {"from above: below the start", {100, 1500}, {100, 200}, 300, 1200},
        {"from above near the bottom: above instead", {100, 100}, {100, 50}, 300, 400},
        {"from below: above the start", {100, 200}, {100, 1500}, 300, 500},
        {"from below near the top: below instead", {100, 1800}, {100, 1900}, 300, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 control = ActionUtil::verticalControlPoint(c.s, c.e, c.distance, 1920);
        EXPECT_DOUBLE_EQ(control.y, c.expectedY);
        EXPECT_DOUBLE_EQ(control.x, c.s.x);
    }
}

class ActionUtilFlyTest : public NodeSceneFixture {
protected:
    void SetUp() override {
        NodeSceneFixture::SetUp();
        // Different parent spaces for the two ends.
        fromParent = Node::create();
        fromParent->setPosition(100, 50);
        fromParent->setScale(2);
        toParent = Node::create();
        toParent->setPosition(10, 20);
        scene->addChild(fromParent);
        scene->addChild(toParent);
        from = Node::create();
        from->setPosition(400, 300);  // world (900, 650): right half
        fromParent->addChild(from);
        to = Node::create();
        to->setPosition(90, 1180);  // world (100, 1200)
        toParent->addChild(to);
    }
    Node::Ptr fromParent, toParent, from, to;
};

TEST_F(ActionUtilFlyTest, FliesAlongTheCurveToTheTargetThenCallsBack) {
    int calls = 0;
    ASSERT_TRUE(ActionUtil::NodeFlyToNode(from, to, 1.0, [&] { ++calls; }));
    // The control point in world space: 900 - 540 = 360 at the start's height.
    const Vec2 start(400, 300);
    const Vec2 control = fromParent->convertToNodeSpace(Vec2(360, 650));
    const Vec2 end = fromParent->convertToNodeSpace(Vec2(100, 1200));

    frames(30);
    const Vec2 half = platform::QuadBezierTo::pointAt(start, control, end, 0.5);
    EXPECT_NEAR(from->getPositionX(), half.x, 1e-6);
    EXPECT_NEAR(from->getPositionY(), half.y, 1e-6);
    EXPECT_EQ(calls, 0);

    frames(31);
    EXPECT_NEAR(from->getPositionX(), end.x, 1e-6);
    EXPECT_NEAR(from->getPositionY(), end.y, 1e-6);
    EXPECT_EQ(calls, 1);
    frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionUtilFlyTest, VerticalFlightAndOtherActionsRunTogether) {
    from->runAction(platform::RotateBy::create(1.0, 90));
    bool arrived = false;
    ASSERT_TRUE(ActionUtil::NodeFlyToNodeY(from, to, 0.5, 200, [&] { arrived = true; }));
    frames(31);
    EXPECT_TRUE(arrived);
    const Vec2 world = fromParent->convertToWorldSpace(from->getPosition());
    EXPECT_NEAR(world.x, 100, 1e-6);
    EXPECT_NEAR(world.y, 1200, 1e-6);
    EXPECT_NEAR(from->getRotation(), 45, 1.6);  // the rotation kept running
}

TEST_F(ActionUtilFlyTest, AFlightWithoutParentsMovesNothing) {
    auto loose = Node::create();
    loose->setPosition(1, 2);
    bool called = false;
    EXPECT_EQ(ActionUtil::NodeFlyToNode(loose, to, 0.1, [&] { called = true; }), nullptr);
    EXPECT_EQ(ActionUtil::NodeFlyToNodeY(from, Node::create(), 0.1, 50), nullptr);
    frames(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(loose->getPosition(), Vec2(1, 2));
    EXPECT_EQ(from->getPosition(), Vec2(400, 300));
    EXPECT_TRUE(logged("both nodes need a parent"));
}

TEST_F(ActionUtilFlyTest, RemoveSelfKeepsActionsAndHideSelfHides) {
    from->runAction(platform::MoveBy::create(1.0, Vec2(10, 0)));
    ActionUtil::removeSelf(from);
    EXPECT_EQ(from->getParent(), nullptr);
    EXPECT_EQ(from->getNumberOfRunningActions(), 1u);
    ActionUtil::hideSelf(to);
    EXPECT_FALSE(to->isVisible());
}

}  // namespace
