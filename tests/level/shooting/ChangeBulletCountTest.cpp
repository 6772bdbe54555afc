// The label of a change of the shot count.

#include <gtest/gtest.h>

#include "engine/widgets/StrokeTTFFont.h"
#include "level/BarsFixture.h"
#include "level/shooting/ChangeBulletCount.h"

namespace {

using barstest::json;

// Shows changes of the shot count on a label from a small layout and follows its text, scale and
// visibility through the animation; without the label, creation gives null and logs the missing
// name.
class ChangeBulletCountTest : public barstest::BarsFixture {};

TEST_F(ChangeBulletCountTest, ShowsTheChangeGrowsAndHidesAtItsOwnScale) {
    loadLayout({{"type", "Layer"},
                {"id", 1},
                {"isRootLayer", true},
                {"name", "root"},
                {"children", json::array({barstest::label(2, 1, "changeBulletLabel", 540, 400)})}});
    auto change = ChangeBulletCount::create();
    ASSERT_TRUE(change);
    const auto& label = change->node();
    EXPECT_FALSE(label->isVisible());
    const double scale = label->getScaleX();
    // show() takes a decrease, so the sign is turned round: -3 means three more shots and reads
    // "+3".
    for (const auto& [delta, text] :
         std::vector<std::pair<int, std::string>>{{-3, "+3"}, {3, "-3"}, {-6, "+6"}}) {
        SCOPED_TRACE(delta);
        change->show(delta);
        EXPECT_EQ(StrokeTTFFont::from(label)->getString(), text);
        EXPECT_TRUE(label->isVisible());
        seconds(0.3);
        EXPECT_NEAR(label->getScaleX(), 2 * scale, 1e-6);
        // By 1.25 s in all the label is back at its own scale; otherwise the next round would
        // start from double size.
        seconds(0.95);
        EXPECT_FALSE(label->isVisible());
        EXPECT_NEAR(label->getScaleX(), scale, 1e-6);
    }
}

TEST_F(ChangeBulletCountTest, WithoutItsLabelThereIsNone) {
    EXPECT_EQ(ChangeBulletCount::create(), nullptr);
    EXPECT_TRUE(logged("changeBulletLabel"));
}

}  // namespace
