#pragma once
// Scene switching, search paths and the app's background/foreground handling.
//
// The scenes themselves live in higher layers; start-up hands Helper the
// functions that make them, so this layer never includes them.

#include <functional>
#include <memory>
#include <string>

#include "platform/Scene.h"
#include "platform/Texture.h"

namespace Helper {

struct SceneProviders {
    std::function<platform::Scene::Ptr()> startScene;
    std::function<platform::Scene::Ptr()> loadingScene;
    // Creates the map scene on first use and returns it.
    std::function<platform::Scene::Ptr()> mapScene;
    // Creates the level scene on first use, loads the level into it and returns it.
    std::function<platform::Scene::Ptr(int level)> gameScene;
};

void setSceneProviders(SceneProviders providers);

// The play scene in front: the map or the level scene (unchanged by the start scene).
platform::Scene::Ptr RunningInstance();

extern double enterTime;
extern platform::PixelFormat defaultPixelFormat;

void enterStartScene();
bool isJustEnter();
void enterLoadingScene();
void enterMapScene();
void enterGameScene(int level);

// Adds root, root+"hd", root+"scene", root+"data", root+"music": each at the head
// in turn (so they end up reversed in front) or each at the tail.
void addSearchPath(const std::string& root, bool fromHead = false);
void removeSearchPath(const std::string& root);

void enterBackground();
void enterForeground();

}  // namespace Helper
