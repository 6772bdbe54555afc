// ShieldLayer: one shared barrier at -128 that only -129 buttons get past.

#include <gtest/gtest.h>

#include "engine/ButtonFixture.h"
#include "engine/widgets/ShieldLayer.h"

namespace {

class ShieldLayerTest : public ButtonFixture {
protected:
    // The base set-up runs first because addButton needs its scene. The dialog and its button stay
    // outside the scene, so that each test decides whether the priority is raised before or after
    // they enter it.
    void SetUp() override {
        ButtonFixture::SetUp();
        ShieldLayer::init();
        screenButton = addButton(100, 100);
        count(*screenButton, screen);
        dialog = platform::Layer::create();
        dialogButton = Button::create("", "btn.png");
        dialogButton->setPosition(300, 300);
        count(*dialogButton, dialogCalls);
    }

    Button::Ptr screenButton, dialogButton;
    Calls screen, dialogCalls;
    platform::Layer::Ptr dialog;
};

TEST_F(ShieldLayerTest, TheLayerIsWindowSized) {
    ASSERT_NE(ShieldLayer::layer(), nullptr);
    EXPECT_EQ(ShieldLayer::layer()->getContentSize(), platform::Size(540, 960));
    EXPECT_EQ(ShieldLayer::layer()->getAnchorPoint(), platform::Vec2(0, 0));
    // A second init keeps the existing layer instead of making another one.
    auto before = ShieldLayer::layer();
    ShieldLayer::init();
    EXPECT_EQ(ShieldLayer::layer(), before);
}

TEST_F(ShieldLayerTest, OnlyRaisedButtonsGetPastTheShield) {
    // The button gets its priority while it is still outside the scene, so it enters with the
    // raised value and its taps come before the shield's.
    ShieldLayer::addButtonPriority(*dialogButton);
    dialog->addChild(dialogButton);
    scene->addChild(dialog, 5);
    EXPECT_EQ(dialogButton->getPriority(), ShieldLayer::kButtonPriority);
    // A dialog button left at its depth priority is blocked as well.
    auto plain = addButton(300, 500, dialog.get());
    Calls plainCalls;
    count(*plain, plainCalls);

    ShieldLayer::addShieldLayer(*scene);
    EXPECT_TRUE(ShieldLayer::isShown());
    tap(100, 100);
    tap(300, 500);
    tap(20, 900);
    EXPECT_EQ(screen.down, 0);
    EXPECT_EQ(plainCalls.down, 0);
    tap(300, 300);
    EXPECT_EQ(dialogCalls.up, 1);

    ShieldLayer::removeShieldLayer();
    EXPECT_FALSE(ShieldLayer::isShown());
    // Removal only takes the layer off its parent. The layer itself lives on for the next show.
    EXPECT_NE(ShieldLayer::layer(), nullptr);
    EXPECT_EQ(ShieldLayer::layer()->getParent(), nullptr);
    tap(100, 100);
    tap(300, 500);
    EXPECT_EQ(screen.up, 1);
    EXPECT_EQ(plainCalls.up, 1);
}

TEST_F(ShieldLayerTest, RaisingAfterTheFirstShowIsTooLate) {
    // The order is reversed here: the button enters the scene first, so the later
    // addButtonPriority does not change the order in which taps are offered.
    dialog->addChild(dialogButton);
    scene->addChild(dialog, 5);
    ShieldLayer::addButtonPriority(*dialogButton);
    ShieldLayer::addShieldLayer(*scene);
    tap(300, 300);
    EXPECT_EQ(dialogCalls.down, 0);

    // riseButtonPriority moves even a registered button, past the shield.
    ShieldLayer::riseButtonPriority(*dialogButton);
    tap(300, 300);
    EXPECT_EQ(dialogCalls.up, 1);
}

TEST_F(ShieldLayerTest, MovingTheShieldKeepsOneBarrier) {
    auto other = platform::Layer::create();
    scene->addChild(other);
    ShieldLayer::addShieldLayer(*scene);
    ShieldLayer::addShieldLayer(*other);  // taken from the scene
    EXPECT_EQ(ShieldLayer::layer()->getParent(), other.get());
    tap(100, 100);
    EXPECT_EQ(screen.down, 0);
    // One removal must be enough after two shows. A registration left over from the scene would
    // still swallow the tap and `screen.up` would stay 0.
    ShieldLayer::removeShieldLayer();
    tap(100, 100);
    EXPECT_EQ(screen.up, 1) << "no registration left behind";

    ShieldLayer::addShieldLayer(*scene);  // and reused
    tap(100, 100);
    // The count is still the 1 from the tap made while the shield was off; this tap was blocked.
    EXPECT_EQ(screen.up, 1);
}

}  // namespace
