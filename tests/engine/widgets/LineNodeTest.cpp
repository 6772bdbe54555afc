/*
 * Checks a container that places children one after another, along a row or up a column, and grows
 * its own size as they are pushed. A table of cases pushes plain nodes and compares final
 * positions and size with worked values. Another test shows that unsuitable nodes leave the line
 * untouched, and the last builds a line from layout JSON, where the sprites naming it as parent
 * are lined up in the same way. Placement happens at push time, so a node's size, anchor and scale
 * must be set before it is pushed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/LayoutFixture.h"
#include "engine/NodeSceneFixture.h"
#include "engine/widgets/LineNode.h"

namespace {

using platform::Node;
using platform::Size;
using platform::Vec2;

// One child to push: its unscaled size, plus an anchor and scale that default to centred and 1, so
// most rows of the table give just the size.
struct Item {
    double w, h;
    Vec2 anchor{0.5, 0.5};
    double scale = 1;
};

// One row of the table; positions holds one expected point per item, in push order, and size is
// the line's size after the last push.
struct Case {
    const char* what;
    bool horizontal;
    std::vector<Item> items;
    double gap;
    std::vector<Vec2> positions;
    Size size;
};

class LineNodeTest : public NodeSceneFixture {};

TEST_F(LineNodeTest, PushPlacesEachChildByTheLineRule) {
    // Along the line each child takes its shown length plus the gap, the last one included: three
    // of 50 with gap 2 give 3 x 52 = 156. A row puts the gap after the child, while a column puts
    // half on each side, so a 40-high child with gap 2 sits at 20 + 1 = 21. Across the line the
    // position is the line's current thickness times the anchor: in the last case the height is
    // 20, so anchor 1 gives y = 20, and x is 102 + 10 = 112.
    const Case cases[] = {
        {"row of three 50-wide, default gap",
         true,
         {{50, 50}, {50, 50}, {50, 50}},
         LineNode::kDefaultGap,
         {{25, 25}, {77, 25}, {129, 25}},
         {156, 50}},
        {"column of two 40-high, gap 2",
         false,
         {{30, 40}, {30, 40}},
         2,
         {{15, 21}, {15, 63}},
         {30, 84}},
        // A later, taller child raises the height but leaves earlier ones.
        {"row whose second child is taller",
         true,
         {{40, 20}, {40, 60}},
         0,
         {{20, 10}, {60, 30}},
         {80, 60}},
        // A later, wider child widens the column; the first keeps its x.
        {"column whose second child is wider",
         false,
         {{20, 10}, {60, 10}},
         4,
         {{10, 7}, {30, 21}},
         {60, 28}},
        {"row uses the shown size and the anchor",
         true,
         {{50, 10, {0, 0}, 2}, {10, 10, {1, 1}}},
         2,
         {{0, 0}, {112, 20}},
         {114, 20}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since the checks below are shared by the whole
        // table.
        SCOPED_TRACE(c.what);
        auto line = LineNode::create(c.horizontal);
        std::vector<Node::Ptr> nodes;
        for (const Item& item : c.items) {
            auto node = Node::create();
            // Size, anchor and scale come before the push because the line reads them while
            // placing the child.
            node->setContentSize(Size(item.w, item.h));
            node->setAnchorPoint(item.anchor);
            node->setScale(item.scale);
            line->push(node, c.gap);
            nodes.push_back(node);
        }
        // Positions are compared after the last push, which also proves that a later, thicker
        // child did not move the earlier ones.
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_DOUBLE_EQ(nodes[i]->getPositionX(), c.positions[i].x) << "child " << i;
            EXPECT_DOUBLE_EQ(nodes[i]->getPositionY(), c.positions[i].y) << "child " << i;
            EXPECT_EQ(nodes[i]->getParent(), line.get());
        }
        EXPECT_EQ(line->getContentSize(), c.size);
    }
}

// A node that already has a parent stays with that parent, and the refusal is reported in the log
// instead of being raised as an error.
TEST_F(LineNodeTest, NullOrAttachedNodesAreRefusedWithoutChangingTheLine) {
    auto line = LineNode::create(true);
    auto other = Node::create();
    auto attached = Node::create();
    attached->setContentSize(Size(50, 50));
    other->addChild(attached);

    line->push(nullptr);
    line->push(attached);
    EXPECT_EQ(line->getContentSize(), Size());
    EXPECT_EQ(line->getChildrenCount(), 0u);
    EXPECT_EQ(attached->getParent(), other.get());
    EXPECT_TRUE(logged("LineNode.push"));
}

class LineNodeLayoutTest : public LayoutFixture {};

TEST_F(LineNodeLayoutTest, LayoutLineNodesLineUpTheirSprites) {
    // The kind has to be known before parsing, or the "XLineNode" entry below could not become a
    // LineNode.
    LineNode::registerLayoutKind();
    auto sprite = [](int id) {
        return json{{"type", "Sprite"}, {"id", id},        {"parent", 2},
                    {"img", "box.png"}, {"width", 100},    {"height", 50},
                    {"zorder", 0},      {"visible", true}, {"name", "box" + std::to_string(id)}};
    };
    // The line is declared with zero width and height, and both sprites name id 2 as parent, so
    // the final width comes from the children alone.
    auto root = parseJson("line.json", rootWith(json::array({{{"type", "XLineNode"},
                                                              {"id", 2},
                                                              {"parent", 1},
                                                              {"name", "line"},
                                                              {"LineIsHorizonal", true},
                                                              {"width", 0},
                                                              {"height", 0},
                                                              {"zorder", 0},
                                                              {"visible", true}},
                                                             sprite(3),
                                                             sprite(4)})));
    ASSERT_TRUE(root);
    auto line = std::dynamic_pointer_cast<LineNode>(ObjectCreator::getObjectByName("line"));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isH);
    ASSERT_EQ(line->getChildrenCount(), 2u);
    EXPECT_DOUBLE_EQ(ObjectCreator::getObjectByName("box3")->getPositionX(), 50);
    // The first sprite takes 100 plus the default gap of 2, so the second is centred at 102 + 50 =
    // 152 and the width ends at 2 x 102 = 204.
    EXPECT_DOUBLE_EQ(ObjectCreator::getObjectByName("box4")->getPositionX(), 152);
    EXPECT_DOUBLE_EQ(line->getContentSize().width, 204);
}

}  // namespace
