/*
 * Switches between scenes that start-up supplies as functions, and adds or removes a fixed group
 * of search directories. setSceneProviders has to run before the enter functions, since an empty
 * provider shows nothing. Entering the map or a level also records that scene, which
 * RunningInstance then returns.
 */
#include "engine/Helper.h"

#include <array>
#include <iostream>

#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"

namespace Helper {

double enterTime = 0;
platform::PixelFormat defaultPixelFormat = platform::PixelFormat::RGBA4444;

namespace {

SceneProviders& providers() {
    static SceneProviders p;
    return p;
}

// Held weakly so that the record does not keep a scene alive; RunningInstance returns null before
// one was entered and once the scene is gone.
std::weak_ptr<platform::Scene>& runningInstance() {
    static std::weak_ptr<platform::Scene> scene;
    return scene;
}

void show(const platform::Scene::Ptr& scene, const char* which) {
    if (!scene) {
        std::cout << "Helper: no " << which << " scene to enter" << std::endl;
        return;
    }
    auto& director = platform::Director::getInstance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
}

const std::array<const char*, 5> kSubDirectories = {"", "hd", "scene", "data", "music"};

}  // namespace

void setSceneProviders(SceneProviders p) {
    providers() = std::move(p);
}

platform::Scene::Ptr RunningInstance() {
    return runningInstance().lock();
}

void enterStartScene() {
    enterTime = platform::wallSeconds() * 1000.0;
    if (providers().startScene) {
        show(providers().startScene(), "start");
    }
}

bool isJustEnter() {
    return platform::wallSeconds() * 1000.0 < enterTime;
}

void enterLoadingScene() {
    if (providers().loadingScene) {
        show(providers().loadingScene(), "loading");
    }
}

void enterMapScene() {
    if (!providers().mapScene) {
        std::cout << "Helper: the map scene is not available" << std::endl;
        return;
    }
    auto scene = providers().mapScene();
    // Recorded before the switch, so code that runs during it already gets the new scene from
    // RunningInstance.
    runningInstance() = scene;
    show(scene, "map");
}

void enterGameScene(int level) {
    if (!providers().gameScene) {
        std::cout << "Helper: the level scene is not available" << std::endl;
        return;
    }
    auto scene = providers().gameScene(level);
    runningInstance() = scene;
    show(scene, "level");
}

// The names are appended without a separator, so root has to end with one: "res/" gives "res/hd",
// while "res" would give "reshd".
void addSearchPath(const std::string& root, bool fromHead) {
    auto& files = platform::FileUtils::getInstance();
    for (const char* sub : kSubDirectories) {
        files.addSearchPath(root + sub, fromHead);
    }
}

// Needs the same root text that addSearchPath was given, since the paths are built again from it.
void removeSearchPath(const std::string& root) {
    auto& files = platform::FileUtils::getInstance();
    for (const char* sub : kSubDirectories) {
        files.removeSearchPath(root + sub);
    }
}

void enterBackground() {
    // Flushing the saved data and pausing sound join here as those modules arrive.
    std::cout << "Helper: entering the background" << std::endl;
}

void enterForeground() {
    std::cout << "Helper: back in the foreground" << std::endl;
}

}  // namespace Helper
