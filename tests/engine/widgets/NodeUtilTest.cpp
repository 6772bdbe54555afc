/*
 * Checks what the two clone helpers carry over and what they leave at defaults. The sprite clone
 * keeps the frame, shown size, position, z-order and layout scale, while the node clone keeps the
 * anchor, content size, position and z-order. Both copies come back without a parent, so the
 * caller decides where to add them. The sources are given values that differ from the defaults,
 * which makes a property that was not copied visible.
 */
#include <gtest/gtest.h>

#include "engine/LayoutFixture.h"
#include "engine/widgets/NodeUtil.h"
#include "platform/Sprite.h"

namespace {

using platform::Size;
using platform::Sprite;
using platform::Vec2;

class NodeUtilTest : public LayoutFixture {};

TEST_F(NodeUtilTest, CloneOfALayoutScaledSpriteShowsTheSameSizeAndKeepsItsLayoutScale) {
    // Set before parsing because the layout scale is applied while the sprite is built: 300 x 120
    // in the layout is shown as 150 x 60.
    setWindow(540, 960);  // MinScale 0.5
    auto root = parseJson("clone.json", rootWith(json::array({{{"type", "Sprite"},
                                                               {"id", 2},
                                                               {"parent", 1},
                                                               {"img", "box.png"},
                                                               {"width", 300},
                                                               {"height", 120},
                                                               {"zorder", 7},
                                                               {"visible", true},
                                                               {"name", "template"}}})));
    auto source = std::dynamic_pointer_cast<Sprite>(ObjectCreator::getObjectByName("template"));
    ASSERT_TRUE(source);
    // Position is expected in the copy; the anchor, rotation, opacity and visibility set next are
    // expected to stay behind.
    source->setPosition(40, 60);
    source->setAnchorPoint(Vec2(0, 1));
    source->setRotation(30);
    source->setOpacity(80);
    source->setVisible(false);

    auto copy = NodeUtil::cloneCCSprite(*source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_TRUE(copy->getSpriteFrame()->sameAs(*source->getSpriteFrame()));
    // Content size times scale is the size on screen, so this holds however the copy splits it
    // between the two: 300 x 0.5 = 150.
    EXPECT_DOUBLE_EQ(copy->getContentSize().width * copy->getScaleX(), 150);
    EXPECT_DOUBLE_EQ(copy->getContentSize().height * copy->getScaleY(), 60);
    EXPECT_EQ(copy->getPosition(), Vec2(40, 60));
    EXPECT_EQ(copy->getLocalZOrder(), 7);
    const LayoutInfo* fields = LayoutInfo::find(*copy);
    // The copy must own layout fields of its own, since later layout code working on it would
    // otherwise lack the original scale; the check also guards the reads below.
    ASSERT_NE(fields, nullptr);
    EXPECT_DOUBLE_EQ(fields->originalX, LayoutInfo::of(*source).originalX);
    EXPECT_DOUBLE_EQ(fields->originalY, LayoutInfo::of(*source).originalY);
    EXPECT_DOUBLE_EQ(fields->originalX, 1.5);  // 300 x 0.5 / 100
    // Not copied: the copy's own defaults.
    EXPECT_EQ(copy->getAnchorPoint(), Vec2(0.5, 0.5));
    EXPECT_DOUBLE_EQ(copy->getRotation(), 0);
    EXPECT_EQ(copy->getOpacity(), 255);
    EXPECT_TRUE(copy->isVisible());
}

// Without a texture there is no picture width to divide by, so the scale stays at 1 and the
// source's 3 is not taken over, though the position still is.
TEST_F(NodeUtilTest, CloneOfAnEmptySpriteIsAnEmptySprite) {
    auto source = Sprite::create();
    source->setPosition(5, 6);
    source->setScale(3);
    auto copy = NodeUtil::cloneCCSprite(*source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getTexture(), nullptr);
    EXPECT_EQ(copy->getPosition(), Vec2(5, 6));
    EXPECT_DOUBLE_EQ(copy->getScaleX(), 1);  // nothing to size: no infinite scale
}

// Unlike the sprite clone, this one does carry the anchor. The scale of 2 and the child are left
// behind, so the copy is a bare node with the same frame of reference.
TEST_F(NodeUtilTest, CloneOfANodeKeepsItsGeometryOnly) {
    auto source = platform::Node::create();
    source->setAnchorPoint(Vec2(0.25, 0.75));
    source->setContentSize(Size(30, 40));
    source->setPosition(7, 8);
    source->setLocalZOrder(-3);
    source->setScale(2);
    source->addChild(platform::Node::create());

    auto copy = NodeUtil::cloneCCNode(*source);
    EXPECT_EQ(copy->getAnchorPoint(), Vec2(0.25, 0.75));
    EXPECT_EQ(copy->getContentSize(), Size(30, 40));
    EXPECT_EQ(copy->getPosition(), Vec2(7, 8));
    EXPECT_EQ(copy->getLocalZOrder(), -3);
    EXPECT_DOUBLE_EQ(copy->getScaleX(), 1);
    EXPECT_EQ(copy->getChildrenCount(), 0u);
    EXPECT_EQ(copy->getParent(), nullptr);
}

}  // namespace
