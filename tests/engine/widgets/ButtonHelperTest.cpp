// ButtonHelper's switching of named buttons, Button's sizing and cloning,
// and buttons made from layout records.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ButtonFixture.h"
#include "engine/layout/LayoutFactory.h"
#include "engine/layout/WidgetFactories.h"
#include "support/TempDir.h"

namespace {

// Tests here look mostly at button state, so it does no harm that named() stacks its buttons on
// one spot.
class ButtonHelperTest : public ButtonFixture {
protected:
    // The button is put at (100, 100) and also entered in the name pool, which is where
    // disableAllButton and enableButtonByName find it.
    Button::Ptr named(const std::string& name) {
        auto b = addButton(100, 100);
        ObjectCreator::enterInNamedPool(name, b);
        return b;
    }
};

// The helper may only undo its own work: a button that was already disabled before
// disableAllButton must still be disabled after enableAllDisabledButton.
TEST_F(ButtonHelperTest, DisableAllRemembersOnceAndEnablesExactlyThose) {
    auto a = named("a");
    auto b = named("b");
    auto off = named("off");
    off->setEnable(false);  // disabled by its screen, not by the helper
    ObjectCreator::enterInNamedPool("plain", platform::Node::create());
    ObjectCreator::enterInNamedPool("alias", a);  // one button under two names

    ButtonHelper::disableAllButton();
    // On the second call a and b are already disabled. The call must neither forget them nor
    // remember them twice, or the enable below would miss them or the count would be off.
    ButtonHelper::disableAllButton();
    EXPECT_FALSE(a->isEnable());
    EXPECT_FALSE(b->isEnable());
    // Five names are in the pool but two buttons count: "off" was disabled beforehand, "plain" is
    // a node and no button, and "alias" is a again.
    EXPECT_EQ(ButtonHelper::disabledCount(), 2u);

    ButtonHelper::enableAllDisabledButton();
    EXPECT_TRUE(a->isEnable());
    EXPECT_TRUE(b->isEnable());
    EXPECT_FALSE(off->isEnable());
    EXPECT_EQ(ButtonHelper::disabledCount(), 0u);
}

// Neither the name pool nor the helper's memory may own a button. Once the scene and the local
// pointer let go of b it has to be freed, and the count drops from 2 to 1 without any call to the
// helper.
TEST_F(ButtonHelperTest, FreedButtonsAreSkipped) {
    auto a = named("a");
    auto b = named("b");
    ButtonHelper::disableAllButton();
    std::weak_ptr<Button> weak = b;
    b->removeFromParent();
    b.reset();
    ASSERT_TRUE(weak.expired());
    EXPECT_EQ(ButtonHelper::disabledCount(), 1u);
    ButtonHelper::enableAllDisabledButton();
    EXPECT_TRUE(a->isEnable());
}

TEST_F(ButtonHelperTest, EnableByName) {
    auto a = named("a");
    a->setEnable(false);
    ButtonHelper::enableButtonByName("a");
    EXPECT_TRUE(a->isEnable());
    ButtonHelper::enableButtonByName("missing");  // logged, nothing else
    EXPECT_FALSE(logs.empty());
}

// setSize takes design units: 300 x 200 times 0.5 is 150 x 100 on screen. The scales relate that
// to the picture's own 100 x 50, giving 150 / 100 = 1.5 and 100 / 50 = 2. Icon and label are moved
// to the new centre, (75, 50).
TEST_F(ButtonHelperTest, SetSizeScalesThePictureByMinScale) {
    auto button = addButton(100, 100, nullptr, 0, "x");
    EXPECT_EQ(button->getContentSize(), platform::Size(100, 50));
    button->setSize(300, 200);  // design units; MinScale 0.5
    EXPECT_EQ(button->getContentSize(), platform::Size(150, 100));
    EXPECT_DOUBLE_EQ(button->xOrigionScale(), 1.5);
    EXPECT_DOUBLE_EQ(button->yOrigionScale(), 2);
    EXPECT_DOUBLE_EQ(button->getIcon()->getScaleX(), 1.5);
    EXPECT_EQ(button->getIcon()->getPosition(), platform::Vec2(75, 50));
    EXPECT_EQ(button->getLabel()->getPosition(), platform::Vec2(75, 50));
    // The touch box follows: 25..175 by 50..150.
    Calls calls;
    count(*button, calls);
    // This point lies outside the former box of 50..150 by 75..125, so the click proves that the
    // touch area grew with the picture.
    tap(170, 145);
    EXPECT_EQ(calls.up, 1);
}

// A label exists only when there is both a font and a text. With a font but an empty text it is
// made by the first setLabelText; without a font the text is dropped and getLabel stays null, so
// callers have to check it.
TEST_F(ButtonHelperTest, LabelTextNeedsAFont) {
    auto bare = Button::create("", "btn.png");  // no text, no font
    bare->setLabelText("hi");
    EXPECT_EQ(bare->getLabel(), nullptr);

    auto withFont = Button::create("", "btn.png", Button::kDefaultFont);
    EXPECT_EQ(withFont->getLabel(), nullptr);
    withFont->setLabelText("hi");
    ASSERT_NE(withFont->getLabel(), nullptr);
    EXPECT_EQ(withFont->getLabel()->getString(), "hi");
    withFont->setLabelText("ho");
    EXPECT_EQ(withFont->getLabel()->getString(), "ho");
}

// The clone takes the source's present state, such as the frame and size set after creation, not
// the values it was created with. It comes without parent or callbacks, and its priority is still
// to be derived because it has not entered a scene yet.
TEST_F(ButtonHelperTest, CloneCopiesLookAndSizeNotCallbacks) {
    addFrame("other.png", 40, 40);
    auto source = addButton(120, 130, nullptr, 0, "Play");
    source->getIcon()->setSpriteFrame("other.png");
    source->setSize(160, 80);
    int clicks = 0;
    source->setClickupCallback([&clicks](double, double) { ++clicks; });

    auto copy = Button::clone(*source, std::string("copyName"));
    EXPECT_EQ(ObjectCreator::getObjectByName("copyName"), copy);
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getText(), "Play");
    EXPECT_EQ(copy->getFont(), source->getFont());
    EXPECT_EQ(copy->getContentSize(), source->getContentSize());
    EXPECT_EQ(copy->getPosition(), source->getPosition());
    EXPECT_TRUE(copy->getIcon()->getSpriteFrame()->sameAs(*source->getIcon()->getSpriteFrame()));
    EXPECT_EQ(copy->getPriority(), Button::kDerivePriority);

    // Both buttons share the position (120, 130), so the source has to leave before the tap can
    // tell whether the copy carries the callback.
    source->removeFromParent();
    scene->addChild(copy);
    tap(120, 130);
    EXPECT_EQ(clicks, 0);
}

// Without a name argument the clone is entered in the pool under a generated one. Two clones of
// the same source must not share it, or the second would hide the first from lookup by name.
TEST_F(ButtonHelperTest, UnnamedClonesGetFreshNames) {
    auto source = addButton(100, 100);
    auto first = Button::clone(*source);
    auto second = Button::clone(*source);
    auto firstName = ObjectCreator::getNameByObject(*first);
    auto secondName = ObjectCreator::getNameByObject(*second);
    ASSERT_TRUE(firstName && secondName);
    // rfind with start position 0 can only match at the beginning, so this tests for the prefix.
    EXPECT_EQ(firstName->rfind("buttonname_", 0), 0u);
    EXPECT_NE(*firstName, *secondName);
    EXPECT_EQ(ObjectCreator::getObjectByName(*secondName), second);
    EXPECT_EQ(ObjectCreator::getObjectByName("unknown"), nullptr);
}

// Runs a record through the whole path: JSON file, parser, registered widget factory, name pool,
// and finally a touch in the scene. The factories and the search path are shared by the process,
// so the test sets them before parsing and takes them back at the end.
TEST_F(ButtonHelperTest, LayoutRecordsMakeButtons) {
    LayoutFactory::resetToDefaults();
    WidgetFactories::registerAll();
    TempDir dir;
    platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
    // nlohmann reads a brace list as an object when each element is a pair starting with a string,
    // otherwise as an array. Hence each record becomes an object and the value of "children" an
    // array of two. Both children refer to the root by its id, 1.
    nlohmann::json layout = {{"type", "Layer"},
                             {"id", 1},
                             {"isRootLayer", true},
                             {"name", "root"},
                             {"children",
                              {{{"type", "XButton"},
                                {"id", 2},
                                {"parent", 1},
                                {"name", "okButton"},
                                {"width", 200},
                                {"height", 100},
                                {"BtnLabelText", "OK"},
                                {"BtnBackground", "btn.png"},
                                {"BtnBackgroundWidth", 400},
                                {"BtnBackgroundHeight", 100},
                                {"BtnLabelColor", 0xff0000},
                                {"BtnClickSound", "confirm.wav"},
                                {"PositionTypeX", "posx"},
                                {"posx", 200},
                                {"PositionTypeY", "posy"},
                                {"posy", 400}},
                               {{"type", "XButton"},
                                {"id", 3},
                                {"parent", 1},
                                {"name", "bareButton"},
                                {"BtnLabelText", ""},
                                {"BtnBackground", "btn.png"},
                                {"BtnBackgroundWidth", 0},
                                {"BtnBackgroundHeight", 0}}}}};
    dir.write("buttons.json", layout.dump());
    auto root = UiLayoutParser::parse("buttons.json");
    ASSERT_NE(root, nullptr);

    auto ok = std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName("okButton"));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(ok->getLabel(), nullptr);
    EXPECT_EQ(ok->getLabel()->getString(), "OK");
    EXPECT_EQ(ok->getFont(), Button::kDefaultFont);
    EXPECT_EQ(ok->getLabel()->getColor(), (platform::Color3B{255, 0, 0}));
    // The size comes from the background fields, 400 x 100 times 0.5, and not from "width" and
    // "height", which would give 100 x 50.
    EXPECT_EQ(ok->getContentSize(), platform::Size(200, 50));
    // The position is scaled as well: (200, 400) times 0.5.
    EXPECT_EQ(ok->getPosition(), platform::Vec2(100, 200));

    auto bare = std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName("bareButton"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getLabel(), nullptr);
    // A background size of 0 means the picture's own size: 100 x 50 times 0.5 is 50 x 25.
    EXPECT_EQ(bare->getContentSize(), platform::Size(50, 25)) << "its own size, times MinScale";

    // The button can take touches only after its tree has entered the running scene.
    scene->addChild(root);
    Calls calls;
    count(*ok, calls);
    tap(100, 200);
    EXPECT_EQ(calls.up, 1);
    platform::FileUtils::getInstance().removeSearchPath(dir.path());
    LayoutFactory::resetToDefaults();
}

}  // namespace
