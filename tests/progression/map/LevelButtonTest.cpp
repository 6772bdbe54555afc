// Level buttons from saved progress: lock, stars and taps; a drag that starts
// on a button scrolls the map and cancels the tap.

#include "progression/MapSceneFixture.h"

#include "engine/widgets/StrokeTTFFont.h"

namespace {

using maptest::MapSceneFixture;
using json = nlohmann::json;

class LevelButtonTest : public MapSceneFixture {
protected:
    LevelButton::Ptr placed(const MapScene& map, int level) {
        auto it = map.holderContainer.find(level);
        return it == map.holderContainer.end() ? nullptr : it->second.button;
    }
};

TEST_F(LevelButtonTest, TheSavedStarsGiveTheLockAndTheStars) {
    struct Case {
        int level;
        std::optional<int> saved;  // absent: nothing saved
        bool unlocked;
        int fullStars;
    } cases[] = {
        {1, {}, true, 0},  // level 1 is open from the start
        {2, 2, true, 2},  {3, 3, true, 3},
        {4, 0, true, 0},  {5, {}, false, 0},  // locked: no stars shown at all
    };
    for (const Case& c : cases) {
        if (c.saved) {
            DataHelper::setLevelStar(c.level, *c.saved);
        }
    }
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    // Back to the map's bottom, where these levels lie.
    map->map->tableView()->scrollBy(100000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto b = placed(*map, c.level);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isUnlocked(), c.unlocked);
        EXPECT_EQ(b->button()->isEnable(), c.unlocked);
        EXPECT_EQ(b->unlockedIcon()->isVisible(), c.unlocked);
        EXPECT_EQ(b->lockedIcon()->isVisible(), !c.unlocked);
        EXPECT_EQ(b->starContainer()->isVisible(), c.unlocked);
        EXPECT_TRUE(b->levellabel()->isVisible());
        EXPECT_EQ(StrokeTTFFont::from(b->levellabel())->getString(), std::to_string(c.level));
        EXPECT_EQ(b->starGroup()->child.size(), 3u);
        if (c.unlocked) {
            EXPECT_EQ(b->starGroup()->fullCount(), c.fullStars);
        }
    }
    // A level opened later shows its new state at the next entry.
    DataHelper::setLevelStar(5, 1);
    map->updateLevelButton();
    EXPECT_TRUE(placed(*map, 5)->isUnlocked());
    EXPECT_EQ(map->hightlightlevel, 5);
}

TEST_F(LevelButtonTest, ATapOpensTheStartDialogOfAnUnlockedLevelOnly) {
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    auto locked = placed(*map, 2);
    ASSERT_NE(locked, nullptr);
    tap(centreOf(*locked->button()));
    frames(30);
    EXPECT_FALSE(map->playdialog->isShow());

    auto open = placed(*map, 1);
    ASSERT_NE(open, nullptr);
    tap(centreOf(*open->button()));
    frames(60);
    EXPECT_TRUE(map->playdialog->isShow());
    EXPECT_EQ(map->playdialog->level(), 1);
}

TEST_F(LevelButtonTest, ADragStartedOnAButtonScrollsTheMapAndCancelsTheTap) {
    DataHelper::setLevelStar(2, 0);
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    // Level 2, the newest, is in the lower half: the map starts at its bottom.
    ASSERT_DOUBLE_EQ(map->currentOffset, 0);
    auto b = placed(*map, 1);
    ASSERT_NE(b, nullptr);
    const platform::Vec2 start = centreOf(*b->button());
    auto& touches = platform::Director::getInstance().getTouchDispatcher();
    touches.dispatch(platform::TouchPhase::Began, start);
    // A wobble within 30 x MinScale (15 points) keeps the tap...
    touches.dispatch(platform::TouchPhase::Moved, start + platform::Vec2(0, 3));
    EXPECT_FALSE(b->button()->isCanceled());
    // ...a drag beyond it cancels the press, and the map follows the finger
    // (down here: the view clamps at its bottom end, so drag upwards).
    touches.dispatch(platform::TouchPhase::Moved, start + platform::Vec2(0, -40));
    EXPECT_TRUE(b->button()->isCanceled());
    touches.dispatch(platform::TouchPhase::Ended, start + platform::Vec2(0, -40));
    frames(60);
    EXPECT_FALSE(map->playdialog->isShow());
    EXPECT_GT(map->currentOffset, 0);
}

TEST_F(LevelButtonTest, ASteadyFingerKeepsItsTapAndNoTouchCarriesIntoTheNext) {
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    auto b = placed(*map, 1);
    ASSERT_NE(b, nullptr);
    const platform::Vec2 start = centreOf(*b->button());
    auto& touches = platform::Director::getInstance().getTouchDispatcher();
    // Each touch stays within 30 x MinScale (15 points) of where it came down.
    struct Case {
        const char* what;
        std::vector<double> moves;  // heights above the touch-down point
    };
    const Case cases[] = {
        {"four small moves of a finger resting 4 points up", {4, 4, 4, 4}},
        {"a wobble of 10 points", {10}},
        {"the same wobble again: nothing of the last touch is left", {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touches.dispatch(platform::TouchPhase::Began, start);
        for (double dy : c.moves) {
            touches.dispatch(platform::TouchPhase::Moved, start + platform::Vec2(0, dy));
        }
        EXPECT_FALSE(b->button()->isCanceled());
        touches.dispatch(platform::TouchPhase::Ended, start + platform::Vec2(0, c.moves.back()));
        frames(60);
        EXPECT_TRUE(map->playdialog->isShow());
        map->playdialog->hide();
        frames(1);
    }
}

TEST_F(LevelButtonTest, TheStarGroupFollowsTheStarSetting) {
    // Two stars per level: star i stands at the template "LevelStarFull_<i>".
    GameSetup::resetForTesting(dir.write("setup.json", json({{"LevelCount", 22},
                                                             {"WorldSubMapCount", 8},
                                                             {"MapAnimationCount", 20},
                                                             {"StarOneLevel", 2}})
                                                           .dump()));
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    auto b = placed(*map, 1);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->starGroup()->child.size(), 2u);
    auto place = ObjectCreator::getObjectByName("LevelStarFull_2");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(b->starGroup()->child[1]->sprite()->getPosition().x, place->getPosition().x);
    b->setStar(1);
    EXPECT_EQ(b->starGroup()->fullCount(), 1);
    b->setStar(-1);
    EXPECT_EQ(b->starGroup()->fullCount(), 0);
}

}  // namespace
