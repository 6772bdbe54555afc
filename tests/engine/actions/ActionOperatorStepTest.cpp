// Each step kind of the action data, played from a fixture data file: its
// effect on a sprite once the step's time has passed, at MinScale 0.5 so
// scaled and unscaled units tell apart.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ActionOperatorFixture.h"
#include "engine/layout/LayoutInfo.h"
#include "platform/Easing.h"
#include "platform/Sprite.h"

namespace {

using platform::Color3B;
using platform::Node;
using platform::Sprite;
using platform::Vec2;

class ActionOperatorStepTest : public ActionOperatorFixture {};

// One row of the table: setUp prepares the sprite, the step is played as a sequence of its own,
// and check looks at the result. The name serves as both id and name of that sequence, so it must
// be unique, because a later record with the same id takes over.
struct StepCase {
    std::string name;
    nlohmann::json step;
    std::function<void(Sprite&)> setUp;
    // The parent is passed separately because a sprite that removed itself can no longer lead to
    // it.
    std::function<void(Sprite&, const Node& parent)> check;
};

// Timed steps all last 0.5 seconds, so they are over when the test checks at 0.6. A new row must
// keep within that time or the run has to be made longer.
std::vector<StepCase> stepCases() {
    auto noSetUp = [](Sprite&) {};
    return {
        {"RotateTo",
         {{"type", "RotateTo"}, {"time", 0.5}, {"angle", 90}},
         [](Sprite& s) { s.setRotation(10); },
         [](Sprite& s, const Node&) { EXPECT_DOUBLE_EQ(s.getRotation(), 90); }},
        {"RotateBy",
         {{"type", "RotateBy"}, {"time", 0.5}, {"angle", 45}},
         [](Sprite& s) { s.setRotation(10); },
         [](Sprite& s, const Node&) { EXPECT_DOUBLE_EQ(s.getRotation(), 55); }},
        {"MoveToIsUnscaled",
         {{"type", "MoveTo"}, {"time", 0.5}, {"MoveToX", 100}, {"MoveToY", 200}},
         noSetUp,
         [](Sprite& s, const Node&) { EXPECT_EQ(s.getPosition(), Vec2(100, 200)); }},
        {"MoveByIsScaled",
         {{"type", "MoveBy"}, {"time", 0.5}, {"MoveByX", 100}, {"MoveByY", -40}},
         [](Sprite& s) { s.setPosition(10, 10); },
         [](Sprite& s, const Node&) {
             // Offsets are multiplied by MinScale 0.5: 10 + 100 * 0.5 = 60 and 10 - 40 * 0.5 =
             // -10. Without the scaling the result would be (110, -30).
             EXPECT_NEAR(s.getPositionX(), 60, 1e-9);
             EXPECT_NEAR(s.getPositionY(), -10, 1e-9);
         }},
        {"ScaleToMultipliesLayoutScale",
         {{"type", "ScaleTo"}, {"time", 0.5}, {"ScaleXTo", 2}, {"ScaleYTo", 3}},
         [](Sprite& s) {
             // The current scale and the layout record are set alike, and the factors apply per
             // axis: 2 * 0.5 = 1.0 and 3 * 0.25 = 0.75. Unequal values show up a mix-up of the
             // axes.
             s.setScaleX(0.5);
             s.setScaleY(0.25);
             LayoutInfo::of(s).originalX = 0.5;
             LayoutInfo::of(s).originalY = 0.25;
         },
         [](Sprite& s, const Node&) {
             EXPECT_DOUBLE_EQ(s.getScaleX(), 1.0);
             EXPECT_DOUBLE_EQ(s.getScaleY(), 0.75);
         }},
        {"ScaleBy",
         {{"type", "ScaleBy"}, {"time", 0.5}, {"ScaleBy", 3}},
         [](Sprite& s) { s.setScale(0.5); },
         [](Sprite& s, const Node&) {
             // Multiplies the scale the sprite has, 0.5 * 3 = 1.5, and MinScale plays no part.
             EXPECT_DOUBLE_EQ(s.getScaleX(), 1.5);
             EXPECT_DOUBLE_EQ(s.getScaleY(), 1.5);
         }},
        {"FadeIn",
         {{"type", "FadeIn"}, {"time", 0.5}},
         [](Sprite& s) { s.setOpacity(0); },
         [](Sprite& s, const Node&) { EXPECT_EQ(s.getOpacity(), 255); }},
        {"FadeOut",
         {{"type", "FadeOut"}, {"time", 0.5}},
         noSetUp,
         [](Sprite& s, const Node&) { EXPECT_EQ(s.getOpacity(), 0); }},
        {"FadeTo",
         {{"type", "FadeTo"}, {"time", 0.5}, {"FadeTo", 128}},
         noSetUp,
         [](Sprite& s, const Node&) { EXPECT_EQ(s.getOpacity(), 128); }},
        {"TintTo",
         {{"type", "TintTo"}, {"time", 0.5}, {"TintTo", 0x336699}},
         noSetUp,
         [](Sprite& s, const Node&) {
             // The number is read as red, green and blue from the highest byte to the lowest;
             // three different bytes reveal a wrong order.
             EXPECT_EQ(s.getColor(), (Color3B{0x33, 0x66, 0x99}));
         }},
        {"TintBy",
         {{"type", "TintBy"}, {"time", 0.5}, {"TintByR", 10}, {"TintByG", -20}, {"TintByB", 30}},
         [](Sprite& s) {
             s.setColor(Color3B{100, 100, 100});
         },
         [](Sprite& s, const Node&) {
             // The changes are added per channel and may be negative: 100 + 10, 100 - 20 and 100 +
             // 30.
             EXPECT_EQ(s.getColor(), (Color3B{110, 80, 130}));
         }},
        {"FlipX",
         {{"type", "FlipX"}, {"FlipX", true}},
         noSetUp,
         [](Sprite& s, const Node&) {
             EXPECT_TRUE(s.isFlippedX());
             EXPECT_FALSE(s.isFlippedY());
         }},
        {"FlipYTakesTheKeyOfItsType",
         {{"type", "FlipY"}, {"FlipY", true}},
         noSetUp,
         [](Sprite& s, const Node&) {
             // Both flags are checked, so a step that flipped the wrong axis, or both, would fail.
             EXPECT_TRUE(s.isFlippedY());
             EXPECT_FALSE(s.isFlippedX());
         }},
        {"PlaceIsUnscaled",
         {{"type", "Place"}, {"PlaceX", 30}, {"PlaceY", 40}},
         noSetUp,
         [](Sprite& s, const Node&) { EXPECT_EQ(s.getPosition(), Vec2(30, 40)); }},
        {"Show",
         {{"type", "Show"}},
         [](Sprite& s) { s.setVisible(false); },
         [](Sprite& s, const Node&) { EXPECT_TRUE(s.isVisible()); }},
        {"Hide",
         {{"type", "Hide"}},
         noSetUp,
         [](Sprite& s, const Node&) { EXPECT_FALSE(s.isVisible()); }},
        {"ToggleVisibility",
         {{"type", "ToggleVisibility"}},
         [](Sprite& s) { s.setVisible(false); },
         [](Sprite& s, const Node&) { EXPECT_TRUE(s.isVisible()); }},
        {"RemoveSelfKeepsActionsWithoutCleanUp",
         {{"type", "RemoveSelf"}, {"CleanUp", false}},
         noSetUp,
         [](Sprite& s, const Node& parent) {
             // The zero count holds only if the sprite was the sole child of root, which is why
             // each case removes its sprite at the end.
             EXPECT_EQ(s.getParent(), nullptr);
             EXPECT_EQ(parent.getChildrenCount(), 0u);
         }},
        {"RemoveSelfWithCleanUp",
         {{"type", "RemoveSelf"}, {"CleanUp", true}},
         noSetUp,
         [](Sprite& s, const Node&) {
             EXPECT_EQ(s.getParent(), nullptr);
             EXPECT_EQ(s.getNumberOfRunningActions(), 0u);
         }},
        {"UnknownKindAddsNoStep",
         {{"type", "Wiggle"}, {"time", 0.5}},
         [](Sprite& s) { s.setPosition(5, 5); },
         [](Sprite& s, const Node&) {
             // A dropped step must leave the sprite as setUp left it; the position differs from
             // the default so that a reset would be noticed.
             EXPECT_EQ(s.getPosition(), Vec2(5, 5));
             EXPECT_TRUE(s.isVisible());
         }},
        {"MissingNumberSkipsTheStep",
         {{"type", "RotateTo"}, {"time", 0.5}},
         [](Sprite& s) { s.setRotation(10); },
         [](Sprite& s, const Node&) { EXPECT_DOUBLE_EQ(s.getRotation(), 10); }},
    };
}

TEST_F(ActionOperatorStepTest, EachKindHasItsEffect) {
    setWindow(540, 960);  // MinScale 0.5
    const auto cases = stepCases();
    // All cases go into one file written before the first play, because the data is read only
    // once; a file written per case would be ignored after the first.
    json data = json::array();
    for (const auto& c : cases) {
        data.push_back(sequence(c.name, c.name, json::array({c.step})));
    }
    writeActionData(data);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = Sprite::create();
        // Attached before the play, since a play on a detached node would be held and the time
        // would pass without effect.
        root->addChild(sprite);
        c.setUp(*sprite);
        bool finished = false;
        play(sprite, c.name, 0, [&] { finished = true; });
        run(0.6);
        c.check(*sprite, *root);
        // The finishing action follows every sequence, also one whose steps
        // were all dropped; a node detached with cleanup stops before it.
        const bool cleanedUp = c.name == "RemoveSelfWithCleanUp";
        // Removal without cleanup still lets the finishing action run; only the case with cleanup
        // loses it, because its actions are stopped along with the removal.
        EXPECT_EQ(finished, !cleanedUp);
        sprite->removeFromParent();
    }
    // Comes from the RotateTo case without an angle. The log is checked after the loop because the
    // sprite alone shows that the step was skipped, not that it was reported.
    EXPECT_TRUE(logged("lacks the number angle"));
}

// A step's "Ease" passes its progress through the named curve.
TEST_F(ActionOperatorStepTest, EaseShapesTheProgress) {
    writeActionData(json::array({
        sequence(1, "backOut",
                 json::array({{{"type", "MoveTo"},
                               {"time", 1.0},
                               {"MoveToX", 100},
                               {"MoveToY", 0},
                               {"Ease", "BackOut"}}})),
        sequence(2, "rate",
                 json::array({{{"type", "MoveTo"},
                               {"time", 1.0},
                               {"MoveToX", 100},
                               {"MoveToY", 0},
                               {"Ease", "In"},
                               {"EaseRate", 3}}})),
        sequence(3, "unknownEase",
                 json::array({{{"type", "MoveTo"},
                               {"time", 1.0},
                               {"MoveToX", 100},
                               {"MoveToY", 0},
                               {"Ease", "Wobble"}}})),
    }));
    // Expected x halfway through a move from 0 to 100. In with rate 3 gives 0.5 cubed = 0.125, so
    // 12.5; an unknown easing leaves the progress linear, so 50.
    struct Case {
        const char* name;
        double expected;
    } cases[] = {
        {"backOut", 100 * platform::easing::backOut(0.5)},
        {"rate", 100 * 0.125},
        {"unknownEase", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = runningNode();
        play(node, c.name);
        // Five frames of 0.1 seconds stop at half of the 1 second move, where the curves differ
        // clearly; at the end all three would stand at 100.
        frames(5, 0.1);
        EXPECT_NEAR(node->getPositionX(), c.expected, 1e-6);
    }
    EXPECT_TRUE(logged("unknown easing Wobble"));
}

}  // namespace
