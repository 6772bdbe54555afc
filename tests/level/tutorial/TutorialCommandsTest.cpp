// Each tutorial command on the level scene as the game builds it: the mask
// and its holes (and the pool they come from and go back to, once), touches
// on the cover and in a hole, the tutorial dialog with its placement, text
// and button, arrows beside a layout node and at the lowest bubble of a
// kind, buttons and touch switched off and on, the skill bar charged, and
// commands that do nothing or are unknown.

#include <cmath>

#include "engine/widgets/StrokeTTFFont.h"
#include "level/tutorial/ArrowPlacement.h"
#include "level/tutorial/TutorialFixture.h"
#include "platform/Scene.h"

namespace {

using namespace tutorialtest;

// Runs tutorial commands as JSON on a game scene and checks what they leave behind: parents, draw
// order, visibility, pool counts, log lines and where touches end up. Small helpers build the
// command objects, and the tests pass lists of them to run(). State carries over from one run() to
// the next within a test, because the mask, its holes, the dialog and the arrow are reused, so the
// order of the runs matters. Positions are converted to window or scene space before they are
// compared, since the nodes can have different parents.
class TutorialCommandsTest : public TutorialFixture {
protected:
    // The chain is empty, so no tutorial step adds commands of its own to those a test runs.
    void SetUp() override {
        TutorialFixture::SetUp();
        useTutorials({{"stepchain", json::array()}});
    }

    // A missing name fails the test but does not stop it: the null pointer is still returned.
    static platform::Node::Ptr node(const std::string& name) {
        auto n = ObjectCreator::getObjectByName(name);
        EXPECT_NE(n, nullptr) << name;
        return n;
    }
    // A node's position is in its parent's space, so the parent converts it; without a parent it
    // is taken as it stands.
    static platform::Vec2 worldOf(const platform::Node& n) {
        return n.getParent() ? n.getParent()->convertToWorldSpace(n.getPosition())
                             : n.getPosition();
    }
    // Touches go in at the dispatcher in window coordinates, and a frame runs after each phase so
    // that the scene can react before the next.
    static void tapAt(platform::Vec2 p) {
        auto& touches = platform::Director::getInstance().getTouchDispatcher();
        touches.dispatch(platform::TouchPhase::Began, p);
        support::runFrames(1);
        touches.dispatch(platform::TouchPhase::Ended, p);
        support::runFrames(1);
    }
    // The cursor goes down by one for each hole handed out and up again on its return, so
    // comparing it with an earlier reading shows a hole lost or given back twice.
    static std::size_t pooled() { return HolePool::instance()->cursor(); }
    static json highlight(const std::string& name) {
        return command("HightLightObjectOnMask", {{"objectname", name}});
    }
    // x is centred in each dialog; ytype and yvalue choose the height. With AlignTop the value is
    // the gap to the window's top before scaling.
    static json dialog(const std::string& ytype, double yvalue, bool button) {
        return command("ShowTutorialDialog", {{"dialogname", "TutorialDialog"},
                                              {"buttonname", "TutorialButton"},
                                              {"labelname", "TutorialLabel"},
                                              {"content", "Hello"},
                                              {"posx", {{"type", "AlignCenterX"}, {"value", 0}}},
                                              {"posy", {{"type", ytype}, {"value", yvalue}}},
                                              {"showbutton", button}});
    }
    // target is left out for the commands that look for a bubble themselves.
    static json arrow(const std::string& action, const std::string& direction, double distance,
                      const std::string& target = "") {
        json c = command(
            action,
            {{"arrowname", "TutorialArrow"}, {"direction", direction}, {"movedistance", distance}});
        if (!target.empty()) {
            c["pointobject"] = target;
        }
        return c;
    }
};

TEST_F(TutorialCommandsTest, ShowMaskPutsTheMaskOnTheLayerTakingItFromAnyOther) {
    run({command("ShowMask")});
    EXPECT_EQ(mask().getParent(), scene.get());
    EXPECT_EQ(mask().getLocalZOrder(), 50);
    EXPECT_TRUE(mask().isVisible());
    // Shown on another layer while still on this one: it moves.
    auto other = platform::Layer::create();
    scene->addChild(other);
    // The layer is the second argument here, and the mask still has a parent: it must be taken off
    // there first, as a node has one parent at a time.
    engine().executeAction(json::array({command("ShowMask")}), other);
    EXPECT_EQ(mask().getParent(), other.get());
    run({command("ShowMask")});
    EXPECT_EQ(mask().getParent(), scene.get());
    run({command("HideMask")});
    EXPECT_EQ(mask().getParent(), nullptr);
    EXPECT_FALSE(mask().isVisible());
}

TEST_F(TutorialCommandsTest, HolesSitOverTheirNodesAndGoBackToThePoolOnce) {
    const std::size_t full = pooled();
    run({command("ShowMask"), highlight("SwitchButton"), highlight("PauseButton")});
    ASSERT_EQ(mask().holeCount(), 2u);
    EXPECT_EQ(pooled(), full - 2);
    // A hole is the node's displayed size, centred on its position.
    const auto button = node("SwitchButton");
    const platform::Vec2 at = worldOf(*button);
    const double w = button->getContentSize().width * button->getScaleX();
    const double h = button->getContentSize().height * button->getScaleY();
    bool found = false;
    // Holes are matched by centre, so their order does not matter. The found flag is needed
    // because the size checks are skipped when no hole matches.
    for (const platform::CoverHole& hole : mask().holesInWindow()) {
        if (std::abs(hole.box.minX() + hole.box.size.width / 2 - at.x) < 0.01 &&
            std::abs(hole.box.minY() + hole.box.size.height / 2 - at.y) < 0.01) {
            found = true;
            EXPECT_NEAR(hole.box.size.width, w, 0.01);
            EXPECT_NEAR(hole.box.size.height, h, 0.01);
        }
    }
    EXPECT_TRUE(found);
    run({command("RemoveHightLightOnMask")});
    EXPECT_EQ(mask().holeCount(), 0u);
    EXPECT_EQ(pooled(), full);

    run({highlight("SwitchButton"), command("HideMask")});
    // Hiding the mask gives its holes back too, with no RemoveHightLightOnMask in between.
    EXPECT_EQ(mask().holeCount(), 0u);
    EXPECT_EQ(pooled(), full);

    // Cut while the mask is off the scene, taken off later: back once.
    run({highlight("SwitchButton")});
    EXPECT_EQ(pooled(), full - 1);
    run({command("RemoveHightLightOnMask")});
    EXPECT_EQ(pooled(), full);

    // The mask leaves the scene, then its holes are taken off: back once.
    run({command("ShowMask"), highlight("SwitchButton")});
    // remove() already returns the hole, so the RemoveHightLightOnMask that follows must find
    // nothing to return. A second return would raise the cursor to full + 1, and after the two new
    // holes it would read full - 1.
    mask().remove();
    EXPECT_EQ(pooled(), full);
    run({command("RemoveHightLightOnMask"), command("ShowMask"), highlight("SwitchButton"),
         highlight("PauseButton")});
    EXPECT_EQ(mask().holeCount(), 2u);
    EXPECT_EQ(pooled(), full - 2);
}

TEST_F(TutorialCommandsTest, TouchesOnTheCoverAreSwallowedAndInAHoleReachTheButton) {
    // The game must be in play first, or an unchanged state after the tap on the pause button
    // would not show that the cover stopped it.
    untilPlaying();
    std::vector<std::string> clicked;
    EventCenter::registerHandler(TutorialEngine::EVENT_CLICKBUTTON, "test",
                                 [&clicked](const EventCenter::Responder&, const EventArgs& a) {
                                     clicked.push_back(std::get<std::string>(a[1]));
                                 });
    run({command("ShowMask"), highlight("SwitchButton")});
    // PauseButton has no hole over it, so the cover takes this tap. The same tap after HideMask
    // pauses the game, which shows that the cover was what held it.
    tapAt(worldOf(*node("PauseButton")));
    EXPECT_EQ(scene->getState(), GameScene::STATE_GAMING);
    tapAt(worldOf(*node("SwitchButton")));
    EXPECT_EQ(clicked, std::vector<std::string>{"SwitchButton"});
    run({command("HideMask")});
    tapAt(worldOf(*node("PauseButton")));
    EXPECT_EQ(scene->getState(), GameScene::STATE_PAUSE);
    // The handler refers to the local clicked, so it must not stay registered past the test.
    EventCenter::unregister(TutorialEngine::EVENT_CLICKBUTTON, "test");
}

TEST_F(TutorialCommandsTest, TheDialogIsPlacedOverTheMaskWithItsTextAndButton) {
    const platform::Size win = platform::Director::getInstance().getWinSize();
    run({command("ShowMask"), dialog("AlignTop", 100, true)});
    const auto d = node("TutorialDialog");
    EXPECT_EQ(d->getParent(), scene.get());
    // Above the mask's 50, which is why the dialog's button can be tapped without a hole.
    EXPECT_EQ(d->getLocalZOrder(), 100);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(TutorialEngine::isVisible);
    const platform::Rect box = d->getBoundingBox();
    EXPECT_NEAR(box.minX() + box.size.width / 2, win.width / 2, 0.01);
    // The gap is scaled with the layout: the dialog's top edge lies 100 times MinScale below the
    // window's top.
    EXPECT_NEAR(box.maxY(), win.height - 100 * UiLayoutParser::MinScale, 0.01);
    EXPECT_EQ(StrokeTTFFont::from(node("TutorialLabel"))->getString(), "Hello");
    const auto button = std::dynamic_pointer_cast<Button>(node("TutorialButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());

    // Its button lies above the cover and posts its tap for the level.
    std::vector<EventArgs> posts;
    EventCenter::registerHandler(
        TutorialEngine::EVENT_CLICKBUTTON, "test",
        [&posts](const EventCenter::Responder&, const EventArgs& a) { posts.push_back(a); });
    tapAt(worldOf(*button));
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(std::get<int>(posts[0][0]), 1);
    EXPECT_EQ(std::get<std::string>(posts[0][1]), "TutorialButton");
    EXPECT_EQ(std::get<std::shared_ptr<platform::Node>>(posts[0][2]), layer());
    EventCenter::unregister(TutorialEngine::EVENT_CLICKBUTTON, "test");

    // Sent while the dialog is still up: it is moved and its button hidden, with no HideDialog
    // needed first.
    run({dialog("AlignCenterY", 0, false)});
    EXPECT_NEAR(d->getBoundingBox().minY() + d->getBoundingBox().size.height / 2, win.height / 2,
                0.01);
    EXPECT_FALSE(button->isVisible());

    run({command("HideDialog", {{"dialogname", "TutorialDialog"}})});
    EXPECT_EQ(d->getParent(), nullptr);
    EXPECT_FALSE(TutorialEngine::isVisible);
    // Kept by the mask, so it can be shown again.
    EXPECT_EQ(ObjectCreator::getObjectByName("TutorialDialog"), d);
}

TEST_F(TutorialCommandsTest, AnArrowStandsBesideItsTargetAndBobsUntilHidden) {
    // kOwnWidth in place of a distance makes the arrow move by its displayed width.
    run({arrow("ShowArrow", "UpToDown", ArrowPlacement::kOwnWidth, "SwitchButton")});
    const auto a = node("TutorialArrow");
    const auto target = node("SwitchButton");
    EXPECT_EQ(a->getParent(), scene.get());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->getRotation(), 90);
    const double aw = a->getContentSize().width * a->getScaleX();
    const double oh = target->getContentSize().height * target->getScaleY();
    const platform::Vec2 t = scene->convertToNodeSpace(worldOf(*target));
    const platform::Vec2 start = a->getPosition();
    EXPECT_NEAR(start.x, t.x, 0.01);
    // The arrow is turned by 90 degrees, so its width runs up the screen: half the target's height
    // plus half that width puts its end against the target's top edge.
    EXPECT_NEAR(start.y, t.y + oh / 2 + aw / 2, 0.01);
    // Away by its own width in 0.5 s, back in the next 0.5 s, again and again.
    seconds(0.5);
    // The tolerance of 0.5 leaves room for frame steps that do not end exactly at the turn.
    EXPECT_NEAR(a->getPositionY(), start.y + aw, 0.5);
    seconds(0.5);
    EXPECT_NEAR(a->getPositionY(), start.y, 0.5);
    seconds(0.5);
    EXPECT_NEAR(a->getPositionY(), start.y + aw, 0.5);

    run({command("HideArrow", {{"arrowname", "TutorialArrow"}})});
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);

    // Without a target, or in a direction of no table, there is no arrow.
    run({arrow("ShowArrow", "UpToDown", 20, "NoSuchNode")});
    // The arrow is still off the scene from HideArrow, so a null parent here means the command
    // added nothing.
    EXPECT_EQ(a->getParent(), nullptr);
    run({arrow("ShowArrow", "Sideways", 20, "SwitchButton")});
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_TRUE(logged("no arrow direction Sideways"));
}

TEST_F(TutorialCommandsTest, BubbleArrowsPointAtTheLowestBubbleOfTheirKind) {
    const std::string loaded = scene->bulletQueue().loaded();
    Bubble* lowest = TutorialMask::getShootBubble(loaded);
    ASSERT_NE(lowest, nullptr);
    // Confirms the lookup by going through the whole matrix: no bubble of the loaded colour may
    // have a smaller y.
    for (const auto& slot : *scene->bubbles()->getBubblesFromMatrix(true)) {
        if (slot.value->color == loaded) {
            EXPECT_GE(slot.value->getPositionY(), lowest->getPositionY());
        }
    }
    run({arrow("ShowArrowWithBulletColor", "DownToUp", 20)});
    const auto a = node("TutorialArrow");
    ASSERT_EQ(a->getParent(), scene.get());
    const platform::Vec2 t = scene->convertToNodeSpace(worldOf(*lowest));
    EXPECT_NEAR(a->getPositionX(), t.x, 0.01);
    // With DownToUp the arrow points up, so it stands below the bubble.
    EXPECT_LT(a->getPositionY(), t.y);

    // Level 1 holds honey but no stone.
    EXPECT_NE(TutorialMask::getShootBubble("110000000.png"), nullptr);
    // The arrow of the colour command is hidden first; otherwise its old parent would mask that
    // the stone command found no target.
    run({command("HideArrow", {{"arrowname", "TutorialArrow"}}),
         arrow("ShowArrowWithStonebubbleColor", "DownToUp", 20)});
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(TutorialMask::getPoisonBubble(), nullptr);
    EXPECT_EQ(TutorialMask::getIceBubble(), nullptr);

    // A kind found once and then gone is not found again.
    for (const auto& slot : *scene->bubbles()->getBubblesFromMatrix(true)) {
        if (slot.value->color == "110000000.png") {
            // The bubble stays in the matrix with its flag set, so the lookup has to pass over
            // flagged ones and may not answer from the earlier find.
            slot.value->removed = true;
        }
    }
    EXPECT_EQ(TutorialMask::getShootBubble("110000000.png"), nullptr);
}

TEST_F(TutorialCommandsTest, ButtonsAndTouchAreSwitchedOffAndOn) {
    const auto pause = std::dynamic_pointer_cast<Button>(node("PauseButton"));
    const auto swap = std::dynamic_pointer_cast<Button>(node("SwitchButton"));
    // The order counts: SwitchButton is switched on after all are off, which leaves PauseButton as
    // the one to show the effect.
    run({command("DisableAllButton"), command("EnableButton", {{"buttonname", "SwitchButton"}})});
    EXPECT_FALSE(pause->isEnable());
    EXPECT_TRUE(swap->isEnable());
    run({command("EnableAllButton")});
    EXPECT_TRUE(pause->isEnable());

    for (const char* off : {"DisableTouchScreen", "DisableTouchMapScreen"}) {
        run({command(off)});
        EXPECT_FALSE(scene->isTouchEnabled()) << off;
        // off is a plain char pointer; the std::string makes this compare the text and not the
        // addresses.
        run({command(off == std::string("DisableTouchScreen") ? "EnableTouchScreen"
                                                              : "EnableTouchMapScreen")});
        EXPECT_TRUE(scene->isTouchEnabled()) << off;
    }
    // A layer without a switch is left as it is.
    engine().executeAction(json::array({command("DisableTouchScreen")}), platform::Layer::create());
    EXPECT_TRUE(logged("no touch switch"));
}

TEST_F(TutorialCommandsTest, TheSkillBarIsChargedByAFractionOfItsCapacity) {
    ASSERT_TRUE(scene->loadLevel(3));
    const int full = SkillBar::FULL_SKILLCOUNT();
    run({command("SetSkillbarProgress", {{"value", 0.5}})});
    EXPECT_EQ(scene->skillbar()->getCurrentCount(), full / 2);
    // The value is added to the charge and does not replace it: two halves fill the bar.
    run({command("SetSkillbarProgress", {{"value", 0.5}})});
    EXPECT_TRUE(scene->skillbar()->isFull());
    // Below the skill bar's first level nothing is charged.
    ASSERT_TRUE(scene->loadLevel(1));
    const int before = scene->skillbar()->getCurrentCount();
    run({command("SetSkillbarProgress", {{"value", 0.5}})});
    EXPECT_EQ(scene->skillbar()->getCurrentCount(), before);
}

TEST_F(TutorialCommandsTest, RemoveSpriteTakesTheNodeOffAndUnknownCommandsAreSkipped) {
    auto scrap = platform::Node::create();
    // RemoveSprite is given a name, so the node has to be entered under it first.
    ObjectCreator::enterInNamedPool("Scrap", scrap);
    scene->addChild(scrap);
    // Unknown, inert and malformed entries stand between ShowMask and a highlight in one list; the
    // single hole at the end shows that none of them stopped the run.
    run({command("ShowMask"), command("NoSuchCommand"), command("EnableHint"),
         command("EnableAllChessSwap"), command("SetChessTypes", {{"count", 4}}),
         command("SetDropMode", {{"value", 1}}), command("RemoveSprite", {{"spritename", "Scrap"}}),
         json("not a command"), highlight("SwitchButton")});
    EXPECT_EQ(scrap->getParent(), nullptr);
    EXPECT_EQ(mask().getParent(), scene.get());
    EXPECT_EQ(mask().holeCount(), 1u);
    EXPECT_TRUE(logged("no command \"NoSuchCommand\""));
}

TEST_F(TutorialCommandsTest, SaveContinueAndExecuteTutorialMoveTheChain) {
    // Tutorial a has no commands and b shows the mask, so the mask's parent at the end tells that
    // b's commands ran.
    useTutorials({{"stepchain", {"a", "b"}},
                  {"a", tutorial(startPlay(1), {})},
                  {"b", tutorial(startPlay(1), {command("ShowMask")})}});
    // Saving records a, the first of the chain, as complete; the step to b comes with Continue.
    run({command("Save")});
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::optional<std::string>("a"));
    run({command("Continue")});
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("b"));
    // Goes back to a by name: having been saved as complete does not keep it from starting again.
    run({command("ExecuteTutorial", {{"tutorialname", "a"}})});
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("a"));
    EXPECT_TRUE(engine().getIsStarted());
    run({command("ExecuteTutorial", {{"tutorialname", "b"}})});
    EXPECT_EQ(mask().getParent(), scene.get());
}

}  // namespace
