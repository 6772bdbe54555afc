// The level start dialog: its title and stars, its buttons idle during the
// move-in, the boosters it offers, and Play, which leaves the lives alone
// and enters the level through the loading scene.

#include "progression/MapSceneFixture.h"

#include "engine/widgets/StrokeTTFFont.h"
#include "support/BoosterCatalogue.h"

namespace {

using maptest::MapSceneFixture;

class StartDialogTest : public MapSceneFixture {
protected:
    static bool enabled(const platform::Node::Ptr& node) {
        auto b = std::dynamic_pointer_cast<Button>(node);
        return b && b->isEnable();
    }
};

TEST_F(StartDialogTest, TheTitleAndTheSavedStarsOfTheLevel) {
    DataHelper::setLevelStar(12, 2);
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    map->showPlayDialog(12);
    frames(60);
    auto* title = StrokeTTFFont::from(ObjectCreator::getObjectByName("MapPlayDialogTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Level 12");
    auto stars = map->playdialog->levelstar();
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->starCount(), 3u);
    EXPECT_TRUE(stars->filledStar(2)->isVisible());
    EXPECT_FALSE(stars->filledStar(3)->isVisible());
    EXPECT_TRUE(ObjectCreator::getObjectByName("MapBlackLayer")->isVisible());
}

TEST_F(StartDialogTest, ItsButtonsIgnoreTapsDuringEveryMoveIn) {
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    auto d = map->playdialog;
    ASSERT_NE(d, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        map->showPlayDialog(1);
        EXPECT_FALSE(enabled(d->playButton()));
        EXPECT_FALSE(enabled(d->closebutton()));
        frames(90);
        EXPECT_TRUE(enabled(d->playButton()));
        EXPECT_TRUE(enabled(d->closebutton()));
        d->close();
        frames(90);
        EXPECT_FALSE(d->isShow());
        EXPECT_FALSE(ObjectCreator::getObjectByName("MapBlackLayer")->isVisible());
    }
}

TEST_F(StartDialogTest, WithoutALifeTheNoLivesDialogOpensInstead) {
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    DataHelper::setLifeCount(0);
    map->showPlayDialog(1);
    frames(60);
    EXPECT_FALSE(map->playdialog->isShow());
    ASSERT_NE(map->nolifedialog, nullptr);
    EXPECT_TRUE(map->nolifedialog->isShow());
}

TEST_F(StartDialogTest, PlayEntersTheLevelThroughTheLoadingSceneAndCostsNoLife) {
    DataHelper::setLifeCount(3);
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    map->showPlayDialog(1);
    frames(90);
    tap(centreOf(*map->playdialog->playButton()));
    EXPECT_FALSE(map->playdialog->isShow());
    EXPECT_FALSE(ObjectCreator::getObjectByName("MapBlackLayer")->isVisible());
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), LoadingScene::getScene());
    frames(5);
    ASSERT_TRUE(GameScene::exists());
    EXPECT_EQ(GameScene::getInstance()->getLevel(), 1);
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), GameScene::getScene());
    EXPECT_EQ(DataHelper::getLifeCount(), 3);
}

TEST_F(StartDialogTest, BoostersOpenByLevelAndAreSelectedOnlyWithStock) {
    support::useCatalogueUnlockedAt(
        dir, [](const std::string& name) { return name == "AuxiliaryLine" ? 10 : 1; });
    DataHelper::setChartboosterSelect("ChangeColor", true);
    DataHelper::setChartboosterSelect("MoreBubble", true);
    DataHelper::setChartboosterCount("MoreBubble", 0);
    DataHelper::setChartboosterSelect("AuxiliaryLine", true);
    auto map = enterMap();
    ASSERT_NE(map, nullptr);
    auto d = map->playdialog;
    d->setPlayLevel(3);
    // The row as the catalogue's "dialogbooster" list lays it out.
    auto container = ObjectCreator::getObjectByName("ChooseBoosters");
    const char* names[] = {"ChangeColor", "MoreBubble", "AuxiliaryLine"};
    for (int i = 0; i < 3; ++i) {
        d->initOneChartbooster(names[i], "MapPlayDialogBoosterHolder" + std::to_string(i + 1),
                               container);
    }
    const auto& boosters = d->booster();
    ASSERT_EQ(boosters.size(), 3u);
    EXPECT_TRUE(boosters.at("ChangeColor")->isSelected());
    // Selected in the saved data but none left: not taken in, and cleared.
    EXPECT_FALSE(boosters.at("MoreBubble")->isSelected());
    EXPECT_FALSE(DataHelper::isChartboosterSelected("MoreBubble"));
    // Opens at level 10: locked for level 3.
    EXPECT_FALSE(boosters.at("AuxiliaryLine")->isSelected());
    EXPECT_FALSE(boosters.at("AuxiliaryLine")->button()->isEnable());
    // The enabled ones are idle during the move-in with Play and Close.
    d->disableButtonInDialog();
    EXPECT_FALSE(boosters.at("ChangeColor")->button()->isEnable());
    EXPECT_FALSE(enabled(d->playButton()));
    d->resumeButton();
    EXPECT_TRUE(boosters.at("ChangeColor")->button()->isEnable());
    EXPECT_TRUE(boosters.at("MoreBubble")->button()->isEnable());
    EXPECT_FALSE(boosters.at("AuxiliaryLine")->button()->isEnable());
    EXPECT_TRUE(enabled(d->playButton()));
}

}  // namespace
