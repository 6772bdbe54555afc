/*
 * Keeps one loading layer in one retained scene and uses it to run a stored piece of work. A
 * caller stores the work first and then brings the scene to the front; entering it schedules a
 * single shot, which takes the work out and runs it. The layer, the scene, the work and the timer
 * handle are all static, so a new request replaces one that has not run yet.
 */
#include "progression/start/LoadingScene.h"

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/CommonGeometry.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/Helper.h"
#include "platform/Director.h"
#include "platform/SpriteFrameCache.h"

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
    if (instance) {
        return instance;
    }
    // Touches are off while the atlases and the layout load, and come back on just before the new
    // layer is returned.
    Common::setProcessTouchEvent(false);
    auto layer = std::make_shared<LoadingScene>();
    // A calm backdrop stays underneath should the layout be missing.
    layer->addChild(platform::LayerColor::create(platform::Color4B{38, 28, 74, 255}), -1);
    Helper::cacheResource();
    auto& textures = platform::Director::getInstance().getTextureCache();
    // The format is a setting of the whole texture cache, so it is changed for the loading atlas
    // alone and put back right after.
    textures.setDefaultPixelFormat(platform::PixelFormat::RGBA8888);
    platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kAtlas);
    textures.setDefaultPixelFormat(Helper::defaultPixelFormat);
    // Centred across, standing on the bottom edge.
    if (auto content = UiLayoutParser::parse(kLayoutFile)) {
        content->setAnchorPoint(platform::Vec2(0.5, 0.5));
        content->ignoreAnchorPointForPosition(false);
        layer->addChild(content);
        Common::alignCenterXWithNode(*content, *layer);
        Common::alignBottomWithNode(*content, *layer, 0);
    } else {
        xlog("LoadingScene: " + std::string(kLayoutFile) + " did not parse; a bare backdrop");
    }
    instance = layer;
    Common::setProcessTouchEvent(true);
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
    Common::setProcessTouchEvent(false);
    auto& scheduler = platform::Director::getInstance().getScheduler();
    if (scriptScheduleEntry != 0) {
        scheduler.unschedule(scriptScheduleEntry);
        // Zero means that no shot is pending; onEnter and purge rely on it when they decide
        // whether to unschedule.
        scriptScheduleEntry = 0;
    }
    // Taken before it runs, so work that faults is not run again at the next entry.
    auto work = std::move(callback);
    // A moved-from std::function may hold anything, so it is emptied by hand. This comes before
    // the call, so that work which stores a follow-up callback does not have it wiped afterwards.
    callback = nullptr;
    if (work) {
        work();
    }
    Common::setProcessTouchEvent(true);
}

void LoadingScene::purge() {
    // The scheduler is reached only through an initialised director; without one the handle is
    // just forgotten.
    if (scriptScheduleEntry != 0 && platform::Director::getInstance().isInitialised()) {
        platform::Director::getInstance().getScheduler().unschedule(scriptScheduleEntry);
    }
    scriptScheduleEntry = 0;
    callback = nullptr;
    instance.reset();
    SceneInstance.reset();
}

void LoadingScene::onEnter() {
    LayerExtend::onEnter();
    Common::showLoadingBackground(false);
    auto& scheduler = platform::Director::getInstance().getScheduler();
    // Entering again before the shot has fired cancels the earlier one, so the work is not started
    // by two timers.
    if (scriptScheduleEntry != 0) {
        scheduler.unschedule(scriptScheduleEntry);
    }
    // The smallest interval fires on the next frame, after this scene is shown.
    scriptScheduleEntry = scheduler.scheduleOnce([](double) { executeCallback(); }, 0.00001);
}
