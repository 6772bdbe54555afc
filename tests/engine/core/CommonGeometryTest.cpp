/*
 * Checks the geometry, alignment, sizing and node-tree helpers against coordinates worked out by
 * hand. The alignment tests are tables: every row goes through one runner, which builds two fresh
 * nodes, calls the placing function and compares both coordinates. The remaining tests build small
 * node trees or call the maths helpers directly. Screen size, layout design resolution, fault
 * handler and scheduler are shared by the whole process, so a test that changes one puts it back
 * or clears it before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/Actions.h"
#include "platform/Director.h"
#include "platform/Fault.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

namespace {

using platform::Node;
using platform::Size;
using platform::Vec2;

// The defaults give a centred, unscaled node whose anchor counts for its position. The scale is
// the same on both axes, and the node has no parent, so its position is not affected by any
// ancestor.
Node::Ptr makeNode(Size size, Vec2 anchor = {0.5, 0.5}, double scale = 1, bool ignore = false) {
    auto n = Node::create();
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setScale(scale);
    n->ignoreAnchorPointForPosition(ignore);
    return n;
}

// node1 (100 x 50) placed by a function against node2; the expected value is
// the coordinate the function sets (x, y, or both for the centring).
struct AlignCase {
    // Shown through SCOPED_TRACE, so a failed comparison names its row.
    const char* what;
    std::function<void(Node&, Node&)> place;
    // The anchor, scale and ignore flag ending in 1 belong to the node being placed. Of the
    // reference node only the scale varies; its anchor stays at the centre.
    Vec2 anchor1;
    double scale1;
    bool ignore1;
    double scale2;
    // An empty coordinate is still checked: it says the function must leave that axis alone.
    std::optional<double> x;
    std::optional<double> y;
};

// Builds both nodes anew for each row, so no position or scale carries over from the row before.
void runAlignCases(const std::vector<AlignCase>& cases, Size size2) {
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto node1 = makeNode(Size(100, 50), c.anchor1, c.scale1, c.ignore1);
        // A start value no row expects. An axis the function must not touch has to read -1000
        // afterwards, which is what value_or supplies below.
        node1->setPosition(-1000, -1000);
        auto node2 = makeNode(size2, {0.5, 0.5}, c.scale2);
        // Placing a node inside its container uses the container's own coordinates, so this offset
        // appears in none of those expected values. Placing it beside a neighbour does count from
        // here.
        node2->setPosition(100, 100);
        c.place(*node1, *node2);
        EXPECT_DOUBLE_EQ(node1->getPositionX(), c.x.value_or(-1000));
        EXPECT_DOUBLE_EQ(node1->getPositionY(), c.y.value_or(-1000));
    }
}

// Worked rows: "top, centred" is 300 - 10 - 25 = 265, and with anchor 0 and scale 2 the full
// height of 100 lies above the position, giving 300 - 10 - 100 = 190. "center x, ignored anchor"
// is half of 400 * 2, less half of 100 * 2, which is 300. "center y, ignored anchor" leaves the
// scales out: 150 - 25 = 125.
TEST(AlignTest, InsideAContainerTheLeftAndRightNamesAreSwapped) {
    using namespace Common;
    const Vec2 mid{0.5, 0.5};
    // Turns a function taking two nodes and a gap into the two-argument form the table stores,
    // with the gap fixed at 10. The inner lambda copies f because it outlives this call.
    auto gap10 = [](auto f) { return [f](Node& a, Node& b) { f(a, b, 10); }; };
    // Container 400 x 300.
    const std::vector<AlignCase> cases = {
        // alignLeftWithNode right-aligns: right edge at 400 + gap.
        {"left, centred", gap10(alignLeftWithNode), mid, 1, false, 1, 360, {}},
        {"left, ignored anchor", gap10(alignLeftWithNode), mid, 1, true, 1, 310, {}},
        {"left, anchor 1, scale 2", gap10(alignLeftWithNode), {1, 0}, 2, false, 1, 210, {}},
        {"left, container scale unused", gap10(alignLeftWithNode), mid, 1, false, 3, 360, {}},
        // alignRightWithNode left-aligns: left edge at gap.
        {"right, centred", gap10(alignRightWithNode), mid, 1, false, 1, 60, {}},
        {"right, ignored anchor", gap10(alignRightWithNode), mid, 1, true, 1, 10, {}},
        {"right, anchor 1, scale 2", gap10(alignRightWithNode), {1, 0}, 2, false, 1, 210, {}},
        // Top and bottom use the anchor even when it is ignored.
        {"top, centred", gap10(alignTopWithNode), mid, 1, false, 1, {}, 265},
        {"top, ignored anchor", gap10(alignTopWithNode), mid, 1, true, 1, {}, 265},
        {"top, anchor 0, scale 2", gap10(alignTopWithNode), {0, 0}, 2, false, 1, {}, 190},
        {"bottom, centred", gap10(alignBottomWithNode), mid, 1, false, 1, {}, 35},
        {"bottom, anchor 1, scale 2", gap10(alignBottomWithNode), {0, 1}, 2, false, 1, {}, 110},
        // Centring ignores both scales.
        {"center, centred", alignCenterWithNode, mid, 3, false, 2, 200, 150},
        {"center, ignored anchor", alignCenterWithNode, mid, 3, true, 2, 150, 125},
        {"center, anchor (0, 1)", alignCenterWithNode, {0, 1}, 3, false, 2, 150, 175},
        // Centre x uses both scales; centre y only when the anchor counts.
        {"center x, centred", alignCenterXWithNode, mid, 1, false, 2, 400, {}},
        {"center x, ignored anchor", alignCenterXWithNode, mid, 2, true, 2, 300, {}},
        {"center x, anchor 1", alignCenterXWithNode, {1, 0}, 2, false, 2, 500, {}},
        {"center y, ignored anchor", alignCenterYWithNode, mid, 2, true, 2, {}, 125},
        {"center y, centred", alignCenterYWithNode, mid, 1, false, 2, {}, 300},
        {"center y, anchor 0, scale 2", alignCenterYWithNode, {0, 0}, 2, false, 2, {}, 250},
    };
    // Width and height differ, so a function that mixed up the axes would miss its expected value.
    runAlignCases(cases, Size(400, 300));
}

// Sideways the whole gap is used: the neighbour's right edge is at 140, so "right of" is 140 + 10
// + 50 = 200. Above and below only half of it counts: "top of, gap 10" is 130 + 5 + 50 = 185, and
// "bottom of, anchor 0" is 70 - 5 - 50 = 15.
TEST(AlignTest, BesideANeighbour) {
    using namespace Common;
    const Vec2 mid{0.5, 0.5};
    // A default argument is lost once a function is passed as a value, so the default-gap rows
    // below call the function by name in a lambda of their own.
    auto gap10 = [](auto f) { return [f](Node& a, Node& b) { f(a, b, 10); }; };
    // Neighbour 80 x 60 centred at (100, 100).
    const std::vector<AlignCase> cases = {
        {"right of", gap10(RightWithNode), mid, 1, false, 1, 200, {}},
        {"right of, scaled", gap10(RightWithNode), {0, 0}, 2, false, 2, 190, {}},
        {"left of", gap10(LeftWithNode), mid, 1, false, 1, 0, {}},
        {"left of, scaled", gap10(LeftWithNode), {1, 0}, 2, false, 2, -190, {}},
        // One point between the edges with the default gap of 2.
        {"top of, default gap",
         [](Node& a, Node& b) { topWithNode(a, b); },
         mid,
         1,
         false,
         1,
         {},
         156},
        {"top of, gap 10", gap10(topWithNode), mid, 2, false, 1, {}, 185},
        {"bottom of, default gap",
         [](Node& a, Node& b) { bottomWithNode(a, b); },
         mid,
         1,
         false,
         1,
         {},
         44},
        {"bottom of, anchor 0", gap10(bottomWithNode), {0, 0}, 1, false, 1, {}, 15},
    };
    runAlignCases(cases, Size(80, 60));
}

TEST(AlignTest, ScreenCenterUsesTheUnscaledSize) {
    // The screen size is global, so it is saved here and restored on the last line. The checks in
    // between are EXPECTs, which do not return early and skip the restore.
    const double w = DeviceScreen::width, h = DeviceScreen::height;
    DeviceScreen::setSize(500, 800);
    auto n = makeNode(Size(100, 50), {0.5, 0.5}, 3);
    alignScreenCenter(*n);
    // Half the unscaled size is taken from the screen centre: 250 - 50 = 200 and 400 - 25 = 375.
    // The scale of 3 plays no part.
    EXPECT_EQ(n->getPosition(), Vec2(200, 375));
    changeNodeX(*n, 5);
    changeNodeY(*n, -5);
    // Both helpers add to the current coordinate and do not replace it.
    EXPECT_EQ(n->getPosition(), Vec2(205, 370));
    DeviceScreen::setSize(w, h);
}

TEST(AngleTest, DegreesWithTheShortPi) {
    // The conversion divides by 3.142, so that value gives exactly 180 and a true right angle
    // comes out slightly under 90.
    EXPECT_EQ(toDegree(3.142), 180.0);
    EXPECT_NEAR(Common::getAngle2(0, 0, 1, 1), -45, 0.01);
    // The result is about -44.994, close to -45 but not equal. Switching to a more exact pi would
    // fail here.
    EXPECT_NE(Common::getAngle2(0, 0, 1, 1), -45);
    // Only the acute part goes through the short pi; the half turn is an exact 180. Converting all
    // 225 degrees would be off by about 0.03 and miss the tolerance.
    EXPECT_NEAR(Common::getAngle2(0, 0, -1, 1), 225, 0.01);
    EXPECT_NEAR(Common::getAngle2(0, 0, -1, -1), 135, 0.01);
    // Angles grow clockwise with y pointing up: down and to the right is positive, straight up is
    // negative.
    EXPECT_NEAR(Common::getAngle({0, 0}, {1, -1}), 45, 0.01);
    // The tolerance is wider because the error grows with the angle: 90 degrees comes out near
    // 89.988, more than 0.01 away.
    EXPECT_NEAR(Common::getAngle({0, 0}, {0, 1}), -90, 0.05);  // straight up
    EXPECT_NEAR(Common::getAngle({5, 5}, {1, 5}), 180, 1e-9);
}

TEST(LineTest, CrossPoints) {
    EXPECT_DOUBLE_EQ(Common::getCrossPointY(0, 0, 2, 2, 5), 5);
    EXPECT_DOUBLE_EQ(Common::getCrossPointX(0, 0, 2, 2, 3), 3);
    // The line through (1, 3) and (3, 7) is y = 2x + 1, so x = 5 gives 11, and the next check goes
    // back from 11 to 5.
    EXPECT_DOUBLE_EQ(Common::getCrossPointY(1, 3, 3, 7, 5), 11);
    EXPECT_DOUBLE_EQ(Common::getCrossPointX(1, 3, 3, 7, 11), 5);
    // A vertical line has no finite answer; callers check for it.
    EXPECT_FALSE(std::isfinite(Common::getCrossPointY(1, 0, 1, 5, 3)));
    EXPECT_FALSE(std::isfinite(Common::getCrossPointX(1, 0, 1, 5, 3)));
}

TEST(PointTest, DistancesAndFuzzyComparison) {
    EXPECT_DOUBLE_EQ(Common::pointDistance(0, 0, 3, 4), 5);
    EXPECT_DOUBLE_EQ(Common::pointDistanceSqr(1, 1, 4, 5), 25);
    EXPECT_EQ(Common::pointSub(5, 7, 2, 3), Vec2(3, 4));
    EXPECT_TRUE(Common::pointFuzzyEqual(1, 2, 1, 2, 0));
    EXPECT_FALSE(Common::pointFuzzyEqual(1, 2, 1, 2.0001, 0));
    // The tolerance applies to each axis separately and includes its limit: both differ by exactly
    // 0.5, though the points are about 0.71 apart.
    EXPECT_TRUE(Common::pointFuzzyEqual(1, 2, 1.5, 1.5, 0.5));
    EXPECT_TRUE(Common::floatFuzzyEqueal(1, 1.25, 0.25));
    EXPECT_FALSE(Common::floatFuzzyEqueal(1, 1.26, 0.25));
}

TEST(RectTest, EdgesCount) {
    EXPECT_TRUE(Common::rectContainsPoint(0, 0, 10, 5, 10, 5));
    EXPECT_TRUE(Common::rectContainsPoint(0, 0, 10, 5, 0, 0));
    EXPECT_FALSE(Common::rectContainsPoint(0, 0, 10, 5, 10.01, 2));
    EXPECT_TRUE(Common::rectIntersectsRect(0, 0, 10, 10, 10, 0, 5, 5));  // touching
    EXPECT_TRUE(Common::rectIntersectsRect(0, 0, 10, 10, 2, 2, 1, 1));   // inside
    EXPECT_FALSE(Common::rectIntersectsRect(0, 0, 10, 10, 10.5, 0, 5, 5));
    // The second rectangle spans y from -6 to -1, so it ends one point below the first.
    EXPECT_FALSE(Common::rectIntersectsRect(0, 0, 10, 10, 0, -6, 5, 5));
}

TEST(NodeTreeTest, InheritedZOrderAndVisibility) {
    auto scene = platform::Scene::create();
    auto layer = Node::create();
    auto leaf = Node::create();
    scene->addChild(layer, 2);
    layer->addChild(leaf, 3);
    // The node's own z-order counts as it is, and each ancestor adds its z-order plus one: 3 + 3 +
    // 1 = 7.
    EXPECT_EQ(Common::getInherientZorder(*leaf), 3 + (2 + 1) + (0 + 1));
    EXPECT_EQ(Common::getInherientZorder(*scene), 0);

    EXPECT_TRUE(Common::inherientVisible(*leaf));
    leaf->setVisible(false);
    EXPECT_TRUE(Common::inherientVisible(*leaf));  // its own flag is not asked
    scene->setVisible(false);
    EXPECT_FALSE(Common::inherientVisible(*leaf));
    // The scene has no parent, and here its own flag does decide the answer.
    EXPECT_FALSE(Common::inherientVisible(*scene));
    // Shown again so that the next false answer can only come from the hidden layer.
    scene->setVisible(true);
    layer->setVisible(false);
    EXPECT_FALSE(Common::inherientVisible(*leaf));
    EXPECT_TRUE(Common::inherientVisible(*layer));
}

TEST(NodeTreeTest, TouchRectangleIsCentredOnTheAnchor) {
    auto parent = Node::create();
    auto node = makeNode(Size(40, 20), {0, 0});
    parent->addChild(node);
    node->setPosition(100, 100);
    // Centred on the anchor point (the lower-left corner here): 80..120 x 90..110.
    EXPECT_TRUE(Common::isTouch(*node, 120, 110));
    EXPECT_TRUE(Common::isTouch(*node, 80, 90));
    EXPECT_FALSE(Common::isTouch(*node, 121, 100));
    // The last argument enlarges the rectangle about the same centre: a factor of 2 gives x from
    // 60 to 140, and the edge still counts.
    EXPECT_TRUE(Common::isTouch(*node, 140, 100, 2));
    // A scaled parent scales the rectangle in world space.
    parent->setScale(2);
    // The node is now at (200, 200) in world space with half extents 40 and 20, so this point is
    // exactly the upper right corner.
    EXPECT_TRUE(Common::isTouch(*node, 240, 220));
    EXPECT_FALSE(Common::isTouch(*node, 242, 200));
}

TEST(NodeTreeTest, SpaceConversions) {
    auto root = Node::create();
    auto parent = Node::create();
    auto node1 = Node::create();
    auto node2 = Node::create();
    root->addChild(parent);
    root->addChild(node2);
    parent->addChild(node1);
    parent->setPosition(50, 50);
    node1->setPosition(10, 20);
    node2->setPosition(100, 0);
    node2->setScale(2);
    // node1 is at (60, 70) in root space. Taking off node2's position and dividing by its scale
    // gives (60 - 100) / 2 = -20 and 70 / 2 = 35.
    EXPECT_EQ(Common::NodeSpaceToNodeSpace(*node1, *node2), Vec2(-20, 35));
    // The same point, given as coordinates inside the parent instead of as a node.
    EXPECT_EQ(Common::NodePositionToNodeSpace(10, 20, *parent, *node2), Vec2(-20, 35));

    std::vector<std::string> faults;
    // The handler holds a reference to the local list, so it must be cleared before this test
    // returns.
    platform::setFaultHandler(
        [&](const std::string& m, const std::string&) { faults.push_back(m); });
    // A node's position is expressed in its parent's space, so a root has nothing to convert from:
    // the result is empty and one fault is reported.
    EXPECT_FALSE(Common::NodeSpaceToNodeSpace(*root, *node2));
    platform::setFaultHandler({});
    EXPECT_EQ(faults,
              std::vector<std::string>{"Common.NodeSpaceToNodeSpace: Node1 must has parent!"});
}

TEST(NodeSizeTest, SpriteSizesAndRotation) {
    auto sprite = makeNode(Size(50, 20));
    Common::setSpriteSize(*sprite, 100, 10);
    EXPECT_DOUBLE_EQ(sprite->getScaleX(), 2);
    EXPECT_DOUBLE_EQ(sprite->getScaleY(), 0.5);
    Common::setRoateTextureSize(*sprite, 100, 10, true);
    EXPECT_DOUBLE_EQ(sprite->getRotation(), -90);
    // A quarter turn swaps the sides: the texture's 50 covers the height of 10 (0.2) and its 20
    // covers the width of 100 (5). The scales come from the content size, not from the scales set
    // before.
    EXPECT_DOUBLE_EQ(sprite->getScaleX(), 0.2);
    EXPECT_DOUBLE_EQ(sprite->getScaleY(), 5);
    Common::setRoateTextureSize(*sprite, 100, 10, false);
    EXPECT_DOUBLE_EQ(sprite->getRotation(), 0);
    EXPECT_DOUBLE_EQ(sprite->getScaleX(), 2);

    // An empty sprite keeps finite scales.
    auto empty = makeNode(Size(0, 0));
    Common::setSpriteSize(*empty, 100, 10);
    // Dividing by a zero size would give an infinite scale, so the scale stays at 1.
    EXPECT_DOUBLE_EQ(empty->getScaleX(), 1);
    EXPECT_DOUBLE_EQ(empty->getScaleY(), 1);
}

TEST(NodeSizeTest, LayoutSizesUseTheDesignScales) {
    const double w = DeviceScreen::width, h = DeviceScreen::height;
    DeviceScreen::setSize(540, 1200);  // XScale 0.5, YScale 0.625, MinScale 0.5
    UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::kResolutionExactFit);

    auto background = makeNode(Size(100, 100));
    Common::setSize(*background, 200, 400, true, true);
    // A background takes the larger design scale, 0.625, on both axes, giving 1.25 and 2.5.
    EXPECT_DOUBLE_EQ(background->getScaleX(), 200 * 0.625 / 100);
    EXPECT_DOUBLE_EQ(background->getScaleY(), 400 * 0.625 / 100);

    auto sprite = makeNode(Size(100, 100));
    Common::setSize(*sprite, 200, 400, true, false);
    EXPECT_DOUBLE_EQ(sprite->getScaleX(), 1);
    // Other sprites take the smaller scale, 0.5, on both axes: 400 * 0.5 / 100 = 2, where the y
    // scale would have given 2.5.
    EXPECT_DOUBLE_EQ(sprite->getScaleY(), 2);

    auto node = makeNode(Size(1, 1));
    Common::setSize(*node, 200, 400, false, false);
    // A node that is not a sprite gets a new content size and keeps its scale.
    EXPECT_EQ(node->getContentSize(), Size(100, 200));
    EXPECT_DOUBLE_EQ(node->getScaleX(), 1);

    UiLayoutParser::reset();
    DeviceScreen::setSize(w, h);
}

TEST(NodeSizeTest, ScaleRecursivelyAndLines) {
    auto root = Node::create();
    auto child = Node::create();
    root->addChild(child);
    root->setPosition(10, 20);
    child->setPosition(4, 6);
    child->setScale(3);
    // Position and scale are multiplied at every level, not just at the root: the child moves from
    // (4, 6) to (8, 3) and its scale of 3 becomes 6 by 1.5.
    Common::scaleNodeRecursively(*root, 2, 0.5);
    EXPECT_EQ(root->getPosition(), Vec2(20, 10));
    EXPECT_DOUBLE_EQ(root->getScaleX(), 2);
    EXPECT_DOUBLE_EQ(root->getScaleY(), 0.5);
    EXPECT_EQ(child->getPosition(), Vec2(8, 3));
    EXPECT_DOUBLE_EQ(child->getScaleX(), 6);
    EXPECT_DOUBLE_EQ(child->getScaleY(), 1.5);

    auto line = makeNode(Size(10, 1));
    Common::drawLine(*line, {1, 1}, {4, 5}, 3);
    // The points are 5 apart and the node is 10 wide, so the line is stretched by 5 / 10.
    EXPECT_DOUBLE_EQ(line->getScaleX(), 0.5);
    EXPECT_DOUBLE_EQ(line->getScaleY(), 3);
    EXPECT_EQ(line->getPosition(), Vec2(1, 1));
    EXPECT_DOUBLE_EQ(line->getRotation(), Common::getAngle({1, 1}, {4, 5}));
    Common::drawLine2(*line, {0, 0}, {0, -8});
    // This variant sets the content size to the length, 8, by a thickness of 2, instead of scaling
    // the node.
    EXPECT_EQ(line->getContentSize(), Size(8, 2));
}

TEST(NodeTreeTest, RemoveNodeKeepsTimersAndChildrenAreListed) {
    auto parent = Node::create();
    auto a = Node::create();
    auto b = Node::create();
    parent->addChild(b, 1);
    parent->addChild(a, 0);
    // The list follows z-order, not the order of adding: b went in first but has the higher value.
    EXPECT_EQ(Common::getChildren(*parent), (std::vector<Node::Ptr>{a, b}));

    auto handle = a->schedule([](double) {}, 1.0);
    Common::removeNode(*a);
    EXPECT_EQ(a->getParent(), nullptr);
    // Removal only detaches the node. Its timer stays registered, so a caller who is done with the
    // node must stop the timer too.
    EXPECT_TRUE(platform::Director::getInstance().getScheduler().isScheduled(handle));
    Common::removeNode(*a);  // already detached: nothing happens
    // The scheduler is shared, so the timer is taken out before the test ends.
    a->unschedule(handle);
}

}  // namespace

namespace {

TEST(CommonRunAction, StopsTheNodesOtherActionsFirst) {
    auto node = platform::Node::create();
    node->runAction(platform::MoveBy::create(1.0, platform::Vec2(10, 0)));
    node->runAction(platform::FadeOut::create(1.0));
    // Confirms that both actions are running first; otherwise the count of 1 below would not show
    // that anything was stopped.
    ASSERT_EQ(node->getNumberOfRunningActions(), 2u);
    Common::runAction(*node, platform::ScaleTo::create(1.0, 2.0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

}  // namespace
