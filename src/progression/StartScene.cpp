/*
 * Keeps one title layer and one scene around it, each built on first request and dropped by purge.
 */
#include "progression/StartScene.h"

#include "engine/UserReport.h"

StartScene::Ptr StartScene::instance;
platform::Scene::Ptr StartScene::SceneInstance;

StartScene::Ptr StartScene::create() {
    if (!instance) {
        // Posted once for each layer built, so create after purge posts it again.
        UserReport::postEvent("GameStarted");
        instance = std::make_shared<StartScene>();
        instance->addChild(platform::LayerColor::create(platform::Color4B{66, 133, 214, 255}), -1);
    }
    return instance;
}

platform::Scene::Ptr StartScene::getScene() {
    if (!SceneInstance) {
        SceneInstance = platform::Scene::create();
        SceneInstance->addChild(create());
    }
    return SceneInstance;
}

void StartScene::purge() {
    instance.reset();
    SceneInstance.reset();
}
