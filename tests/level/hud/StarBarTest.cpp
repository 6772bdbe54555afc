// The star row of the dialogs and the head line of small stars.

#include <gtest/gtest.h>

#include "engine/core/DeviceScreen.h"
#include "engine/layout/ObjectCreator.h"
#include "level/BarsFixture.h"
#include "level/hud/HeadLine.h"
#include "level/hud/LevelStarBar.h"

namespace {

using barstest::json;

class StarBarTest : public barstest::BarsFixture {
protected:
    // The layout has to be loaded first because the placeholder node is looked up in it by name.
    // The assertion stops a test early if the bar could not be made, before its body would use a
    // null pointer.
    void SetUp() override {
        BarsFixture::SetUp();
        loadLayout();
        parent = platform::Node::create();
        layer->addChild(parent, 10);
        bar = LevelStarBar::create(ObjectCreator::getObjectByName("CompleteLevelStarNode"), parent,
                                   {"LevelStar1", "LevelStar2", "LevelStar3"});
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        // The star template is shared by the class rather than owned by one bar, so it is cleared
        // here; the next test loads a new layout and needs a template from that one.
        LevelStarBar::resetTemplate();
        bar.reset();
        parent.reset();
        BarsFixture::TearDown();
    }
    platform::Node::Ptr parent;
    LevelStarBar::Ptr bar;
};

// The placeholders stand at 150, 300 and 450, and a star is a child of its placeholder, so the
// parent's position is checked. The size shown is the content width times the scale, 120 whatever
// the size of the picture.
TEST_F(StarBarTest, StarsStandOnTheirPlaceholdersAtTheirSize) {
    ASSERT_EQ(bar->starCount(), 3u);
    EXPECT_EQ(bar->node()->getParent(), parent.get());
    for (std::size_t i = 1; i <= 3; ++i) {
        auto star = bar->filledStar(i);
        ASSERT_NE(star, nullptr);
        EXPECT_DOUBLE_EQ(star->getParent()->getPositionX(), 150.0 * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(star->getContentSize().width * star->getScaleX(), 120);
    }
    // The template left its layout place.
    EXPECT_EQ(ObjectCreator::getObjectByName("LevelStarContainer")->getParent(), nullptr);
}

// One bar runs through all the cases, so each call must also undo the one before: after one plain
// star, the animated two must first hide star 1 again. Animated stars are still hidden at 0.9 s
// and in place at 1.5 s, with their particles running.
TEST_F(StarBarTest, CompleteStarsFillAtOnceOrAfterOneSecond) {
    struct Case {
        int count;
        bool animate;
    };
    for (const Case c : {Case{3, false}, Case{1, false}, Case{2, true}, Case{0, true}}) {
        SCOPED_TRACE(testing::Message() << c.count << (c.animate ? " animated" : ""));
        bar->setCompleteStar(c.count, c.animate);
        for (std::size_t i = 1; i <= 3; ++i) {
            EXPECT_TRUE(bar->emptyStar(i)->isVisible());
            EXPECT_EQ(bar->filledStar(i)->isVisible(),
                      !c.animate && static_cast<int>(i) <= c.count);
        }
        if (!c.animate) {
            continue;
        }
        seconds(0.9);
        EXPECT_FALSE(bar->filledStar(1)->isVisible());
        seconds(0.6);
        for (std::size_t i = 1; i <= 3; ++i) {
            EXPECT_EQ(bar->filledStar(i)->isVisible(), static_cast<int>(i) <= c.count);
            EXPECT_EQ(bar->starParticle(i)->isActive(), static_cast<int>(i) <= c.count);
        }
        // The particles are stopped by hand because the next case reuses them: after two animated
        // stars comes a count of 0, which expects none of them to be active.
        for (std::size_t i = 1; i <= 3; ++i) {
            bar->starParticle(i)->stopSystem();
        }
    }
}

class HeadLineTest : public barstest::BarsFixture {};

// Thirteen stars divide the width into 14 equal gaps, so none stands on an edge: at a width of
// 1080 the first is at about 77.1 and the last at about 1002.9. The templine picture, 500 wide in
// the layout, is stretched by its scale to the full width.
TEST_F(HeadLineTest, SpansTheWindowWithThirteenStars) {
    json layout = barstest::barsLayout();
    layout["children"].push_back(barstest::node(90, 1, "starLine", 0, 1700));
    layout["children"].back()["width"] = 1080;
    layout["children"].back()["height"] = 20;
    layout["children"].push_back(barstest::sprite(91, 90, "templine", 500, 10));
    layout["children"].push_back(barstest::sprite(92, 1, "lineStar", 30, 30));
    loadLayout(layout);
    auto line = HeadLine::create();
    ASSERT_NE(line, nullptr);
    // The line comes back detached from the layout, so the caller decides where to add it.
    EXPECT_EQ(line->getParent(), nullptr);
    EXPECT_DOUBLE_EQ(line->getContentSize().width, DeviceScreen::width);
    // templine plus 13 stars.
    ASSERT_EQ(line->getChildrenCount(), 14u);
    auto temp = ObjectCreator::getObjectByName("templine");
    EXPECT_DOUBLE_EQ(temp->getContentSize().width * temp->getScaleX(), DeviceScreen::width);
    int k = 0;
    // The templine is skipped without raising k, so the stars have to be children in order from
    // left to right for the positions to match.
    for (const auto& child : line->getChildren()) {
        if (child == temp) {
            continue;
        }
        ++k;
        EXPECT_DOUBLE_EQ(child->getPositionX(), DeviceScreen::width / 14 * k);
        EXPECT_DOUBLE_EQ(child->getContentSize().width * child->getScaleX(), 30);
    }
}

}  // namespace
