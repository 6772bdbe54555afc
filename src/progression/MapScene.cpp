#include "progression/MapScene.h"

#include "engine/HelperSound.h"
#include "engine/Resource.h"
#include "engine/UserReport.h"
#include "engine/XLog.h"

MapScene::Ptr MapScene::instance;
platform::Scene::Ptr MapScene::SceneInstance;

namespace {

std::function<void()>& hideBannerHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& requestConfigurationHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void MapScene::setAdvertisingHooks(std::function<void()> hideBanner,
                                   std::function<void()> requestConfiguration) {
    hideBannerHook() = std::move(hideBanner);
    requestConfigurationHook() = std::move(requestConfiguration);
}

MapScene::Ptr MapScene::create() {
    if (!instance) {
        // Once per run, when the map is built.
        UserReport::postEvent("MapEntered");
        instance = std::make_shared<MapScene>();
        instance->addChild(platform::LayerColor::create(platform::Color4B{92, 170, 96, 255}), -1);
    }
    return instance;
}

platform::Scene::Ptr MapScene::getScene() {
    if (!SceneInstance) {
        SceneInstance = platform::Scene::create();
        SceneInstance->addChild(create());
    }
    return SceneInstance;
}

void MapScene::purge() {
    instance.reset();
    SceneInstance.reset();
}

void MapScene::onEnter() {
    platform::Layer::onEnter();
    // Reports cached while offline or refused go out as one batch.
    UserReport::postCache();
    if (hideBannerHook()) {
        hideBannerHook()();
    }
    if (requestConfigurationHook()) {
        requestConfigurationHook()();
    }
    Helper::playBackgroundMusic(Resource::MUSIC_HALL);
    // The level start dialog is not built yet: the stored level is consumed
    // and named in the log.
    if (auto level = std::exchange(newlevel, std::nullopt)) {
        XLog::info("MapScene: the start dialog of level " + std::to_string(*level) + " is next");
    }
}
