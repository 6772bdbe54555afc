// The skill bullet in play on the scene as the game builds it: a tap on the
// full skill bar loads it, and the swap and the booster refunds around it
// give back what it took and keep the colours in their order.

#include "GameSceneFixture.h"

#include "engine/widgets/Button.h"
#include "level/boosters/ToolBar.h"
#include "level/hud/SkillBar.h"

namespace scenetest {
namespace {

class SkillBulletTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The skill bar works from level 3 on.
        ASSERT_TRUE(scene->loadLevel(3));
        untilPlaying();
        for (int i = 0; i < 300 && !scene->bubbles()->isLoadComplete(); ++i) {
            support::runFrames(1);
        }
    }

    void fillSkillBar() {
        const auto& bar = scene->skillbar();
        bar->updateColorAndCount(SkillBar::FULL_SKILLCOUNT() - bar->getCurrentCount(),
                                 std::nullopt);
        bar->changePercent();
        ASSERT_TRUE(bar->isFull());
    }

    // A tap on the named button, as the mouse gives it.
    static void tap(const std::string& name) {
        auto button = ObjectCreator::getObjectByName(name);
        ASSERT_TRUE(button) << name;
        const platform::Vec2 at = button->getParent()->convertToWorldSpace(button->getPosition());
        auto& director = platform::Director::getInstance();
        director.injectTouch(platform::TouchPhase::Began, at.x, at.y);
        director.injectTouch(platform::TouchPhase::Ended, at.x, at.y);
        support::runFrames(1);
    }

    BulletQueue& queue() { return scene->bulletQueue(); }
};

TEST_F(SkillBulletTest, TheFullBarLoadsTheSkillBulletAndASwapGivesItBack) {
    const std::string loaded = queue().loaded(), next = queue().next();
    fillSkillBar();
    tap("Skillbutton");
    EXPECT_EQ(queue().loaded(), SkillBar::kSkillBullet);
    EXPECT_EQ(queue().next(), loaded);
    EXPECT_FALSE(scene->skillbar()->isFull());

    tap(SwitchButton::kElementName);
    EXPECT_EQ(queue().loaded(), loaded);
    EXPECT_EQ(queue().next(), next);
    EXPECT_TRUE(scene->skillbar()->isFull());
}

TEST_F(SkillBulletTest, TheSkillBulletTakesABoostersPlaceAndRefundsIt) {
    const std::string loaded = queue().loaded(), next = queue().next();
    const char* rainbow = ToolBar::BOOSTER_NAME_CHANGE_COLOR;
    auto booster = ToolBar::getBooster(rainbow);
    ASSERT_TRUE(booster);
    ToolBar::changeBoosterCount(rainbow, 1 - DataHelper::getChartboosterCount(rainbow));
    booster->useChangeColor();
    ASSERT_EQ(queue().loaded(), "9.png");
    EXPECT_EQ(DataHelper::getChartboosterCount(rainbow), 0);

    // The skill bullet replaces the rainbow, which goes back to stock.
    fillSkillBar();
    tap("Skillbutton");
    EXPECT_EQ(queue().loaded(), SkillBar::kSkillBullet);
    EXPECT_EQ(queue().next(), loaded);
    EXPECT_EQ(DataHelper::getChartboosterCount(rainbow), 1);

    // Swapped away: the bar is full again and the colours are as they were.
    tap(SwitchButton::kElementName);
    EXPECT_EQ(queue().loaded(), loaded);
    EXPECT_EQ(queue().next(), next);
    EXPECT_TRUE(scene->skillbar()->isFull());
    EXPECT_EQ(DataHelper::getChartboosterCount(rainbow), 1);
}

}  // namespace
}  // namespace scenetest
