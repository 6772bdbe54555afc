// The shipped action data: every sequence the game plays is there, every step
// of every sequence builds, and the dialog and pop-up sequences leave their
// nodes where the screens expect them.

#include <gtest/gtest.h>

#include <string>

#include "engine/ActionOperatorFixture.h"
#include "engine/actions/ActionStepBuilder.h"
#include "engine/layout/LayoutInfo.h"
#include "engine/layout/LayoutRecord.h"
#include "platform/FileUtils.h"

namespace {

using platform::Size;
using platform::Vec2;

// Runs the fixture's play and run helpers on the real action data: SetUp swaps the search path and
// loads, and TearDown swaps it back. A test here fails when the shipped data changes, even if the
// engine code is untouched.
class ActionOperatorDataTest : public ActionOperatorFixture {
protected:
    void SetUp() override {
        ActionOperatorFixture::SetUp();
        // The shipped file, not a fixture one.
        platform::FileUtils::getInstance().removeSearchPath(dir.path());
        // The temporary directory has to be off the path before the load, or an action file there
        // could be found in place of the shipped one.
        platform::FileUtils::getInstance().addSearchPath(
            std::string(HEXPOP_SOURCE_DIR) + "/res/data", true);
        // Loading here lets the tests read NamedActionSequence directly, without a play to trigger
        // the load.
        ActionOperator::lazyLoad();
    }
    void TearDown() override {
        platform::FileUtils::getInstance().removeSearchPath(std::string(HEXPOP_SOURCE_DIR) +
                                                            "/res/data");
        // The temporary directory goes back on the path before the base tear-down, so that step
        // runs with the paths the fixture works with.
        platform::FileUtils::getInstance().addSearchPath(dir.path(), true);
        ActionOperatorFixture::TearDown();
    }
};

TEST_F(ActionOperatorDataTest, EverySequenceTheGamePlaysExists) {
    const char* names[] = {"MoveIn",
                           "MoveOut",
                           "ScaleShow",
                           "FillStar",
                           "CoinScaleShow",
                           "countDownTime",
                           "ReadyOut",
                           "ReadyIn",
                           "AlertBullet",
                           "PopNice",
                           "ScaleHoney",
                           "SkillBarFull",
                           "buttonScale",
                           "LoopRotate",
                           "ConnectingAction",
                           "StartButtonAction",
                           "StartTitleAction_1"};
    for (const char* name : names) {
        EXPECT_EQ(ActionOperator::NamedActionSequence().count(name), 1u) << name;
    }
}

// Each step gets a fresh node, so it has to build without anything an earlier step of its sequence
// may have set up.
TEST_F(ActionOperatorDataTest, EveryStepBuilds) {
    for (const auto& [name, record] : ActionOperator::NamedActionSequence()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(record["actions"].is_array());
        EXPECT_FALSE(record["actions"].empty());
        for (const auto& step : record["actions"]) {
            auto node = runningNode();
            EXPECT_NE(ActionStepBuilder::build(*node, step, name), nullptr) << step.dump();
            // An unknown easing does not make the build fail, since the step then plays without a
            // curve, so the name is checked on its own.
            if (auto ease = LayoutRecord::text(step, "Ease")) {
                EXPECT_TRUE(ActionStepBuilder::easeKindOf(*ease).has_value()) << *ease;
            }
        }
    }
    EXPECT_TRUE(logs.empty());
}

TEST_F(ActionOperatorDataTest, DialogComesOnScreenAndLeavesIt) {
    setWindow(720, 1280);
    auto dialog = runningNode();
    dialog->setContentSize(Size(600, 800));
    dialog->setAnchorPoint(Vec2(0.5, 0.5));
    dialog->setPosition(360, 640);
    // A move-in ends at the place recorded in LayoutInfo, so the record is set along with the
    // position.
    LayoutInfo::of(*dialog).posX = 360;
    LayoutInfo::of(*dialog).posY = 640;
    // Hidden at first, so the visibility check below proves that the sequence itself shows the
    // dialog.
    dialog->setVisible(false);

    bool in = false;
    play(dialog, "MoveIn", 0, [&] { in = true; });
    // Checked before any frame runs, because the play call already places the node. With height
    // 800 and a centred anchor the lower edge is y - 400, so y must be at least 1680 in this
    // window.
    EXPECT_GE(dialog->getPositionY() - 400, 1280);  // starts wholly off screen
    run(2.0);
    EXPECT_TRUE(in);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getPosition(), Vec2(360, 640));

    bool out = false;
    play(dialog, "MoveOut", 0, [&] { out = true; });
    run(2.0);
    EXPECT_TRUE(out);
    const double y = dialog->getPositionY();
    // Leaving by the top or the bottom both pass: either the lower edge is at 1280 or above, or
    // the upper edge is at 0 or below.
    EXPECT_TRUE(y - 400 >= 1280 || y + 400 <= 0) << y;
}

// The one-off pop-ups end visible at their layout scale (or hidden, for the
// ones that leave), so a screen can show them again.
TEST_F(ActionOperatorDataTest, PopUpsEndAtTheLayoutScale) {
    struct Case {
        const char* name;
        bool hiddenBefore;
        bool visible;
    } cases[] = {
        {"ScaleShow", true, true},      {"FillStar", true, true},    {"countDownTime", true, true},
        {"CoinScaleShow", false, true}, {"ScaleHoney", false, true}, {"ReadyOut", false, false},
        {"ReadyIn", true, false},       {"PopNice", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = runningNode();
        // Scale steps multiply the layout scale, so the node and its record both get 0.6. A
        // sequence that ends on factor 1 then ends at 0.6, while one that set the scale outright
        // would end at 1 and fail.
        node->setScale(0.6);
        LayoutInfo::of(*node).originalX = 0.6;
        LayoutInfo::of(*node).originalY = 0.6;
        node->setVisible(!c.hiddenBefore);
        bool done = false;
        play(node, c.name, 0, [&] { done = true; });
        run(3.0);
        EXPECT_TRUE(done);
        EXPECT_EQ(node->isVisible(), c.visible);
        // Scale and opacity are compared only for nodes that stay on screen; a pop-up that leaves
        // is checked for being hidden and for running its finishing action.
        if (c.visible) {
            EXPECT_NEAR(node->getScaleX(), 0.6, 1e-9);
            EXPECT_EQ(node->getOpacity(), 255);
        }
    }
}

TEST_F(ActionOperatorDataTest, LoopingSequencesNeverEnd) {
    const char* names[] = {"AlertBullet",       "SkillBarFull",     "buttonScale",
                           "LoopRotate",        "ConnectingAction", "StartButtonAction",
                           "StartTitleAction_1"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto node = runningNode();
        bool done = false;
        play(node, name, 0, [&] { done = true; });
        run(10.0, 0.05);
        // The whole loop counts as one running action, so 1 means that it is still going and that
        // no second action was left beside it.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        EXPECT_TRUE(done);  // the finishing action ran at the end of a pass
    }
}

}  // namespace
