// The loading scene: the stored work runs once, on the frame after the scene
// shows, with the Android side's touch processing off meanwhile.

#include "progression/StartFixture.h"

namespace starttest {
namespace {

using LoadingSceneTest = StartFixture;

TEST_F(LoadingSceneTest, TheStoredWorkRunsOnceOnTheNextFrame) {
    std::vector<std::string> order;
    LoadingScene::setLoadingCallback([&] { order.push_back("replaced"); });
    LoadingScene::setLoadingCallback([&] {
        order.push_back("work");
        order.push_back(bridge->calls.back());
    });
    Helper::enterLoadingScene();
    EXPECT_TRUE(order.empty());
    frames(1);  // the scene comes to the front
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"work", "setProcessTouchEvent(false)"}));
    EXPECT_FALSE(LoadingScene::hasLoadingCallback());
    EXPECT_EQ(bridge->calls.back(), "setProcessTouchEvent(true)");
    EXPECT_EQ(bridge->count("showLoadingBackground(false)"), 1);

    // A second entry without new work runs nothing.
    Helper::enterStartScene();
    frames(2);
    Helper::enterLoadingScene();
    frames(3);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(LoadingSceneTest, TheLayerIsBuiltOnceWithItsLayoutAndAtlas) {
    auto first = LoadingScene::create();
    EXPECT_EQ(LoadingScene::create(), first);
    EXPECT_EQ(bridge->count("setProcessTouchEvent(false)"), 1);
    EXPECT_EQ(bridge->calls.back(), "setProcessTouchEvent(true)");
    EXPECT_NE(ObjectCreator::getObjectByName("LoadingLabel"), nullptr);
    EXPECT_NE(platform::SpriteFrameCache::getInstance().getSpriteFrameByName("start_bg.png"),
              nullptr);
    // The shared atlases come with it.
    EXPECT_NE(platform::SpriteFrameCache::getInstance().getSpriteFrameByName("btn_music_on.png"),
              nullptr);
}

}  // namespace
}  // namespace starttest
