// The world map built from its layout at 540 x 960: the places of the levels,
// the buttons that exist only while on screen, the focus on the newest level,
// scrolling with its clamp, and the entry with a level stored by Next.

#include "progression/MapSceneFixture.h"

#include "engine/widgets/StrokeTTFFont.h"

namespace {

using maptest::MapSceneFixture;

class MapSceneTest : public MapSceneFixture {
protected:
    static std::vector<int> placedLevels(const MapScene& map) {
        std::vector<int> levels;
        for (const auto& [level, holder] : map.holderContainer) {
            if (holder.button) {
                levels.push_back(level);
            }
        }
        return levels;
    }
    static bool onScreenNow(const MapScene& map, const LevelHolder& h) {
        const double y = h.oriY - map.currentOffset;
        return y + h.height / 2 >= 0 && y - h.height / 2 <= maptest::kHeight;
    }
    // Opens levels 1..n-1 with stars and level n with none.
    static void playedUpTo(int n) {
        for (int level = 1; level < n; ++level) {
            DataHelper::setLevelStar(level, 1 + level % 3);
        }
        DataHelper::setLevelStar(n, 0);
    }
};

TEST_F(MapSceneTest, EveryLevelAndAnimationHasAPlaceOnTheMap) {
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->map, nullptr);
    EXPECT_EQ(map->mapContainer.size(), 8u);
    EXPECT_EQ(map->holderContainer.size(), 22u);
    EXPECT_EQ(map->animationHolderContainer.size(), 20u);
    // The map fills the width: 8 pictures of 1000 design units at 0.5.
    EXPECT_DOUBLE_EQ(map->scale, 1.0);
    EXPECT_DOUBLE_EQ(map->map->mapHeight(), 8 * 1000 * 0.5);
    // Levels rise along the map.
    for (int level = 2; level <= 22; ++level) {
        EXPECT_GT(map->holderContainer[level].oriY, map->holderContainer[level - 1].oriY);
    }
    // The placeholders are gone from the layout for good.
    EXPECT_EQ(ObjectCreator::getObjectByName("LevelButton_1"), nullptr);
}

TEST_F(MapSceneTest, OnlyTheHoldersOnScreenCarryAButtonOrAnAnimation) {
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    auto check = [&] {
        for (const auto& [level, h] : map->holderContainer) {
            EXPECT_EQ(h.button != nullptr, onScreenNow(*map, h)) << "level " << level;
            if (h.button) {
                EXPECT_EQ(h.button->level(), level);
                EXPECT_EQ(h.button->button()->getParent(), map->map->layer().get());
            }
        }
        for (const auto& [count, h] : map->animationHolderContainer) {
            const double y = h.oriY - map->currentOffset;
            const bool on = y + h.height / 2 >= 0 && y - h.height / 2 <= maptest::kHeight;
            EXPECT_EQ(h.animation != nullptr, on) << "animation " << count;
        }
    };
    check();
    // Level 5's lower half reaches into the top of the screen.
    EXPECT_EQ(placedLevels(*map), (std::vector<int>{1, 2, 3, 4, 5}));
    // A drag up the whole map: the view stops 0.1 point inside its top end.
    map->map->tableView()->scrollBy(-100000);
    EXPECT_DOUBLE_EQ(map->map->tableView()->getContentOffset().y,
                     maptest::kHeight - map->map->mapHeight() + 0.1);
    check();
    EXPECT_EQ(placedLevels(*map).back(), 22);
    // And back past the bottom: 0.1 point inside the bottom end.
    map->map->tableView()->scrollBy(200000);
    EXPECT_DOUBLE_EQ(map->map->tableView()->getContentOffset().y, -0.1);
    check();
}

TEST_F(MapSceneTest, TheMapFocusesTheNewestLevelWithTheHighlight) {
    playedUpTo(9);
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->hightlightlevel, 9);
    const LevelHolder& h = map->holderContainer[9];
    const double want = h.oriY - maptest::kHeight / 2.0;
    EXPECT_DOUBLE_EQ(map->currentOffset, want);
    EXPECT_DOUBLE_EQ(map->map->tableView()->getContentOffset().y, -want);
    ASSERT_NE(h.button, nullptr);
    EXPECT_TRUE(h.isHasHighLight);
    ASSERT_NE(LevelButton::hightLightAni(), nullptr);
    EXPECT_EQ(LevelButton::hightLightAni()->getParent(), h.button->button().get());
    ASSERT_NE(LevelButton::selfSocialIcon(), nullptr);
    EXPECT_EQ(LevelButton::selfSocialIcon()->pictureNode()->getParent(), h.button->button().get());
    // Scrolled away, the button goes back to the pool and drops the highlight.
    auto button = h.button;
    map->map->tableView()->scrollBy(-100000);
    EXPECT_EQ(map->holderContainer[9].button, nullptr);
    // The pool may hand the same button straight to a level coming into view.
    EXPECT_TRUE(button->button()->getParent() == nullptr || button->level() != 9);
    EXPECT_EQ(LevelButton::hightLightAni()->getParent(), nullptr);
}

TEST_F(MapSceneTest, WithOnlyLevelOneOpenTheHighlightStaysOnIt) {
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->hightlightlevel, 1);
    EXPECT_DOUBLE_EQ(map->currentOffset, 0);
    // The last level's place, focused, gives the top end of the range.
    map->hightlightlevel = 22;
    map->focusMap();
    EXPECT_DOUBLE_EQ(map->currentOffset, map->map->mapHeight() - maptest::kHeight);
}

TEST_F(MapSceneTest, CoinsAndLivesAreShownAtEntry) {
    // The heart shows the count whatever the layout's own text says, 0 too.
    struct Case {
        int lives;
        const char* shown;
    };
    for (const Case c : {Case{4, "4"}, Case{0, "0"}}) {
        SCOPED_TRACE(c.lives);
        DataHelper::changeCoin(250 - DataHelper::getCoin());
        DataHelper::setLifeCount(c.lives);
        DataHelper::setLastLifeBornTime(static_cast<double>(now - 130));
        auto map = enterMap();
        ASSERT_NE(map, nullptr);
        auto* coins = StrokeTTFFont::from(ObjectCreator::getObjectByName("MapCoinLabel"));
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->getString(), "250");
        auto* lives = StrokeTTFFont::from(ObjectCreator::getObjectByName("MapLifeCountLabel"));
        ASSERT_NE(lives, nullptr);
        EXPECT_EQ(lives->getString(), c.shown);
        auto* countdown = StrokeTTFFont::from(ObjectCreator::getObjectByName("MapLifeStatusLabel"));
        ASSERT_NE(countdown, nullptr);
        EXPECT_EQ(countdown->getString(), "07:50");
        EXPECT_TRUE(ObjectCreator::getObjectByName("timeboard")->isVisible());
        // The next start builds the map afresh.
        MapScene::purge();
    }
}

TEST_F(MapSceneTest, NextOpensTheStoredLevelsStartDialogAtTheNextEntry) {
    playedUpTo(3);
    MapScene::create()->playNewLevel(3);
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->playdialog, nullptr);
    EXPECT_TRUE(map->playdialog->isShow());
    EXPECT_EQ(map->playdialog->level(), 3);
    EXPECT_EQ(map->newlevel, -1);
}

TEST_F(MapSceneTest, ALevelStoredWithoutALifeOpensTheNoLivesDialog) {
    DataHelper::setLifeCount(0);
    MapScene::create()->playNewLevel(2);
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->nolifedialog, nullptr);
    EXPECT_TRUE(map->nolifedialog->isShow());
    EXPECT_FALSE(map->playdialog->isShow());
    EXPECT_TRUE(ShieldLayer::isShown());
}

TEST_F(MapSceneTest, TheBackKeyLeavesOnlyWithoutADialog) {
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    auto& director = platform::Director::getInstance();
    map->showPlayDialog(1);
    frames(2);
    map->onBackKeyClicked();
    frames(2);
    EXPECT_EQ(director.getRunningScene(), MapScene::getScene());
    map->playdialog->hide();
    map->onBackKeyClicked();
    frames(2);
    EXPECT_EQ(director.getRunningScene(), StartScene::getScene());
}

}  // namespace

namespace {

using maptest::MapSceneFixture;

// The mail list is not built yet: the map shows no mail and never goes below it.
TEST_F(MapSceneFixture, WithoutAMailListTheCountIsZeroAndNeverNegative) {
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    auto* label = StrokeTTFFont::from(ObjectCreator::getObjectByName("MailCountLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "0");
    map->changeMailCount(-1);
    EXPECT_EQ(map->mailCount, 0);
    EXPECT_EQ(label->getString(), "0");
    map->changeMailCount(2);
    EXPECT_EQ(label->getString(), "2");
}

}  // namespace
