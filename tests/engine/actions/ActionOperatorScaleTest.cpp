// Scale steps multiply the node's layout scale: a sprite the layout scaled
// pulses around its own size, and a pulse that interrupts another returns to
// that size rather than to wherever the first one stopped.

#include <gtest/gtest.h>

#include "engine/ActionOperatorFixture.h"
#include "engine/layout/LayoutScale.h"

namespace {

class ActionOperatorScaleTest : public ActionOperatorFixture {
protected:
    void SetUp() override {
        ActionOperatorFixture::SetUp();
        writeActionData(json::array({sequence(
            1, "pulse",
            json::array({
                {{"type", "ScaleTo"}, {"time", 0.2}, {"ScaleXTo", 1.5}, {"ScaleYTo", 1.5}},
                {{"type", "ScaleTo"}, {"time", 0.2}, {"ScaleXTo", 1}, {"ScaleYTo", 1}},
            }))}));
    }
};

TEST_F(ActionOperatorScaleTest, LayoutSpritePulsesAroundItsLayoutScale) {
    // "box.png" is 100 x 50; shown 50 x 100 it has scales 0.5 and 2.
    auto layoutRoot = parseJson("scaled.json", rootWith(json::array({
                                                   {{"type", "Sprite"},
                                                    {"id", 2},
                                                    {"parent", 1},
                                                    {"name", "star"},
                                                    {"img", "box.png"},
                                                    {"width", 50},
                                                    {"height", 100}},
                                               })));
    ASSERT_NE(layoutRoot, nullptr);
    root->addChild(layoutRoot);
    auto star = ObjectCreator::getObjectByName("star");
    ASSERT_NE(star, nullptr);
    ASSERT_DOUBLE_EQ(star->getScaleX(), 0.5);
    ASSERT_DOUBLE_EQ(star->getScaleY(), 2);

    play(star, "pulse");
    run(0.2);
    EXPECT_NEAR(star->getScaleX(), 0.75, 1e-9);
    EXPECT_NEAR(star->getScaleY(), 3, 1e-9);
    // Pressed smaller meanwhile (a button's press): the pulse still ends at
    // the layout scale.
    star->setScale(0.1);
    play(star, "pulse");
    run(0.5);
    EXPECT_NEAR(star->getScaleX(), 0.5, 1e-9);
    EXPECT_NEAR(star->getScaleY(), 2, 1e-9);
}

TEST_F(ActionOperatorScaleTest, NodeOutsideLayoutsKeepsItsFirstScale) {
    auto bubble = runningNode();
    bubble->setScale(0.8);
    play(bubble, "pulse");
    run(0.2);
    EXPECT_NEAR(bubble->getScaleX(), 1.2, 1e-9);
    play(bubble, "pulse");  // interrupts at 1.2
    run(0.5);
    EXPECT_NEAR(bubble->getScaleX(), 0.8, 1e-9);
    EXPECT_NEAR(LayoutScale::of(*bubble).x, 0.8, 1e-9);
}

}  // namespace
