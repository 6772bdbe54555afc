// PageIndex: a row of dots on the layout node "pageIndex", the current page
// showing the current-page frame.

#include "engine/widgets/PageIndex.h"

#include <gtest/gtest.h>

#include "engine/ButtonFixture.h"

namespace {

class PageIndexTest : public ButtonFixture {
protected:
    // The frames are registered before the sprites that look them up by name. The four nodes are
    // then entered in the named pool, where the row finds its parts, so this must precede
    // PageIndex::create.
    void SetUp() override {
        ButtonFixture::SetUp();
        addFrame("dotOn.png", 20, 20);
        addFrame("dotOff.png", 10, 10);
        row = platform::Node::create();
        row->setContentSize(platform::Size(300, 40));
        current = platform::Sprite::createWithSpriteFrameName("dotOn.png");
        normal = platform::Sprite::createWithSpriteFrameName("dotOff.png");
        point = platform::Sprite::createWithSpriteFrameName("dotOff.png");
        point->setScale(1.6);  // shows 16 x 16
        ObjectCreator::enterInNamedPool("pageIndex", row);
        ObjectCreator::enterInNamedPool("currentIndex", current);
        ObjectCreator::enterInNamedPool("normalIndex", normal);
        ObjectCreator::enterInNamedPool("pagePoint", point);
    }

    // Compares frames rather than sprites, since each dot is a sprite of its own that borrows the
    // look of a template.
    bool shows(const platform::Sprite& dot, const platform::Sprite& like) {
        return dot.getSpriteFrame()->sameAs(*like.getSpriteFrame());
    }

    platform::Node::Ptr row;
    platform::Sprite::Ptr current, normal, point;
};

// The row's width is divided by the number of dots: 300 / 3 = 100, giving x = 0, 100 and 200. The
// height is halved, 40 / 2 = 20. Each dot takes the point's shown size, 10 x 1.6 = 16.
TEST_F(PageIndexTest, DotsSpreadFromTheLeftAndCentredVertically) {
    auto index = PageIndex::create(3);
    ASSERT_NE(index, nullptr);
    ASSERT_EQ(index->container().size(), 3u);
    EXPECT_DOUBLE_EQ(index->pointW(), 16);
    EXPECT_DOUBLE_EQ(index->pointH(), 16);
    for (int i = 0; i < 3; ++i) {
        const auto& dot = *index->container()[i];
        EXPECT_EQ(dot.getParent(), row.get());
        EXPECT_DOUBLE_EQ(dot.getPositionX(), 100.0 * i);
        EXPECT_DOUBLE_EQ(dot.getPositionY(), 20);
        EXPECT_DOUBLE_EQ(dot.getContentSize().width * dot.getScaleX(), 16);
        EXPECT_TRUE(shows(dot, *normal));
    }
}

TEST_F(PageIndexTest, ChangeIndexMarksOneDot) {
    auto index = PageIndex::create(4);
    ASSERT_NE(index, nullptr);
    // Pages count from 1 while the container counts from 0, so page 2 marks the dot at position 1.
    // Its 20-wide frame then needs a scale of 0.8 to show 16 again.
    index->chageIndex(2);
    for (int i = 0; i < 4; ++i) {
        const auto& dot = *index->container()[i];
        EXPECT_EQ(shows(dot, *current), i == 1) << i;
        // The larger current frame is sized to the point again.
        EXPECT_DOUBLE_EQ(dot.getContentSize().width * dot.getScaleX(), 16) << i;
    }
    // There are four dots, so 9 matches none; the dot marked before must also go back to the
    // normal frame.
    index->chageIndex(9);  // outside the row: none marked
    for (const auto& dot : index->container()) {
        EXPECT_TRUE(shows(*dot, *normal));
    }
}

// With the named pool emptied, creation gives null and writes to the log, so callers have to check
// the result before using it.
TEST_F(PageIndexTest, MissingLayoutNodesGiveNoRow) {
    ObjectCreator::clear();
    EXPECT_EQ(PageIndex::create(3), nullptr);
    EXPECT_FALSE(logs.empty());
}

}  // namespace
