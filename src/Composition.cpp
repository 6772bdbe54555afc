#include "Composition.h"

#include <iostream>

#include "board/BubbleAtlas.h"
#include "board/BubbleConfig.h"
#include "board/BubbleConfigFile.h"
#include "engine/services/Helper.h"
#include "level/GameScene.h"
#include "level/LevelSeams.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/dialogs/DialogSeams.h"
#include "online/ad/AdUtil.h"
#include "online/screens/RankDialog.h"
#include "online/social/Social.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "progression/map/MapPlayDialog.h"
#include "progression/map/MapScene.h"
#include "progression/shop/NoLifeDialog.h"
#include "progression/shop/NotEnoughMoneyDialog.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartScene.h"

namespace Composition {

namespace {

// The scenes are made by the layers above the engine; Helper only switches them.
void installSceneProviders() {
    Helper::SceneProviders providers;
    providers.startScene = [] { return StartScene::getScene(); };
    providers.loadingScene = [] { return LoadingScene::getScene(); };
    providers.mapScene = [] { return MapScene::getScene(); };
    providers.levelScene = [] { return GameScene::getScene(); };
    providers.loadLevel = [](const platform::Scene::Ptr&, int level) {
        return GameScene::create()->loadLevel(level);
    };
    Helper::setSceneProviders(std::move(providers));
}

// The board's data files, read through the search paths on first use.
void installBoardSources() {
    BubbleConfig::setSource(BubbleConfigFile::read);
    BubbleAtlas::setSource(
        [] { return platform::FileUtils::getInstance().getDataFromFile("bubbles.json"); });
}

// The level scene reaches advertising through its seams.
void installLevelSeams() {
    LevelSeams::Hooks hooks;
    hooks.showBannerAD = [](bool show) { AdUtil::showBannerAD(show); };
    hooks.getADHeight = [] { return AdUtil::getADHeight(); };
    hooks.hideMapDialogs = [] {
        for (GameDialog::Ptr d : {GameDialog::Ptr(NoLifeDialog::getInstance()),
                                  GameDialog::Ptr(NotEnoughMoneyDialog::getInstance()),
                                  GameDialog::Ptr(BuyBoosterDialog::getDialog())}) {
            if (d) {
                d->hide();
            }
        }
    };
    LevelSeams::setHooks(std::move(hooks));
    // Booster unlock levels come from the booster catalogue.
    ChartboosterUtil::installEnableLevels();
}

// The level's dialogs reach the map's dialogs, the map and the ranking strip.
void installDialogSeams() {
    DialogSeams::Hooks hooks;
    hooks.showNoLifeDialog = [](platform::Node& parent, std::function<void()> movedIn,
                                std::function<void()> closed) {
        auto d = NoLifeDialog::getInstance();
        if (!d) {
            return false;
        }
        d->setCloseCallback(std::move(closed));
        d->show(&parent, std::move(movedIn));
        return true;
    };
    hooks.hideNoLifeDialog = [] {
        if (auto d = NoLifeDialog::getInstance()) {
            d->node()->setVisible(false);
        }
    };
    hooks.showNoMoneyDialog = [](const std::string& message) {
        auto d = NotEnoughMoneyDialog::getInstance();
        auto front = platform::Director::getInstance().getRunningScene();
        if (!d || !front) {
            return false;
        }
        d->setMessage(message);
        d->show(front.get());
        return true;
    };
    // Made here if need be: the map is entered right after.
    hooks.playNewLevel = [](int level) { MapScene::create()->playNewLevel(level); };
    hooks.showRank = [](const platform::Node::Ptr& dialog, int level) {
        RankDialog::getInstance().show(dialog, level);
    };
    hooks.moveOutRank = [] { RankDialog::getInstance().MoveOut(); };
    DialogSeams::setHooks(std::move(hooks));
    BuyBoosterDialog::installShowHook();
}

// The start screen reaches the social facade and the exit advertisement.
void installStartSceneHooks() {
    StartSceneHooks hooks;
    hooks.isNetworkConnect = [] { return Social::isNetworkConnect(); };
    hooks.isFacebookLogin = [] { return Social::isFacebookLogin(); };
    hooks.registerLoginHandlers = [](StartSceneHooks::Done ok, StartSceneHooks::Failed fail) {
        Social::registerFacebookLoginCallback(std::move(ok), std::move(fail));
    };
    hooks.facebookLogin = [](int timeout) { Social::facebookLogin(timeout); };
    hooks.ensureOpenFacebookSession = [](int t) { Social::ensureOpenFacebookSession(t); };
    hooks.getPlayerFacebookId = [] { return Social::getPlayerFacebookId(); };
    hooks.facebookLogout = [](StartSceneHooks::Done ok, StartSceneHooks::Done fail, int t) {
        Social::facebookLogout(std::move(ok), std::move(fail), t);
    };
    hooks.exitAdShow = [] { return AdUtil::state().exitAdShow; };
    hooks.showExitAd = [] { AdUtil::showExitAd(); };
    StartScene::setHooks(std::move(hooks));
}

void installAdvertisingHooks() {
    Helper::setForegroundAdRequest([] { AdUtil::requestConfiguration(); });
    MapScene::setAdvertisingHooks([] { AdUtil::showBannerAD(false); },
                                  [] { AdUtil::requestConfiguration(); });
    MapPlayDialog::setFullScreenAdHook(
        [](const std::string& scene) { AdUtil::showFullScreenAD(scene); });
}

}  // namespace

void wire() {
    installSceneProviders();
    installLevelSeams();
    installDialogSeams();
    installStartSceneHooks();
    installBoardSources();
    installAdvertisingHooks();
}

}  // namespace Composition
