/*
 * Shows map and level screens inside a single lasting scene, by moving their layers into one host
 * layer. A request enters at host, which finds the screen that belongs to the given play scene,
 * makes the host scene if needed, swaps the screen in and then has the director show the host. The
 * host scene, its layer and the current screen are static members, and they must change together:
 * the current screen is expected to be a child of the host layer.
 */
#include "progression/desktop/DesktopScene.h"

#include "engine/core/Common.h"
#include "engine/core/CommonGeometry.h"
#include "engine/core/Const.h"
#include "level/GameScene.h"
#include "platform/Director.h"
#include "progression/map/MapScene.h"

platform::LayerColor::Ptr DesktopScene::instance;
platform::Scene::Ptr DesktopScene::SceneInstance;
platform::Node::Ptr DesktopScene::current_;

namespace {

// A screen may still sit in the scene that was made for it; it moves here
// with its actions and timers kept.
void takeOutOfParent(const platform::Node::Ptr& node) {
    if (node->getParent() != nullptr) {
        node->removeFromParentAndCleanup(false);
    }
}

// The map or level layer of a play scene. Once hosted, the layer is no
// longer a child of its scene, so the scene is told by its identity.
platform::Node::Ptr screenOf(const platform::Scene::Ptr& playScene) {
    if (MapScene::getInstance() && playScene == MapScene::getScene()) {
        return MapScene::getInstance();
    }
    if (GameScene::exists() && playScene == GameScene::getScene()) {
        return GameScene::getInstance();
    }
    return nullptr;
}

}  // namespace

const platform::LayerColor::Ptr& DesktopScene::hostLayer() {
    if (!instance) {
        instance = platform::LayerColor::create(Const::BACKGROUND_COLOR);
        platform::Node::Ptr map = MapScene::create();
        // The layer is taken out of any parent first, since a node can have one parent at a time.
        takeOutOfParent(map);
        current_ = map;
        instance->addChild(map);
        Common::alignCenterWithNode(*map, *instance);
    }
    return instance;
}

platform::Scene::Ptr DesktopScene::create() {
    if (!SceneInstance) {
        SceneInstance = platform::Scene::create();
        SceneInstance->addChild(hostLayer());
    }
    return SceneInstance;
}

void DesktopScene::replaceScene(const platform::Node::Ptr& layer,
                                const platform::Node::Ptr& scene) {
    if (!layer || !scene) {
        return;
    }
    platform::Vec2 position = scene->getPosition();
    // The old screen's position is read before the swap, so the centring done for the first map
    // passes on to each screen that follows. With no current screen, the new one keeps its own
    // position.
    if (current_) {
        position = current_->getPosition();
        if (current_->getParent() == layer.get()) {
            layer->removeChild(current_, false);
        }
    }
    takeOutOfParent(scene);
    scene->setPosition(position);
    current_ = scene;
    layer->addChild(scene);
}

void DesktopScene::backPressed(const platform::Node::Ptr&) {}

platform::Node::Ptr DesktopScene::current() {
    return current_;
}

void DesktopScene::host(const platform::Scene::Ptr& playScene) {
    const platform::Node::Ptr screen = screenOf(playScene);
    if (!screen) {
        xlog("DesktopScene: a play scene without a map or level screen to host");
        return;
    }
    auto hostScene = create();
    // A screen already in place is left alone. The parent is checked too, because a screen can
    // still be recorded as current after it was moved out of the host layer.
    if (screen != current_ || screen->getParent() != instance.get()) {
        replaceScene(instance, screen);
    }
    auto& director = platform::Director::getInstance();
    if (director.getRunningScene() != hostScene) {
        // Replacing needs a scene that is already running; at startup there is none, so the host
        // is run as the first.
        if (director.getRunningScene()) {
            director.replaceScene(hostScene);
        } else {
            director.runWithScene(hostScene);
        }
    }
}

void DesktopScene::purge() {
    // The screen is detached without cleanup before the layer is dropped, so its actions and
    // timers are kept for whoever else holds it.
    if (current_ && current_->getParent() == instance.get()) {
        current_->removeFromParentAndCleanup(false);
    }
    current_.reset();
    instance.reset();
    SceneInstance.reset();
}
