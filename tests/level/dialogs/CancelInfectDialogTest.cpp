// The cancel-infection dialog outside a level: the infected bubble is held
// weakly and forgotten on request, the price comes from the setting, and the
// mask becomes a touch barrier that waits for the scene.

#include <gtest/gtest.h>

#include "board/Bubble.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ModalLayer.h"
#include "level/DialogFixture.h"
#include "level/dialogs/CancelInfectDialog.h"

namespace {

using namespace dialogtest;

// The tests build the dialog from a small parsed layout that holds the dialog node, its mask and
// the buy button. The price travels from the fixture's price member through settings() to the
// dialog, so a change in mid-test needs writeSettings() and another build(). The infected bubble
// is reached through static functions and is therefore shared by whatever dialog exists.
json cureLayout() {
    json button = place({{"type", "XButton"},
                         {"id", 4},
                         {"parent", 2},
                         {"name", "buyCancelButton"},
                         {"BtnLabelText", ""},
                         {"BtnBackground", "btn_green.png"}},
                        540, 700);
    return layoutRoot(
        {node(2, 1, "CancelInfectDialog", 20), maskRecord(3, 1, "MapMaskLayer", 19), button});
}

class CancelInfectDialogTest : public DialogFixture {
protected:
    // An empty price leaves the key out altogether, which is the missing setting the price test
    // needs, not a price of 0.
    json settings() const override {
        return price ? json{{"CancelInfectCoin", *price}} : json::object();
    }
    void build() {
        // Parsing comes first, because create() is given no nodes and depends on the layout being
        // there.
        parse(cureLayout());
        dialog = CancelInfectDialog::create();
        ASSERT_NE(dialog, nullptr);
    }
    std::optional<int> price = 40;
    CancelInfectDialog::Ptr dialog;
};

TEST_F(CancelInfectDialogTest, TheInfectedBubbleIsHeldWeaklyAndForgottenOnRequest) {
    build();
    auto bubble = std::make_shared<Bubble>();
    // The test's shared pointer stays the owner. The dialog gets a plain pointer and must not keep
    // the bubble alive.
    CancelInfectDialog::setInfectBubble(bubble.get());
    EXPECT_EQ(CancelInfectDialog::infectBubble(), bubble.get());
    CancelInfectDialog::clearInfectBubble();
    EXPECT_EQ(CancelInfectDialog::infectBubble(), nullptr);

    CancelInfectDialog::setInfectBubble(bubble.get());
    bubble.reset();  // the board let it go
    EXPECT_EQ(CancelInfectDialog::infectBubble(), nullptr);
    CancelInfectDialog::restoreInfectedBubble();  // nothing to recolour, no fault
}

TEST_F(CancelInfectDialogTest, ThePriceIsTheSettingAndAMissingSettingLeavesTheCureUnbuyable) {
    build();
    EXPECT_EQ(dialog->price(), 40);
    // Working the price out again must give 40 once more, neither added up nor lost.
    dialog->resetNeedCoin();
    EXPECT_EQ(dialog->price(), 40);

    price.reset();
    writeSettings(settings());
    build();
    // No value is distinct from 0, which would read as a free cure. The button is checked after
    // show() and must be disabled.
    EXPECT_EQ(dialog->price(), std::nullopt);
    EXPECT_TRUE(logged("no usable setting CancelInfectCoin"));
    dialog->show(scene.get());
    auto button =
        std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName("buyCancelButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnable());
}

TEST_F(CancelInfectDialogTest, TheMaskSwallowsTouchesOnlyOnceAttached) {
    build();
    auto modal = ModalLayer::of(*dialog->masklayer());
    ASSERT_NE(modal, nullptr);
    EXPECT_FALSE(modal->isRegistered());
    EXPECT_EQ(dialog->masklayer()->getParent(), nullptr);
    dialog->show(scene.get());
    // The barrier is registered by the time a frame has run with the mask in the scene.
    frames(1);
    EXPECT_TRUE(modal->isRegistered());
    dialog->moveOut();
    // Leaving needs no frame: the barrier is gone as soon as moveOut() returns, while the dialog
    // itself is still attached.
    EXPECT_FALSE(modal->isRegistered());
    EXPECT_TRUE(dialog->isShow());
}

}  // namespace
