// ModalLayer: the mask under a dialog takes every touch the dialog's buttons
// leave, at minus its depth order, only while it is in the scene.

#include <gtest/gtest.h>

#include "engine/ButtonFixture.h"
#include "engine/core/CommonGeometry.h"
#include "engine/widgets/ModalLayer.h"

namespace {

class ModalLayerTest : public ButtonFixture {
protected:
    // The screen button goes straight into the scene, while the mask and the dialog with its
    // button stay outside until a test calls show(). Each button has its own tally, so a test can
    // tell which one a tap reached.
    void SetUp() override {
        ButtonFixture::SetUp();
        screenButton = addButton(100, 100);
        count(*screenButton, screen);
        mask = platform::LayerColor::create(platform::Color4B{0, 0, 0, 150});
        dialog = platform::Layer::create();
        dialogButton = addButton(300, 300, dialog.get());
        count(*dialogButton, dialogCalls);
    }

    // The dialog's way of showing: mask beneath, dialog above.
    void show() {
        scene->addChild(mask, 10);
        scene->addChild(dialog, 11);
    }
    // Removal without cleanup, so the same mask and dialog can be put into the scene again later.
    void hide() {
        mask->removeFromParentAndCleanup(false);
        dialog->removeFromParentAndCleanup(false);
    }

    Button::Ptr screenButton, dialogButton;
    Calls screen, dialogCalls;
    platform::LayerColor::Ptr mask;
    platform::Layer::Ptr dialog;
};

// Follows one barrier from off-screen, where registering is refused, through being shown, to being
// hidden, when taps reach the screen again.
TEST_F(ModalLayerTest, MaskTakesWhatTheDialogButtonsLeave) {
    EXPECT_EQ(ModalLayer::extend(mask), mask);
    auto modal = ModalLayer::of(*mask);
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(modal->initTouch());
    EXPECT_FALSE(modal->isRegistered());

    show();
    EXPECT_TRUE(modal->initTouch());
    EXPECT_TRUE(modal->isRegistered());
    EXPECT_EQ(modal->getPriority(), -Common::getInherientZorder(*mask));
    // A node's depth order is its own z-order plus its parent's order plus 1, with the scene
    // counting as 0: 10 + 0 + 1 = 11, negated.
    EXPECT_EQ(modal->getPriority(), -11);

    tap(100, 100);  // the screen under the mask
    // Not even the press arrives, so the mask claimed the touch when it began.
    EXPECT_EQ(screen.down, 0);
    tap(300, 300);  // the dialog's button is deeper, so served first
    EXPECT_EQ(dialogCalls.up, 1);

    hide();
    EXPECT_FALSE(modal->isRegistered());
    tap(100, 100);
    EXPECT_EQ(screen.up, 1);
}

// Switching off before showing does not last: entering the scene turns touch on again. Once shown,
// the switch holds until it is changed.
TEST_F(ModalLayerTest, TouchSwitchedOffUntilTheMaskEntersTheScene) {
    ModalLayer::extend(mask);
    auto modal = ModalLayer::of(*mask);
    modal->setTouchEnable(false);
    EXPECT_FALSE(modal->isTouchEnabled());
    tap(100, 100);
    EXPECT_EQ(screen.up, 1);

    show();
    EXPECT_TRUE(modal->isTouchEnabled());
    tap(100, 100);
    // Still 1 from the tap made before the mask was shown; the tallies in this test are never
    // reset.
    EXPECT_EQ(screen.up, 1);

    // Switched off while shown, the mask lets touches through.
    modal->setTouchEnable(false);
    tap(100, 100);
    EXPECT_EQ(screen.up, 2);
    modal->setTouchEnable(true);
    tap(100, 100);
    EXPECT_EQ(screen.up, 2);
}

// The barrier is a child of the mask, so a single child after two calls proves the second call
// reused it. A layer that was never extended yields null.
TEST_F(ModalLayerTest, ExtendingTwiceSharesOneBarrier) {
    ModalLayer::extend(mask);
    auto first = ModalLayer::of(*mask);
    ModalLayer::extend(mask);
    EXPECT_EQ(ModalLayer::of(*mask), first);
    EXPECT_EQ(mask->getChildrenCount(), 1u);
    EXPECT_EQ(ModalLayer::of(*dialog), nullptr);
}

TEST_F(ModalLayerTest, ASharedMaskTakesTheDepthOfItsCurrentPlace) {
    ModalLayer::extend(mask);
    auto modal = ModalLayer::of(*mask);
    show();
    EXPECT_EQ(modal->getPriority(), -11);
    hide();
    auto deeper = platform::Layer::create();
    scene->addChild(deeper, 30);
    deeper->addChild(mask, 2);
    // The priority is worked out anew on each entry: the outer layer has order 30 + 0 + 1 = 31 and
    // the mask inside it 2 + 31 + 1 = 34, in place of the earlier 11.
    EXPECT_EQ(modal->getPriority(), -(2 + 31 + 1));
    tap(100, 100);
    EXPECT_EQ(screen.down, 0);
}

// The mask's entry into the scene has already passed here, so extending has to register by itself
// rather than wait for it.
TEST_F(ModalLayerTest, ExtendingALayerAlreadyShownRegistersAtOnce) {
    show();
    ModalLayer::extend(mask);
    EXPECT_TRUE(ModalLayer::of(*mask)->isRegistered());
    tap(100, 100);
    EXPECT_EQ(screen.down, 0);
}

}  // namespace
