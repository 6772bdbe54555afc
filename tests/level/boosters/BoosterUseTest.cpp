// The boosters in a running level: the tool bar's buttons, their counts and
// locks, what each in-level booster does to the loaded bullet and the aiming
// line, refunds, the pre-level boosters at level load and in-level shopping.

#include <gtest/gtest.h>

#include <cmath>

#include "board/Bubble.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "engine/widgets/StrokeTTFLabel.h"
#include "level/GameSceneFixture.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/boosters/ToolBar.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/hud/SkillBar.h"
#include "platform/SpriteFrameCache.h"
#include "progression/map/MapScene.h"
#include "support/BoosterCatalogue.h"
#include "support/DesignWindow.h"

namespace {

using scenetest::GameSceneFixture;

// The tests load a real level, tap the tool bar's buttons through clickupCallback() and read the
// outcome from the stock in DataHelper, the label on the button and the scene's bullet queue,
// aiming line and preview. Stock and selection stay in DataHelper and the buttons in ToolBar's
// table across a loadLevel(), so a test can set a count, reload and see what the load made of it.
// A tap in a paused or shopping level has no effect, which is why tests wait with untilPlaying()
// before tapping. The later tests also build or look up the pre-level kind of button and compare
// both kinds with the layout.
constexpr int kLevel = 3;

class BoosterUseTest : public GameSceneFixture {
protected:
    // The unlock levels must be in place before loadLevel(), because the load decides which
    // buttons are locked. A failed ASSERT here ends SetUp, and gtest then skips the test body.
    void SetUp() override {
        GameSceneFixture::SetUp();
        unlockFrom(1);
        ASSERT_TRUE(scene->loadLevel(kLevel));
        untilPlaying();
    }
    // Gives all boosters one unlock level by ignoring the name passed to the lambda. Buttons
    // already on screen are checked only after another loadLevel().
    void unlockFrom(int level) {
        support::useCatalogueUnlockedAt(dir, [level](const std::string&) { return level; });
    }
    // The booster the buy-booster dialog offers while it is on screen, else empty.
    static std::string offered() {
        // The name is dereferenced only while the dialog is up and a name is set, so a name left
        // from an earlier offer cannot pass for a new one.
        const auto& name = BuyBoosterDialog::boostername();
        return BuyBoosterDialog::isShow() && name ? *name : std::string();
    }
    static GameBooster& button(const char* name) {
        auto b = ToolBar::getBooster(name);
        EXPECT_NE(b, nullptr) << name;
        return *b;
    }
    // A count node that is no stroke label reads as an empty string, so the comparison in the test
    // fails with a message instead of a crash.
    static std::string label(const Booster& b) {
        auto* l = StrokeTTFFont::from(b.countLabel());
        return l ? l->getString() : std::string();
    }
    BulletQueue& queue() { return scene->bulletQueue(); }
    // The saved count, not the number on the button. Tests compare it with label() to see that the
    // two agree.
    static int stock(const char* name) { return DataHelper::getChartboosterCount(name); }
};

TEST_F(BoosterUseTest, ToolBarShowsEveryBoosterWithItsStock) {
    // Has to be an ASSERT on the size: with an empty table the loop below would run no checks and
    // the test would pass.
    ASSERT_EQ(ToolBar::booster().size(), 5u);
    for (const auto& [name, b] : ToolBar::booster()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(stock(name.c_str()), 10);  // a fresh player
        EXPECT_EQ(label(*b), "10");
        EXPECT_TRUE(b->countContainer()->isVisible());
        EXPECT_FALSE(b->lock()->isVisible());
        EXPECT_TRUE(b->button()->getParent() != nullptr);
        // The button is registered under its holder name, so a lookup by name must give this very
        // node.
        EXPECT_EQ(ObjectCreator::getObjectByName(b->holderName()), b->button());
    }
}

TEST_F(BoosterUseTest, UnlockLevelLocksAndReloadsRefreshWithoutNewButtons) {
    // Kept for the whole test, so the address comparison after each load is against a button that
    // still exists.
    const auto before = ToolBar::getBooster(ToolBar::BOOSTER_NAME_BOMB);
    struct Case {
        int unlock;
        bool enabled;
    };
    // The bound is inclusive: at level 3, unlock levels 3 and 2 enable the bomb and 4 locks it.
    // The locked case stands in the middle so that the last one also proves a locked button opens
    // again on reload.
    for (const Case c : {Case{kLevel, true}, Case{kLevel + 1, false}, Case{kLevel - 1, true}}) {
        SCOPED_TRACE(c.unlock);
        unlockFrom(c.unlock);
        // Changed before the load and with no update event posted, so the "4" on the label comes
        // from the reload. It is expected on the locked button too, although its badge is hidden.
        DataHelper::setChartboosterCount(ToolBar::BOOSTER_NAME_BOMB, 4);
        ASSERT_TRUE(scene->loadLevel(kLevel));
        GameBooster& b = button(ToolBar::BOOSTER_NAME_BOMB);
        EXPECT_EQ(&b, before.get());
        EXPECT_EQ(b.isEnabled(), c.enabled);
        EXPECT_EQ(b.lock()->isVisible(), !c.enabled);
        EXPECT_EQ(b.countContainer()->isVisible(), c.enabled);
        EXPECT_EQ(label(b), "4");
    }
    // Three reloads have replaced or refreshed entries without adding any.
    EXPECT_EQ(ToolBar::booster().size(), 5u);
}

TEST_F(BoosterUseTest, BulletBoostersLoadTheirSpecialAndCharge) {
    // The names of the lightning and bomb bubbles are read from the configuration, so the expected
    // values follow it if it changes.
    const auto lightning = *BubbleConfig::getInstance().getLightningBubble();
    const auto bomb = *BubbleConfig::getInstance().getBombBubble();
    struct Case {
        const char* name;
        std::string loads;
    };
    for (const Case& c :
         {Case{ToolBar::BOOSTER_NAME_CHANGE_COLOR, "9.png"},
          Case{ToolBar::BOOSTER_NAME_LIGHT, lightning}, Case{ToolBar::BOOSTER_NAME_BOMB, bomb}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh queue. With the previous case's special still loaded, the tap
        // would refund that one instead of pushing back a normal bullet.
        ASSERT_TRUE(scene->loadLevel(kLevel));
        untilPlaying();
        const std::string loaded = queue().loaded();
        // Precondition for the check on next() below: a normal bullet is pushed back into the
        // queue, while a special goes back to its booster.
        ASSERT_TRUE(Bubble::isNormalBubble(loaded));
        button(c.name).clickupCallback();
        EXPECT_EQ(queue().loaded(), c.loads);
        EXPECT_EQ(queue().next(), loaded);  // pushed back, not lost
        EXPECT_EQ(stock(c.name), 9);
        EXPECT_EQ(label(button(c.name)), "9");
        EXPECT_EQ(DataHelper::getChartboosterUsedCount(c.name), 1);
        // Again while its special is loaded: nothing changes, nothing is charged.
        button(c.name).clickupCallback();
        EXPECT_EQ(stock(c.name), 9);
        EXPECT_EQ(queue().next(), loaded);
        // Puts the charged one back, so the following case again begins with ten of each.
        DataHelper::setChartboosterCount(c.name, 10);
    }
}

// The bomb tap takes the stock from 10 to 9 and pushes the first bullet to next. The colour tap
// then takes the bomb out, which brings its stock back to 10, and loads its own special. The first
// bullet must still be next: the bomb is refunded, not queued.
TEST_F(BoosterUseTest, AnotherBoostersSpecialIsRefunded) {
    const std::string first = queue().loaded();
    button(ToolBar::BOOSTER_NAME_BOMB).clickupCallback();
    button(ToolBar::BOOSTER_NAME_CHANGE_COLOR).clickupCallback();
    EXPECT_EQ(stock(ToolBar::BOOSTER_NAME_BOMB), 10);
    EXPECT_EQ(label(button(ToolBar::BOOSTER_NAME_BOMB)), "10");
    EXPECT_EQ(stock(ToolBar::BOOSTER_NAME_CHANGE_COLOR), 9);
    EXPECT_EQ(queue().loaded(), "9.png");
    EXPECT_EQ(queue().next(), first);
    // A swap takes the rainbow out: its booster comes back and the queue is as before.
    ToolBar::refund(queue().swap());
    EXPECT_EQ(stock(ToolBar::BOOSTER_NAME_CHANGE_COLOR), 10);
    // The pushed-back bullet is in the barrel again, so two boosters and a swap have cost no
    // bullet.
    EXPECT_EQ(queue().loaded(), first);
}

// The skill bullet belongs to no booster, so it cannot be refunded as stock. Its value goes back
// to the skill bar, which must be full by its flag, its percentage and its count alike.
TEST_F(BoosterUseTest, SkillBulletTakenOutFillsTheSkillBarAgain) {
    const auto& bar = scene->skillbar();
    ASSERT_TRUE(bar->isActive());
    queue().setLoaded(SkillBar::kSkillBullet);
    button(ToolBar::BOOSTER_NAME_LIGHT).clickupCallback();
    EXPECT_TRUE(bar->isFull());
    EXPECT_DOUBLE_EQ(bar->getCurrentPercent(), 100);
    EXPECT_EQ(bar->getCurrentCount(), SkillBar::FULL_SKILLCOUNT());
    EXPECT_EQ(stock(ToolBar::BOOSTER_NAME_LIGHT), 9);
    // A skill bullet mistaken for another booster's special would show here as a stock of 11.
    for (const char* other : {ToolBar::BOOSTER_NAME_CHANGE_COLOR, ToolBar::BOOSTER_NAME_BOMB}) {
        EXPECT_EQ(stock(other), 10) << other;
    }
}

TEST_F(BoosterUseTest, LongLineAndPreviewLastTheLevelAndChargeOnce) {
    for (const char* name : {ToolBar::BOOSTER_NAME_LONG_LINE, ToolBar::BOOSTER_NAME_MORE_BUBBLE}) {
        SCOPED_TRACE(name);
        GameBooster& b = button(name);
        // Shows that nothing was selected at load, so the mark seen after the taps comes from
        // them.
        EXPECT_FALSE(b.boosterSelecter()->isVisible());
        b.clickupCallback();
        // The second tap finds the booster already on: the stock goes from 10 to 9, not to 8, and
        // the selection is not toggled off.
        b.clickupCallback();
        EXPECT_EQ(stock(name), 9);
        EXPECT_TRUE(DataHelper::isChartboosterSelected(name));
        EXPECT_TRUE(b.boosterSelecter()->isVisible());
    }
    // Read after both boosters were used, so this also shows that the long line stays on when the
    // preview is switched on.
    EXPECT_TRUE(scene->auxiliary().isLongLineMode());
    LookMoreBubble& preview = scene->lookMore();
    EXPECT_TRUE(preview.isUse());
    EXPECT_TRUE(preview.isCanUse());
    EXPECT_FALSE(preview.getMoreColor().empty());
    // The next bullet takes the preview's colour after a shot.
    const std::string more = preview.getMoreColor();
    // Advances the queue without firing a bullet. The colour was copied beforehand because the
    // preview may hold another one afterwards.
    scene->bullets().prepareBullet();
    EXPECT_EQ(queue().next(), more);
}

// Traced: one left and selected, the load takes it and the stock is 0 with the preview on. At the
// next load with an empty stock there is nothing to charge, so the preview stays off and the
// selection is dropped.
TEST_F(BoosterUseTest, PreLevelSelectionIsChargedAtEachLoadUntilEmpty) {
    const char* name = ToolBar::BOOSTER_NAME_MORE_BUBBLE;
    DataHelper::setChartboosterSelect(name, true);
    DataHelper::setChartboosterCount(name, 1);
    ASSERT_TRUE(scene->loadLevel(kLevel));
    EXPECT_TRUE(scene->lookMore().isUse());
    EXPECT_EQ(stock(name), 0);
    EXPECT_TRUE(button(name).boosterSelecter()->isVisible());
    // Selected before the level: a tap in the level charges nothing.
    DataHelper::setChartboosterCount(name, 2);
    untilPlaying();
    button(name).clickupCallback();
    EXPECT_EQ(stock(name), 2);
    DataHelper::setChartboosterCount(name, 0);
    ASSERT_TRUE(scene->loadLevel(kLevel));
    EXPECT_FALSE(scene->lookMore().isUse());
    // The saved selection is cleared as well, not only the effect in this level.
    EXPECT_FALSE(DataHelper::isChartboosterSelected(name));
    EXPECT_FALSE(scene->lookMore().isCanUse());
}

TEST_F(BoosterUseTest, EmptyBoosterOpensShoppingOnlyDuringPlay) {
    const char* name = ToolBar::BOOSTER_NAME_BOMB;
    DataHelper::setChartboosterCount(name, 0);
    scene->pause();
    button(name).clickupCallback();
    EXPECT_EQ(offered(), "");
    scene->resume();
    // The tap below counts only in the playing state, so the test waits for it after resuming.
    untilPlaying();
    const std::string loaded = queue().loaded();
    button(name).clickupCallback();
    EXPECT_EQ(offered(), name);
    EXPECT_EQ(scene->getState(), GameScene::STATE_SHOPING);
    EXPECT_TRUE(BuyBoosterDialog::isInGameScene());
    // The offer alone must not load the bomb: the bullet in the barrel is the one from before the
    // tap.
    EXPECT_EQ(queue().loaded(), loaded);
    // While shopping other boosters do nothing.
    button(ToolBar::BOOSTER_NAME_CHANGE_COLOR).clickupCallback();
    // This booster still has stock, so only the shopping state can have kept the tap from charging
    // it down to 9.
    EXPECT_EQ(stock(ToolBar::BOOSTER_NAME_CHANGE_COLOR), 10);
}

TEST_F(BoosterUseTest, PurchaseNoticeRefreshesTheCount) {
    const char* name = ToolBar::BOOSTER_NAME_LIGHT;
    DataHelper::setChartboosterCount(name, 13);
    // The event name is the common prefix followed by the booster's name, so a notice concerns one
    // booster.
    EventCenter::postEvent(std::string(GameBooster::EVENT_UPDATE_BOOSTER) + name);
    // Leaves a frame for the posted event to be handled before the label is read.
    support::runFrames(1);
    EXPECT_EQ(label(button(name)), "13");
}

}  // namespace

namespace {

TEST_F(BoosterUseTest, BannerRaisesTheBoosterRow) {
    auto row = ObjectCreator::getObjectByName(ToolBar::kHolderName);
    ASSERT_NE(row, nullptr);
    // Removes an offset an earlier banner may have left, so that layoutY is the row's unraised
    // position.
    ToolBar::resetPosition(0);
    const double layoutY = row->getPositionY();
    ToolBar::resetPosition(40);
    EXPECT_DOUBLE_EQ(row->getPositionY(), layoutY + 40);
    // The offset is measured from the layout, not from where the row stands. If offsets added up,
    // the row would remain at layoutY + 40 here.
    ToolBar::resetPosition(0);
    EXPECT_DOUBLE_EQ(row->getPositionY(), layoutY);
}

// The pre-level button only marks its booster for the coming level, so with stock each tap flips
// the saved selection. Without stock a tap opens the offer and must leave the booster unselected.
TEST_F(BoosterUseTest, PreLevelButtonTogglesWithStockAndOffersThePackageWithout) {
    const char* name = ToolBar::BOOSTER_NAME_LONG_LINE;
    DataHelper::setChartboosterCount(name, 1);
    auto b = Booster::create(name, *scene->layoutRoot(), {0, 0}, "TestBoosterHolder");
    ASSERT_TRUE(b->selecter());
    b->clickupCallback();
    EXPECT_TRUE(b->isSelected());
    EXPECT_TRUE(DataHelper::isChartboosterSelected(name));
    b->clickupCallback();
    EXPECT_FALSE(DataHelper::isChartboosterSelected(name));
    EXPECT_EQ(offered(), "");
    DataHelper::setChartboosterCount(name, 0);
    // The count was changed in DataHelper behind the button, so its content is set up again before
    // the next tap.
    b->initContent(name);
    b->clickupCallback();
    EXPECT_EQ(offered(), name);
    // The same dialog serves both places. This flag tells an offer made before a level from one
    // made during play, where the test above expects true.
    EXPECT_FALSE(BuyBoosterDialog::isInGameScene());
    EXPECT_FALSE(DataHelper::isChartboosterSelected(name));
    // Locked: taps are ignored.
    BuyBoosterDialog::getDialog()->hide();
    // The dialog had to be hidden first, since offered() would go on reporting the previous offer
    // while it is on screen.
    b->setEnable(false);
    b->clickupCallback();
    EXPECT_EQ(offered(), "");
    EXPECT_FALSE(b->countContainer()->isVisible());
}

// The count badge's label is a copy of the layout's "GameBoosterButtonCountLabel"
// (24 design units): its size is scaled once, by the layout, never again by
// the booster.
TEST_F(BoosterUseTest, TheCountBadgeLabelIsScaledOnce) {
    auto b = Booster::create(ToolBar::BOOSTER_NAME_LONG_LINE, *scene->layoutRoot(), {0, 0});
    // The cast gives access to the inner TTF label, the one place where the real font size can be
    // read.
    auto* label = dynamic_cast<StrokeTTFLabel*>(b->countLabel().get());
    ASSERT_NE(label, nullptr);
    // The platform rounds point sizes to whole points.
    EXPECT_NEAR(label->getTTF()->getFontSize(), 24 * UiLayoutParser::MinScale, 0.5);
    // The node's own scale must be 1, or the text could still be shrunk a second time without a
    // change of font size.
    EXPECT_EQ(label->getScaleX(), 1.0);
}

}  // namespace

namespace {

// Whether two nodes show the same size on screen.
::testing::AssertionResult sameShownSize(const platform::Node& a, const platform::Node& b) {
    // Content size times scale is compared, so a 100 wide node at scale 0.5 equals a 50 wide one
    // at scale 1. The result carries both sizes for the failure message.
    const double aw = a.getContentSize().width * a.getScaleX();
    const double ah = a.getContentSize().height * a.getScaleY();
    const double bw = b.getContentSize().width * b.getScaleX();
    const double bh = b.getContentSize().height * b.getScaleY();
    if (std::fabs(aw - bw) < 1e-6 && std::fabs(ah - bh) < 1e-6) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << aw << " x " << ah << " against " << bw << " x " << bh;
}

TEST_F(BoosterUseTest, AnEmptyLongLineIsDeselectedAtLoadAndComesOnOnceBought) {
    const char* name = ToolBar::BOOSTER_NAME_LONG_LINE;
    // The start dialog has shown its boosters, the long line selected with one left.
    auto map = MapScene::getInstance();
    ASSERT_TRUE(map && map->playdialog);
    DataHelper::setChartboosterSelect(name, true);
    DataHelper::setChartboosterCount(name, 1);
    map->playdialog->setPlayLevel(kLevel);
    map->playdialog->initAllChartbooster();
    auto startButton = map->playdialog->boosterButton(name);
    ASSERT_NE(startButton, nullptr);
    // The start dialog's button takes its state from the saved selection made above.
    ASSERT_TRUE(startButton->isSelected());
    ASSERT_TRUE(scene->loadLevel(kLevel));  // takes the last one
    EXPECT_TRUE(scene->auxiliary().isLongLineMode());
    ASSERT_TRUE(scene->loadLevel(kLevel));  // none left: deselected
    EXPECT_FALSE(scene->auxiliary().isLongLineMode());
    // This button was made before the loads, so the deselection must reach it as well as the saved
    // flag.
    EXPECT_FALSE(startButton->isSelected());
    EXPECT_FALSE(startButton->selecter()->isVisible());
    UserDefault::resetForTesting(dir.path() + "/");  // what a restart reads back
    // Read after the settings were loaded again, which proves that the deselection was written out
    // and not just held in memory.
    EXPECT_FALSE(DataHelper::isChartboosterSelected(name));

    // Bought during play, the next tap switches the long line on and charges one.
    untilPlaying();
    // changeCoin() takes a difference, so this makes the purse exactly 100: a player with 30 coins
    // gets 70, one with 250 loses 150.
    DataHelper::changeCoin(100 - DataHelper::getCoin());
    button(name).clickupCallback();
    ASSERT_EQ(offered(), name);
    BuyBoosterDialog::getDialog()->buyBooster();
    // One purchase adds a package of three to the empty stock.
    EXPECT_EQ(stock(name), 3);
    BuyBoosterDialog::getDialog()->close();
    seconds(1);
    // The level must have left the shopping state, or the next tap would be ignored.
    untilPlaying();
    button(name).clickupCallback();
    EXPECT_TRUE(scene->auxiliary().isLongLineMode());
    EXPECT_EQ(stock(name), 2);
    EXPECT_TRUE(button(name).boosterSelecter()->isVisible());
}

TEST_F(BoosterUseTest, ButtonsAreCopiesOfTheLayoutTemplates) {
    auto map = MapScene::getInstance();
    ASSERT_TRUE(map && map->playdialog);
    map->playdialog->initAllChartbooster();
    struct Case {
        const char* what;
        Booster::Ptr booster;
        Booster::Templates templates;
    };
    // The two kinds of button are built from different template sets, so each is compared with the
    // nodes its own set names.
    const Case cases[] = {
        {"tool bar", ToolBar::getBooster(ToolBar::BOOSTER_NAME_LONG_LINE),
         GameBooster::kGameTemplates},
        {"start dialog", map->playdialog->boosterButton(ToolBar::BOOSTER_NAME_LONG_LINE),
         Booster::kTemplates},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.booster, nullptr);
        const Booster& b = *c.booster;
        auto button = ObjectCreator::getObjectByName(c.templates.button);
        auto icon = ObjectCreator::getObjectByName(c.templates.icon);
        auto lock = ObjectCreator::getObjectByName(c.templates.lock);
        auto badge = ObjectCreator::getObjectByName(c.templates.countContainer);
        ASSERT_TRUE(button && icon && lock && badge);
        EXPECT_EQ(b.button()->getContentSize(), button->getContentSize());
        EXPECT_EQ(b.button()->getLocalZOrder(), button->getLocalZOrder());
        ASSERT_NE(b.boostericon(), nullptr);
        // The icon's picture comes from the catalogue and may have another pixel size than the
        // template's, so the shown size is compared, not the content size.
        EXPECT_TRUE(sameShownSize(*b.boostericon(), *icon));
        EXPECT_EQ(b.lock()->getPosition(), lock->getPosition());
        EXPECT_TRUE(sameShownSize(*b.lock(), *lock));
        EXPECT_EQ(b.countContainer()->getPosition(), badge->getPosition());
        // As a child of the badge, the label is hidden with it when the booster is locked.
        EXPECT_EQ(b.countLabel()->getParent(), b.countContainer().get());
        // The catalogue's icon, shown at the template icon's size.
        auto* sprite = dynamic_cast<platform::Sprite*>(b.boostericon().get());
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->getSpriteFrame(), nullptr);
        // Compares the frame held in the cache, which proves that the picture is this booster's
        // and not the one left from the template.
        EXPECT_EQ(sprite->getSpriteFrame(),
                  platform::SpriteFrameCache::getInstance().getSpriteFrameByName(
                      ChartboosterUtil::getChartboosterIcon(b.name())));
    }
}

}  // namespace
