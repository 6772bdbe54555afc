#include "progression/LoadingScene.h"

#include "platform/Director.h"

std::function<void()> LoadingScene::callback;
platform::ScheduleHandle LoadingScene::scriptScheduleEntry = 0;
LoadingScene::Ptr LoadingScene::instance;
platform::Scene::Ptr LoadingScene::SceneInstance;

void LoadingScene::setLoadingCallback(std::function<void()> cb) {
    callback = std::move(cb);
}

bool LoadingScene::hasLoadingCallback() {
    return static_cast<bool>(callback);
}

LoadingScene::Ptr LoadingScene::create() {
    if (!instance) {
        instance = std::make_shared<LoadingScene>();
        // A calm backdrop until the loading picture and its layout arrive.
        auto backdrop = platform::LayerColor::create(platform::Color4B{38, 28, 74, 255});
        instance->addChild(backdrop, -1);
    }
    return instance;
}

platform::Scene::Ptr LoadingScene::getScene() {
    if (!SceneInstance) {
        SceneInstance = platform::Scene::create();
        SceneInstance->addChild(create());
    }
    return SceneInstance;
}

void LoadingScene::executeCallback() {
    auto& scheduler = platform::Director::getInstance().getScheduler();
    if (scriptScheduleEntry != 0) {
        scheduler.unschedule(scriptScheduleEntry);
        scriptScheduleEntry = 0;
    }
    // Taken before it runs, so work that faults is not run again at the next entry.
    auto work = std::move(callback);
    callback = nullptr;
    if (work) {
        work();
    }
}

void LoadingScene::purge() {
    if (scriptScheduleEntry != 0 && platform::Director::getInstance().isInitialised()) {
        platform::Director::getInstance().getScheduler().unschedule(scriptScheduleEntry);
    }
    scriptScheduleEntry = 0;
    callback = nullptr;
    instance.reset();
    SceneInstance.reset();
}

void LoadingScene::onEnter() {
    platform::Layer::onEnter();
    auto& scheduler = platform::Director::getInstance().getScheduler();
    if (scriptScheduleEntry != 0) {
        scheduler.unschedule(scriptScheduleEntry);
    }
    // The smallest interval fires on the next frame, after this scene is shown.
    scriptScheduleEntry = scheduler.scheduleOnce([](double) { executeCallback(); }, 0.00001);
}
