#include "level/LevelInFront.h"

#include "engine/services/Helper.h"

GameScene::Ptr levelInFront() {
    if (!GameScene::exists()) {
        return nullptr;
    }
    // The level layer stays in its scene for the whole run, so having a
    // parent says nothing; the scene in front decides.
    auto scene = GameScene::getInstance();
    auto front = Helper::RunningInstance();
    return front && front.get() == scene->getParent() ? scene : nullptr;
}
