#pragma once
// The level scene as the game builds it: a small headless 270 x 480 window
// (or another one a test asks for) with fixed 1/60 s frames, the built data
// root on the search paths (the shipped layouts, atlases, levels and
// settings), saved data in a temporary directory, the game's own wiring
// (Composition::wire), and level 1 entered as the game enters a level (the
// map, which owns the dialogs the level shows, is built first), its scene
// running in front.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Composition.h"
#include "board/BubbleConfig.h"
#include "engine/actions/ActionOperator.h"
#include "engine/core/EventCenter.h"
#include "engine/layout/LayoutFactory.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/WidgetFactories.h"
#include "engine/services/GameSetup.h"
#include "engine/services/Helper.h"
#include "engine/sprites/XBatchAnimation.h"
#include "engine/store/DataHelper.h"
#include "engine/store/UserDefault.h"
#include "engine/widgets/LineNode.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/GameScene.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/hud/LevelStarBar.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/SpriteFrameCache.h"
#include "progression/map/MapScene.h"
#include "progression/shop/NoLifeDialog.h"
#include "progression/shop/NotEnoughMoneyDialog.h"
#include "support/DesignWindow.h"
#include "support/HeadlessDirector.h"
#include "support/TempDir.h"

namespace scenetest {

class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const platform::Size w = windowSize();
        ASSERT_TRUE(
            support::startHeadlessDirector(static_cast<int>(w.width), static_cast<int>(w.height)));
        support::DesignWindow::set(w.width, w.height);
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        WidgetFactories::registerAll();
        LineNode::registerLayoutKind();
        EventCenter::init();
        Helper::addSearchPath(std::string(HEXPOP_DATA_ROOT) + "/", true);
        UserDefault::resetForTesting(dir.path() + "/");
        GameSetup::resetForTesting(std::string(HEXPOP_DATA_ROOT) + "/setup.json");
        ChartboosterUtil::resetForTesting();
        Composition::wire();
        Helper::cacheResource();

        Helper::enterGameScene(1);
        ASSERT_TRUE(GameScene::exists());
        scene = GameScene::getInstance();
        support::runFrames(1);
        ASSERT_EQ(scene->getLevel(), 1);
    }

    // The window the scene is built for.
    virtual platform::Size windowSize() const { return {270, 480}; }

    void TearDown() override {
        scene.reset();
        GameScene::purge();
        MapScene::purge();
        NoLifeDialog::purge();
        NotEnoughMoneyDialog::purge();
        BuyBoosterDialog::reset();
        LevelStarBar::resetTemplate();
        ChartboosterUtil::resetForTesting();
        Composition::unwire();
        XBatchAnimationLoader::clear();
        BubbleConfig::resetInstance();
        Helper::removeSearchPath(std::string(HEXPOP_DATA_ROOT) + "/");
        ObjectCreator::clear();
        LayoutFactory::resetToDefaults();
        GameSetup::resetForTesting();
        UserDefault::resetForTesting();
        platform::SpriteFrameCache::getInstance().removeSpriteFrames();
        platform::Director::purge();
    }

    // The text of the named label of the layout.
    static std::string text(const std::string& name) {
        const StrokeTTFFont* label = StrokeTTFFont::from(ObjectCreator::getObjectByName(name));
        return label ? label->getString() : std::string("<no label>");
    }

    static void seconds(double s) { support::runFrames(static_cast<int>(std::lround(s * 60))); }

    // Until the go banner has ended and play has begun (at most 5 s).
    void untilPlaying() {
        for (int i = 0; i < 300 && scene->getState() != GameScene::STATE_GAMING; ++i) {
            support::runFrames(1);
        }
        ASSERT_EQ(scene->getState(), GameScene::STATE_GAMING);
    }

    // Brings the scene into `state` by the flows that lead there.
    void enter(int state) {
        untilPlaying();
        switch (state) {
            case GameScene::STATE_PAUSE:
                scene->pause();
                break;
            case GameScene::STATE_COMPLETE:
                scene->levelComplete();
                break;
            case GameScene::STATE_OVER:
                scene->setShootCount(0);
                scene->checkBulletCount();
                break;
            case GameScene::STATE_SHOPING:
                scene->setState(GameScene::STATE_SHOPING);
                break;
            case GameScene::STATE_READY:
                scene->loadLevel(1);
                break;
            default:
                break;
        }
        ASSERT_EQ(scene->getState(), state);
    }

    support::DesignWindow window;
    TempDir dir;
    GameScene::Ptr scene;
};

}  // namespace scenetest
