// Touch handling of Button: priorities from depth, press and release,
// cancelling, and recovery of a press whose end was ignored.

#include <gtest/gtest.h>

#include "engine/ButtonFixture.h"
#include "engine/core/CommonGeometry.h"
#include "platform/Actions.h"

namespace {

class ButtonTouchTest : public ButtonFixture {};

// A button in a detached tree has no handler and no priority yet. Both come when the tree enters
// the scene, since only then is the full chain of parents known. The depth is negated because
// lower numbers are served first, so deeper buttons get the touch before shallower ones.
TEST_F(ButtonTouchTest, PriorityIsMinusTheDepthAtFirstEntry) {
    // scene (z 0) > layer (z 1) > holder (z 0) > button (z 2):
    // 2 + (0 + 1) + (1 + 1) + (0 + 1) = 6.
    auto layer = platform::Layer::create();
    auto holder = platform::Node::create();
    layer->addChild(holder, 0);
    auto button = addButton(100, 100, holder.get(), 2);
    EXPECT_FALSE(button->isRegistedTouchHandler());
    EXPECT_EQ(button->getPriority(), Button::kDerivePriority);

    scene->addChild(layer, 1);
    EXPECT_TRUE(button->isRegistedTouchHandler());
    EXPECT_EQ(button->getPriority(), -6);
    EXPECT_EQ(button->getPriority(), -Common::getInherientZorder(*button));

    // Moving it deeper later keeps the first registration.
    button->removeFromParentAndCleanup(false);
    // At this place the depth would be 20 + (1 + 1) + (0 + 1) = 23, yet the priority derived at
    // the first entry stays.
    layer->addChild(button, 20);
    EXPECT_EQ(button->getPriority(), -6);
}

// By the depth rule the screen button gets -(0 + 1) = -1 and the dialog's button -(0 + 6 + 1) =
// -7. The dialog is therefore asked first, and as buttons swallow by default the one behind sees
// nothing.
TEST_F(ButtonTouchTest, TheDeeperOfTwoOverlappingButtonsTakesTheTouch) {
    Calls low, high;
    auto screen = addButton(100, 100, nullptr, 0);
    auto dialog = platform::Layer::create();
    scene->addChild(dialog, 5);
    auto top = addButton(100, 100, dialog.get(), 0);
    count(*screen, low);
    count(*top, high);

    tap(100, 100);
    EXPECT_EQ(high.up, 1);
    EXPECT_EQ(low.down, 0);

    // Without swallowing the touch goes on to the button behind as well.
    auto passing = addButton(300, 300, dialog.get());
    passing->setSwallow(false);
    auto under = addButton(300, 300);
    // Registered on entry already: a later setSwallow is for a new registration.
    Calls a, b;
    count(*passing, a);
    count(*under, b);
    tap(300, 300);
    EXPECT_EQ(a.up, 1);
    EXPECT_EQ(b.up, 0) << "swallowing was fixed at registration";

    auto fresh = Button::create("", "btn.png");
    // The flag is read when the button registers, so it has to be set before addChild. Here it is,
    // and both buttons click.
    fresh->setSwallow(false);
    fresh->setPosition(400, 400);
    dialog->addChild(fresh);
    auto behind = addButton(400, 400);
    Calls c, d;
    count(*fresh, c);
    count(*behind, d);
    tap(400, 400);
    EXPECT_EQ(c.up, 1);
    EXPECT_EQ(d.up, 1);
}

// setTouchPriority counts only for the registration made at first entry. The call on the shown
// button changes nothing: it keeps its derived -1 and loses to -500.
TEST_F(ButtonTouchTest, PriorityCanOnlyBeSetBeforeTheFirstEntry) {
    auto shown = addButton(100, 100);
    shown->setTouchPriority(-1000);  // too late: registered at entry
    auto later = Button::create("", "btn.png");
    later->setPosition(100, 100);
    later->setTouchPriority(-500);
    scene->addChild(later);
    Calls a, b;
    count(*shown, a);
    count(*later, b);
    tap(100, 100);
    EXPECT_EQ(b.up, 1);
    EXPECT_EQ(a.down, 0);

    // resetTouchPriority moves a registered handler.
    shown->resetTouchPriority(-2000);
    frames(1);
    tap(100, 100);
    EXPECT_EQ(a.up, 1);
    EXPECT_EQ(b.up, 1);
}

// Follows one press through all three callbacks, each of which receives the position of its own
// touch event. Button and label are both scaled by 0.9, and the label, being inside the button,
// shows at 0.9 * 0.9. The drag leaves the box and comes back: where the touch ends decides about
// the click, not the way there.
TEST_F(ButtonTouchTest, PressShrinksAndReleaseInsideClicks) {
    auto button = addButton(100, 100, nullptr, 0, "Go");
    ASSERT_NE(button->getLabel(), nullptr);
    EXPECT_EQ(button->getFont(), Button::kDefaultFont);
    Calls calls;
    count(*button, calls);

    touch(Phase::Began, 110, 90);
    EXPECT_EQ(calls.down, 1);
    EXPECT_DOUBLE_EQ(calls.x, 110);
    EXPECT_DOUBLE_EQ(calls.y, 90);
    EXPECT_TRUE(button->isPressed());
    EXPECT_DOUBLE_EQ(button->getScaleX(), 0.9);
    EXPECT_DOUBLE_EQ(button->getLabel()->getScaleX(), 0.9);  // shows at 0.81

    touch(Phase::Moved, 500, 500);
    EXPECT_EQ(calls.move, 1) << "the drag is reported wherever it goes";
    touch(Phase::Ended, 105, 95);
    EXPECT_EQ(calls.up, 1);
    EXPECT_DOUBLE_EQ(calls.x, 105);
    EXPECT_FALSE(button->isPressed());
    EXPECT_DOUBLE_EQ(button->getScaleY(), 1);
    EXPECT_DOUBLE_EQ(button->getLabel()->getScaleY(), 1);
}

TEST_F(ButtonTouchTest, PressWithoutScalingKeepsTheSize) {
    // The last argument turns off the shrinking. The press itself is still tracked, so isPressed
    // must not be inferred from the scale.
    auto button = Button::create("", "btn.png", "", false);
    button->setPosition(100, 100);
    scene->addChild(button);
    touch(Phase::Began, 100, 100);
    EXPECT_TRUE(button->isPressed());
    EXPECT_DOUBLE_EQ(button->getScaleX(), 1);
    touch(Phase::Ended, 100, 100);
}

// The 100 x 50 picture is centred on (100, 100), which gives 100 ± 50 and 100 ± 25. The first two
// taps miss by one unit on one axis each; the third hits the corner exactly and must count.
TEST_F(ButtonTouchTest, TouchOutsideIsNotTaken) {
    auto button = addButton(100, 100);
    Calls calls;
    count(*button, calls);
    tap(151, 100);  // the box is 50..150 by 75..125
    tap(100, 126);
    EXPECT_EQ(calls.down, 0);
    tap(150, 125);  // edges count
    EXPECT_EQ(calls.up, 1);
}

// One way for a press to end without a click: the release lies outside the box, or the press was
// cancelled before. In the cancel case the end point is inside the box, so that only the cancel
// can explain the missing click.
struct NoClickCase {
    const char* name;
    bool cancelDuringDrag;
    double endX, endY;
};

class ButtonNoClickTest : public ButtonTouchTest,
                          public ::testing::WithParamInterface<NoClickCase> {};

TEST_P(ButtonNoClickTest, ReleaseGivesNoClick) {
    const NoClickCase& c = GetParam();
    auto button = addButton(100, 100);
    Calls calls;
    count(*button, calls);
    // The caller's drag rule: cancel once the drag goes far.
    if (c.cancelDuringDrag) {
        // cancel is called from inside the button's own move callback, so the button has to cope
        // with losing its press while it is reporting a drag. The move to x = 140 already passes
        // the limit of 130, well before the release.
        button->setClickmoveCallback([&button](double x, double) {
            if (x > 130) {
                button->cancel();
            }
        });
    }
    touch(Phase::Began, 100, 100);
    touch(Phase::Moved, 140, 100);
    touch(Phase::Moved, 300, 300);
    touch(Phase::Ended, c.endX, c.endY);
    EXPECT_EQ(calls.down, 1);
    EXPECT_EQ(calls.up, 0);
    EXPECT_FALSE(button->isPressed());
    EXPECT_DOUBLE_EQ(button->getScaleX(), 1);

    // The next press clicks again.
    button->setClickmoveCallback({});
    tap(100, 100);
    EXPECT_EQ(calls.up, 1);
}

// The case name becomes part of the test name, as in ReleaseGivesNoClick/MovedOut. GoogleTest
// wants these names unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonNoClickTest,
                         ::testing::Values(NoClickCase{"MovedOut", false, 300, 300},
                                           NoClickCase{"CancelledInDrag", true, 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each obstacle is removed before the next one is set up, so every refused tap has a single cause.
// In the third the button's own visible flag is true and only its parent is hidden: visibility
// counts along the whole chain of parents.
TEST_F(ButtonTouchTest, DisabledOrHiddenButtonRefusesThePress) {
    auto holder = platform::Node::create();
    scene->addChild(holder);
    auto button = addButton(100, 100, holder.get());
    Calls calls;
    count(*button, calls);

    button->setEnable(false);
    tap(100, 100);
    button->setEnable(true);
    button->setVisible(false);
    tap(100, 100);
    button->setVisible(true);
    holder->setVisible(false);
    tap(100, 100);
    EXPECT_EQ(calls.down, 0);

    holder->setVisible(true);
    tap(100, 100);
    EXPECT_EQ(calls.up, 1);
}

// Touch is switched off on leaving the scene and on again on entering it. The callbacks survive
// the detour, and the single down and up come from the second tap.
TEST_F(ButtonTouchTest, LeavingTheSceneSwitchesTouchOff) {
    auto button = addButton(100, 100);
    Calls calls;
    count(*button, calls);
    button->removeFromParentAndCleanup(false);
    EXPECT_FALSE(button->isTouchEnabled());
    tap(100, 100);
    scene->addChild(button);
    tap(100, 100);
    EXPECT_EQ(calls.down, 1);
    EXPECT_EQ(calls.up, 1);
}

// A press whose end is ignored leaves the button shrunk with its actions
// paused; reset and entering the scene again bring both back.
enum class Interrupt { Disable, HideSelf, HideParent };

// Each parameter is one change that makes the button ignore the end of a press it has already
// taken. The holder node stands between scene and button so that it can be hidden or detached in
// the button's place.
class ButtonInterruptedPressTest : public ButtonTouchTest,
                                   public ::testing::WithParamInterface<Interrupt> {
protected:
    // The drift covers 100 units in 100 seconds. At that pace the button barely leaves its place,
    // and presses at (100, 100) still land in its box.
    void SetUp() override {
        ButtonTouchTest::SetUp();
        holder = platform::Node::create();
        scene->addChild(holder);
        button = addButton(100, 100, holder.get());
        count(*button, calls);
        // A slow drift, so a paused action shows as a position that stays put.
        button->runAction(platform::MoveBy::create(100, platform::Vec2(100, 0)));
    }

    // The change has to come after the Began, because a disabled or hidden button would refuse the
    // press in the first place. The release is inside the box, so the interruption alone keeps it
    // from being a click.
    void pressAndInterrupt() {
        touch(Phase::Began, 100, 100);
        switch (GetParam()) {
            case Interrupt::Disable:
                button->setEnable(false);
                break;
            case Interrupt::HideSelf:
                button->setVisible(false);
                break;
            case Interrupt::HideParent:
                holder->setVisible(false);
                break;
        }
        touch(Phase::Ended, 100, 100);
    }

    // Undoes all three interruptions whatever the parameter is; for the two that did not happen
    // the call sets the value already in place.
    void restore() {
        button->setEnable(true);
        button->setVisible(true);
        holder->setVisible(true);
    }

    // Runs six frames and reports whether the button moved to the right. Each call lets time pass,
    // so the button may stand elsewhere afterwards.
    bool drifting() {
        const double before = button->getPositionX();
        frames(6);
        return button->getPositionX() > before;
    }

    platform::Node::Ptr holder;
    Button::Ptr button;
    Calls calls;
};

TEST_P(ButtonInterruptedPressTest, EndIsIgnoredAndResetRecovers) {
    // Makes sure that the action runs to begin with; otherwise the standstill checked below would
    // prove nothing.
    ASSERT_TRUE(drifting());
    pressAndInterrupt();
    EXPECT_EQ(calls.up, 0);
    EXPECT_TRUE(button->isPressed());
    EXPECT_DOUBLE_EQ(button->getScaleX(), 0.9) << "stays shrunk until reset";
    EXPECT_FALSE(drifting()) << "the press paused the button's actions";

    restore();
    // Lifting the interruption comes first, then reset clears the pressed state, restores the
    // scale and resumes the actions.
    button->reset();
    EXPECT_FALSE(button->isPressed());
    EXPECT_DOUBLE_EQ(button->getScaleX(), 1);
    EXPECT_TRUE(drifting()) << "reset resumes what the press paused";

    // The button has drifted in the meantime, so the tap aims at its present x.
    tap(button->getPositionX(), 100);
    EXPECT_EQ(calls.up, 1);
}

// Entering the scene again has the effect of reset without a call to it. The holder is detached
// without cleanup, and the drift has to go on after the return.
TEST_P(ButtonInterruptedPressTest, ReentryRecovers) {
    pressAndInterrupt();
    restore();
    holder->removeFromParentAndCleanup(false);
    scene->addChild(holder);
    EXPECT_FALSE(button->isPressed());
    EXPECT_DOUBLE_EQ(button->getScaleX(), 1);
    EXPECT_TRUE(drifting());

    // A reset while detached does not start the actions outside the scene.
    touch(Phase::Began, button->getPositionX(), 100);
    holder->removeFromParentAndCleanup(false);
    // The order matters here: the press is still open when the holder leaves, so reset finds
    // paused actions on a button outside the scene. They must wait there and start only with the
    // next entry.
    button->reset();
    EXPECT_FALSE(drifting());
    scene->addChild(holder);
    EXPECT_TRUE(drifting());
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonInterruptedPressTest,
                         ::testing::Values(Interrupt::Disable, Interrupt::HideSelf,
                                           Interrupt::HideParent),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Interrupt::Disable:
                                     return std::string("Disable");
                                 case Interrupt::HideSelf:
                                     return std::string("HideSelf");
                                 case Interrupt::HideParent:
                                     return std::string("HideParent");
                             }
                             // Reached only for a value that is none of the enumerators; it gives
                             // the lambda a result on every path.
                             return std::string("Unknown");
                         });

// The second Began at (400, 400) is outside the box, so the button does not take it. What is left
// is the cancel of the first touch, which must undo the press just as a release does, but without
// the click.
TEST_F(ButtonTouchTest, ACancelledTouchEndsThePressWithoutClick) {
    auto button = addButton(100, 100);
    Calls calls;
    count(*button, calls);
    touch(Phase::Began, 100, 100);
    // A began while a touch is in progress cancels the one before.
    touch(Phase::Began, 400, 400);
    EXPECT_FALSE(button->isPressed());
    EXPECT_DOUBLE_EQ(button->getScaleX(), 1);
    touch(Phase::Ended, 400, 400);
    EXPECT_EQ(calls.up, 0);
}

// The callback takes away the scene's reference while the button is still handling the touch, so
// the button must survive its own callback.
TEST_F(ButtonTouchTest, ACallbackMayRemoveAndFreeTheButton) {
    auto button = addButton(100, 100);
    std::weak_ptr<Button> weak = button;
    // The callback captures the fixture and not the button: a shared pointer stored inside the
    // button itself would keep it alive for good.
    button->setClickupCallback([this](double, double) { scene->removeAllChildren(); });
    // With the test's own reference gone the scene is the last owner. The weak pointer then shows
    // that neither the touch registration nor the finished tap holds on to the button.
    button.reset();
    tap(100, 100);
    EXPECT_TRUE(weak.expired());
    tap(100, 100);  // its registration is gone with it
}

}  // namespace
