/*
 * Declares the title layer with static pointers to its single instance and scene, built through
 * create and getScene.
 */
#pragma once
// The title screen.

#include <memory>

#include "platform/Scene.h"

class StartScene : public platform::Layer {
public:
    using Ptr = std::shared_ptr<StartScene>;

    static Ptr create();
    static platform::Scene::Ptr getScene();
    static void purge();

private:
    static Ptr instance;
    static platform::Scene::Ptr SceneInstance;
};
