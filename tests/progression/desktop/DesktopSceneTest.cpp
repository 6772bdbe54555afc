// The desktop host scene: made once around the world map, swapping the
// hosted screen in place and leaving the back key alone.

#include "progression/desktop/DesktopScene.h"

#include "engine/core/Const.h"
#include "platform/Actions.h"
#include "progression/MapSceneFixture.h"

namespace {

// The host is static state that outlives a test, and it holds the map as its child. It is
// therefore purged first, before the base fixture takes down the rest.
class DesktopSceneTest : public maptest::MapSceneFixture {
protected:
    void TearDown() override {
        DesktopScene::purge();
        MapSceneFixture::TearDown();
    }
};

TEST_F(DesktopSceneTest, CreateMakesOneHostAroundTheMap) {
    auto scene = DesktopScene::create();
    ASSERT_NE(scene, nullptr);
    // A second call must hand back the same scene, not a second host around the one map.
    EXPECT_EQ(DesktopScene::create(), scene);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    ASSERT_NE(DesktopScene::instance, nullptr);
    EXPECT_EQ(scene->getChildren().front(), DesktopScene::instance);

    const auto& host = *DesktopScene::instance;
    EXPECT_EQ(host.getColor(), (platform::Color3B{10, 10, 10}));
    EXPECT_EQ(host.getOpacity(), Const::BACKGROUND_COLOR.a);
    ASSERT_EQ(host.getChildrenCount(), 1u);
    EXPECT_EQ(host.getChildren().front(), MapScene::getInstance());
    EXPECT_EQ(DesktopScene::current(), MapScene::getInstance());
    // Centred: the map is as large as the host, so it sits at its origin.
    EXPECT_EQ(MapScene::getInstance()->getPosition(), platform::Vec2(0, 0));

    // Being a child is not enough to run: the map starts only once the scene around it is run by
    // the director.
    platform::Director::getInstance().runWithScene(scene);
    frames(2);
    EXPECT_TRUE(MapScene::getInstance()->isRunning());
}

TEST_F(DesktopSceneTest, ReplacingKeepsThePlaceAndTheReplacedScreenAlive) {
    auto scene = DesktopScene::create();
    platform::Director::getInstance().runWithScene(scene);
    frames(1);
    auto map = MapScene::getInstance();
    // A place away from the origin, so that a position handed on can be told from a default one.
    map->setPosition(12, 34);
    // Long enough to be unfinished after the few frames of this test, so a count of 0 later would
    // mean it was dropped.
    auto tick = map->runAction(platform::DelayTime::create(100));
    ASSERT_NE(tick, nullptr);

    auto level = platform::Layer::create();
    DesktopScene::replaceScene(DesktopScene::instance, level);
    EXPECT_EQ(DesktopScene::current(), level);
    EXPECT_EQ(level->getParent(), DesktopScene::instance.get());
    EXPECT_EQ(level->getPosition(), platform::Vec2(12, 34));
    EXPECT_EQ(DesktopScene::instance->getChildrenCount(), 1u);
    // The map left without cleanup: its action waits for its return.
    EXPECT_EQ(map->getParent(), nullptr);
    EXPECT_FALSE(map->isRunning());
    EXPECT_EQ(map->getNumberOfRunningActions(), 1u);

    // The way back takes its place from the level, which got it from the map: 12, 34 comes through
    // both swaps. The count of 1 shows the old action was kept and not started twice. The local
    // pointers keep each screen alive while it has no parent.
    DesktopScene::replaceScene(DesktopScene::instance, map);
    frames(1);
    EXPECT_EQ(DesktopScene::current(), map);
    EXPECT_TRUE(map->isRunning());
    EXPECT_EQ(map->getPosition(), platform::Vec2(12, 34));
    EXPECT_EQ(map->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(level->getParent(), nullptr);
}

TEST_F(DesktopSceneTest, TheBackKeyChangesNothing) {
    auto scene = DesktopScene::create();
    platform::Director::getInstance().runWithScene(scene);
    frames(1);
    DesktopScene::backPressed(DesktopScene::instance);
    // A frame passes before the checks, so a change of scene put off until the next frame would
    // show as well.
    frames(1);
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), scene);
    EXPECT_EQ(DesktopScene::current(), MapScene::getInstance());
    EXPECT_EQ(DesktopScene::instance->getChildrenCount(), 1u);
}

}  // namespace
