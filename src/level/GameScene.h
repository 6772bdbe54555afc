#pragma once
// The level scene: one instance for the life of the process, into which each
// level is loaded.

#include <memory>

#include "platform/Scene.h"

class GameScene : public platform::Layer {
public:
    using Ptr = std::shared_ptr<GameScene>;

    static constexpr int STATE_PAUSE = 1;
    static constexpr int STATE_GAMING = 2;
    static constexpr int STATE_READY = 3;
    static constexpr int STATE_COMPLETE = 4;
    static constexpr int STATE_OVER = 5;
    static constexpr int STATE_SHOPING = 6;

    static Ptr create();
    static platform::Scene::Ptr getScene();
    static Ptr getInstance() { return instance; }
    static void purge();

    void loadLevel(int level);
    int getLevel() const { return level_; }
    int getState() const { return state_; }

private:
    static Ptr instance;
    static platform::Scene::Ptr SceneInstance;
    int level_ = 0;
    int state_ = STATE_READY;
};
