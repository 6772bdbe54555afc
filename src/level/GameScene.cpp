#include "level/GameScene.h"

#include <iostream>

#include "engine/HelperSound.h"
#include "engine/Resource.h"

GameScene::Ptr GameScene::instance;
platform::Scene::Ptr GameScene::SceneInstance;

GameScene::Ptr GameScene::create() {
    if (!instance) {
        instance = std::make_shared<GameScene>();
        instance->addChild(platform::LayerColor::create(platform::Color4B{220, 220, 220, 255}), -1);
    }
    return instance;
}

platform::Scene::Ptr GameScene::getScene() {
    if (!SceneInstance) {
        SceneInstance = platform::Scene::create();
        SceneInstance->addChild(create());
    }
    return SceneInstance;
}

void GameScene::purge() {
    instance.reset();
    SceneInstance.reset();
}

void GameScene::loadLevel(int level) {
    level_ = level;
    state_ = STATE_READY;
    std::cout << "GameScene: level " << level << std::endl;
    Helper::playBackgroundMusic(Resource::MUSIC_GAME);
}
