// The tutorials a new player meets, in the running game from a fresh save:
// the title's Play, the daily award, level 1's button on the map; the start
// dialog's tutorial masks the map and leaves only Play to touch; level 1's
// first-shot tutorial masks the level with a hole over the board and an
// arrow at a bubble of the loaded colour; the shot ends it and saves it. A
// second run on the same save goes to level 1 through the map again and
// meets no tutorial. Both tutorials are photographed.

#include "DialogRunFixture.h"
#include "engine/widgets/ButtonHelper.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/tutorial/TutorialEngine.h"
#include "level/tutorial/TutorialMask.h"
#include "platform/CoverGeometry.h"
#include "progression/award/DailyAwardPad.h"

namespace {

using namespace dialogrun;

class TutorialRun : public DialogRun {
protected:
    // Start-up as the binary does it, with no level given: the title screen.
    void startGame() { startWith(options()); }

    // From the title to level 1's start dialog, collecting the daily award
    // when it is offered.
    void openLevelOneDialog() { openLevelDialog(1); }

    void openLevelDialog(int level) {
        ASSERT_TRUE(waitFor("StartScenePlayButton"));
        tap("StartScenePlayButton");
        ASSERT_TRUE(runUntil(
            [] { return MapScene::getInstance() && MapScene::getInstance()->isRunning(); }, 10));
        seconds(1);
        auto map = MapScene::getInstance();
        if (map->dailyAwardPad && map->dailyAwardPad->isShow()) {
            tap("Receive");
            seconds(1);
        }
        auto holder = map->holderContainer.find(level);
        ASSERT_NE(holder, map->holderContainer.end());
        ASSERT_NE(holder->second.button, nullptr);
        const auto& b = holder->second.button->button();
        touchAt(b->getParent()->convertToWorldSpace(b->getPosition()));
        ASSERT_TRUE(waitFor("MapDialogPlayButton"));
    }

    static TutorialEngine& engine() { return *TutorialEngine::getInstance(); }
    static platform::Node* maskParent() {
        auto mask = engine().mask();
        return mask ? mask->getParent() : nullptr;
    }
    static bool hasNode(const char* name) { return onScreen(ObjectCreator::getObjectByName(name)); }
    // The hole's box holds the node's position.
    static bool uncovers(const char* name) {
        auto n = ObjectCreator::getObjectByName(name);
        const platform::Vec2 p = n->getParent()->convertToWorldSpace(n->getPosition());
        return engine().mask() && !engine().mask()->isOnCover(p) &&
               platform::CoverGeometry::inHole(engine().mask()->holesInWindow(), p);
    }
};

TEST_F(TutorialRun, ANewPlayerIsShownPlayThenTheFirstShotAndNeitherAgain) {
    startGame();
    openLevelOneDialog();

    // The map's tutorial over the start dialog: only Play answers.
    ASSERT_TRUE(waitFor("MapTutorialDialog", 2));
    EXPECT_EQ(maskParent(), MapScene::getInstance().get());
    EXPECT_EQ(engine().mask()->holeCount(), 1u);
    EXPECT_TRUE(hasNode("MapTutorialArrow"));
    EXPECT_TRUE(TutorialEngine::isVisible);
    EXPECT_TRUE(matchesGolden("tutorial_map_play"));
    tap("MapPlayDialogCloseButton");
    seconds(1);
    EXPECT_TRUE(MapScene::getInstance()->playdialog->isShow());

    // Level 1's first shot: the board shows through, the rest is covered.
    tap("MapDialogPlayButton");
    ASSERT_TRUE(runUntil(
        [] { return GameScene::exists() && scene().getState() == GameScene::STATE_GAMING; }, 10));
    ASSERT_TRUE(waitFor("TutorialDialog", 2));
    EXPECT_EQ(maskParent(), GameScene::getInstance().get());
    EXPECT_FALSE(hasNode("MapTutorialDialog"));
    EXPECT_TRUE(hasNode("TutorialArrow"));
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::optional<std::string>("MapPlay"));
    EXPECT_TRUE(matchesGolden("tutorial_first_shot"));
    // The pause button lies under the cover: its tap is swallowed.
    tap("PauseButton");
    EXPECT_EQ(scene().getState(), GameScene::STATE_GAMING);
    const int shots = scene().getShootCount();

    // A shot at the arrow's bubble, through the hole.
    auto arrow = ObjectCreator::getObjectByName("TutorialArrow");
    const platform::Vec2 aim = arrow->getParent()->convertToWorldSpace(arrow->getPosition());
    touchAt(platform::Vec2(aim.x, aim.y + 40));
    EXPECT_EQ(scene().getShootCount(), shots - 1);
    seconds(0.5);
    EXPECT_EQ(maskParent(), nullptr);
    EXPECT_FALSE(hasNode("TutorialDialog"));
    EXPECT_FALSE(hasNode("TutorialArrow"));
    EXPECT_FALSE(TutorialEngine::isVisible);
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::optional<std::string>("FirstShotDone"));
    // The pause button answers again.
    seconds(2);
    tap("PauseButton");
    EXPECT_EQ(scene().getState(), GameScene::STATE_PAUSE);

    // The player comes back: level 1 through the map shows no tutorial.
    quitGame();
    startGame();
    openLevelOneDialog();
    seconds(1);
    EXPECT_FALSE(hasNode("MapTutorialDialog"));
    EXPECT_EQ(maskParent(), nullptr);
    tap("MapDialogPlayButton");
    ASSERT_TRUE(runUntil(
        [] { return GameScene::exists() && scene().getState() == GameScene::STATE_GAMING; }, 10));
    seconds(2);
    EXPECT_FALSE(hasNode("TutorialDialog"));
    EXPECT_EQ(maskParent(), nullptr);
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("LongAim"));
}

// After level 1 the start dialog of level 2 shows its booster; level 2 shows
// the swap, then the peek-ahead booster of the tool bar.
TEST_F(TutorialRun, LevelTwosBoosterSwapAndPeekAheadAreShownAndSaved) {
    startGame();
    DataHelper::setLevelStar(1, 2);
    DataHelper::setLevelStar(2, 0);
    openLevelDialog(2);
    ASSERT_TRUE(waitFor("MapTutorialDialog", 2));
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("LongAim"));
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::optional<std::string>("FirstShotDone"));
    EXPECT_TRUE(uncovers("MapPlayDialogBoosterHolder1"));
    EXPECT_FALSE(uncovers("MapDialogPlayButton"));
    EXPECT_FALSE(DataHelper::isChartboosterSelected("AuxiliaryLine"));

    // The booster tells the tutorials the start dialog's level and the map.
    tap("MapPlayDialogBoosterHolder1");
    EXPECT_TRUE(DataHelper::isChartboosterSelected("AuxiliaryLine"));
    EXPECT_EQ(maskParent(), nullptr);
    EXPECT_FALSE(hasNode("MapTutorialDialog"));
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::optional<std::string>("LongAim"));

    tap("MapDialogPlayButton");
    ASSERT_TRUE(runUntil(
        [] { return GameScene::exists() && scene().getState() == GameScene::STATE_GAMING; }, 10));
    ASSERT_TRUE(waitFor("TutorialDialog", 2));
    EXPECT_TRUE(uncovers("SwitchButton"));
    const std::string loaded = scene().bulletQueue().loaded();
    const std::string next = scene().bulletQueue().next();
    tap("SwitchButton");
    seconds(0.5);
    EXPECT_EQ(scene().bulletQueue().loaded(), next);
    EXPECT_EQ(scene().bulletQueue().next(), loaded);
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::optional<std::string>("Swap"));

    // The tool bar's peek ahead follows at once; its tap ends the tutorials
    // of level 2.
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("PeekAhead"));
    EXPECT_TRUE(uncovers("ToolbarHolder3"));
    EXPECT_FALSE(uncovers("SwitchButton"));
    tap("ToolbarHolder3");
    EXPECT_EQ(maskParent(), nullptr);
    EXPECT_FALSE(hasNode("TutorialDialog"));
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::optional<std::string>("PeekAhead"));
    EXPECT_EQ(engine().getTutorialName(), std::optional<std::string>("SkillBar"));
}

// A booster without stock opens its buy dialog from the tutorial's tap; the
// tutorial has ended by then and every button is on again, the dialog's too.
TEST_F(TutorialRun, ABoosterWithoutStockLeavesItsBuyDialogsButtonsOn) {
    startGame();
    DataHelper::setLevelStar(1, 2);
    DataHelper::setLevelStar(2, 0);
    DataHelper::setChartboosterCount("AuxiliaryLine", 0);
    openLevelDialog(2);
    ASSERT_TRUE(waitFor("MapTutorialDialog", 2));
    tap("MapPlayDialogBoosterHolder1");
    ASSERT_TRUE(waitFor("CloseBuyBoosterButton", 2));
    EXPECT_TRUE(BuyBoosterDialog::isShow());
    EXPECT_EQ(maskParent(), nullptr);
    EXPECT_EQ(ButtonHelper::disabledCount(), 0u);
    for (const char* name : {"CloseBuyBoosterButton", "PayForBoosterButton"}) {
        auto b = std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isEnable()) << name;
    }
}

}  // namespace
