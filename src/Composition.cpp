#include "Composition.h"

#include <iostream>
#include <string>
#include <utility>

#include "board/BubbleAtlas.h"
#include "board/BubbleConfig.h"
#include "engine/services/Helper.h"
#include "level/GameScene.h"
#include "level/LevelSeams.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/dialogs/DialogSeams.h"
#include "online/ad/AdUtil.h"
#include "online/ad/PageAdUtil.h"
#include "online/ad/VideoAdUtil.h"
#include "online/iap/Iap.h"
#include "online/screens/MailDialog.h"
#include "online/screens/RankDialog.h"
#include "online/screens/SendLifeDialog.h"
#include "online/screens/SocialIcon.h"
#include "online/screens/SocialIconGroup.h"
#include "online/social/Social.h"
#include "online/socialglue/SocialHelper.h"
#include "online/socialglue/UpdateMaskScore.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/bridge/BridgeCallbacks.h"
#include "progression/desktop/DesktopScene.h"
#include "progression/map/MapPlayDialog.h"
#include "progression/map/MapScene.h"
#include "progression/shop/NoLifeDialog.h"
#include "progression/shop/NotEnoughMoneyDialog.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartScene.h"
#include "progression/start/StartSceneHooksStore.h"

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
        GameScene::create()->loadLevel(level);
    };
    Helper::setSceneProviders(std::move(providers));
}

// The board's data files, read through the search paths on first use.
void installBoardSources() {
    BubbleConfig::setSource([]() -> std::optional<nlohmann::json> {
        auto text = platform::FileUtils::getInstance().getDataFromFile("bubbleconfig.json");
        if (!text) {
            return std::nullopt;
        }
        nlohmann::json content = nlohmann::json::parse(*text, nullptr, false);
        if (content.is_discarded()) {
            std::cout << "Startup: bubbleconfig.json is not JSON" << std::endl;
            return std::nullopt;
        }
        return content;
    });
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
        // The screen shows its own text; the reason only travels as a number.
        SocialHelper::registerLoginHandlers(std::move(ok), [fail](const nlohmann::json& reason) {
            if (fail) {
                fail(reason.is_number_integer() ? reason.get<int>() : 0);
            }
        });
    };
    hooks.facebookLogin = [](int timeout) { Social::facebookLogin(timeout); };
    hooks.ensureOpenFacebookSession = [](int t) { Social::ensureOpenFacebookSession(t); };
    hooks.getPlayerFacebookId = [] { return Social::getPlayerFacebookId().value_or(""); };
    hooks.facebookLogout = [](StartSceneHooks::Done ok, StartSceneHooks::Done fail, int t) {
        Social::facebookLogout(std::move(ok), std::move(fail), t);
    };
    hooks.forgetSocialData = [](const std::string& id) { SocialHelper::forgetOnLogout(id); };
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

// What the Android side calls back by name for purchases and advertising:
// each takes one text, or nothing; a call without its text is logged and dropped.
void installPurchaseAndAdCallbacks() {
    using TextHandler = void (*)(const std::string&);
    const std::pair<const char*, TextHandler> withText[] = {
        {"androidPurchaseSuccess", Iap::androidPurchaseSuccess},
        {"androidPurchaseFail", Iap::androidPurchaseFail},
        {"androidConsumeSuccess", Iap::androidConsumeSuccess},
        {"androidQueryInventorySuccess", Iap::androidQueryInventorySuccess},
        {"getGoogleAdIdCallback", PageAdUtil::getGoogleAdIdCallback},
    };
    for (const auto& [name, handler] : withText) {
        platform::registerBridgeCallback(
            name, [name = std::string(name), handler](const platform::BridgeArgs& args) {
                if (args.empty() || !args[0].is_string()) {
                    std::cout << "Composition: " << name << " came without its text" << std::endl;
                    return;
                }
                handler(args[0].get<std::string>());
            });
    }
    platform::registerBridgeCallback("androidPlayVideoAdSuccess", [](const platform::BridgeArgs&) {
        VideoAdUtil::androidPlayVideoAdSuccess();
    });
    platform::registerBridgeCallback("androidPlayVideoAdFailed", [](const platform::BridgeArgs&) {
        VideoAdUtil::androidPlayVideoAdFailed();
    });
}

// An editor build hosts the map and level screens in the desktop host scene.
void installEditorHost() {
    Helper::setEditorHost([](const platform::Scene::Ptr& scene) { DesktopScene::host(scene); });
}

// A call of `method` on the map, when the map exists.
std::function<void()> onMap(void (MapScene::*method)()) {
    return [method] {
        if (auto map = MapScene::getInstance()) {
            ((*map).*method)();
        }
    };
}

// The social glue reaches the map, the start screen and the ranking strip;
// the map and the level reach the social side back.
void installSocialSeams() {
    SocialScreenHooks screens;
    screens.updateFriendsOnMap = onMap(&MapScene::updateFriendsMaxLevelInfo);
    screens.highlightOnMap = onMap(&MapScene::hightLightButton);
    screens.setMapMailCount = onMap(&MapScene::setMailCount);
    screens.resetStartNodes = [] {
        if (auto start = StartScene::getInstance()) {
            start->resetScoialNode();
        }
    };
    screens.isRankShown = [] { return RankDialog::find() && RankDialog::find()->isShown(); };
    SocialHelper::setScreenHooks(std::move(screens));

    MapSocialHooks map;
    map.isFacebookLogin = [] { return Social::isFacebookLogin(); };
    map.isNetworkConnect = [] { return Social::isNetworkConnect(); };
    map.resetScoialNode = [] { SocialHelper::resetScoialNode(); };
    map.getMailIfo = [] { SocialHelper::getMailIfo(); };
    map.playerSocialId = [] { return Social::getPlayerFacebookId(); };
    map.socialIconTexture = [](const std::string& sid) {
        return SocialHelper::GetSocialIconTexture(sid);
    };
    MapScene::setSocialHooks(std::move(map));
    MapScene::setMailListSource([] { return SocialHelper::mailListSize(); });

    LevelSeams::Hooks level = LevelSeams::hooks();
    level.getPlayerFacebookId = [] { return Social::getPlayerFacebookId(); };
    level.makeUpdateScoreSting = [](int n, const std::string& id) {
        return SocialHelper::makeUpdateScoreSting(n, id);
    };
    level.putUpdateScore = [] { UpdateMaskScore::putUpdateScore(); };
    level.resetScoialNode = [] { SocialHelper::resetScoialNode(); };
    LevelSeams::setHooks(std::move(level));
}

// A call of `method` on the ranking strip, once it was made.
std::function<void()> onRankStrip(void (RankDialog::*method)()) {
    return [method] {
        if (RankDialog* strip = RankDialog::find()) {
            (strip->*method)();
        }
    };
}

// The success step of a life request, on the map's dialog of type `D`.
template <class D>
std::function<void()> onMapListDialog(MapListDialog::Ptr MapScene::*dialog) {
    return [dialog] {
        auto map = MapScene::getInstance();
        if (auto d = map ? std::dynamic_pointer_cast<D>((*map).*dialog) : nullptr) {
            d->sendLifeSuccessCallBack();
        }
    };
}

// The map and the social glue reach the online screens: the mail and
// send-life dialogs, the ranking strip and the friends' pictures.
void installOnlineScreens() {
    MapScreenHooks map;
    map.createMailDialog = [] { return MapListDialog::Ptr(MailDialog::create()); };
    map.createSendLifeDialog = [] { return MapListDialog::Ptr(SendLifeDialog::create()); };
    map.createRankStrip = [] { RankDialog::create(); };
    map.createFriendsPictures = []() -> std::shared_ptr<FriendsPictures> {
        return SocialIconGroup::createForLevelButton();
    };
    map.createPlayerPicture = []() -> std::shared_ptr<PersonPicture> {
        return SocialIcon::createForLevelButton();
    };
    map.friendsAtLevel = [](int level) { return SocialHelper::GetFriendsByLevel(level); };
    MapScene::setScreenHooks(std::move(map));

    SocialScreenHooks screens = SocialHelper::screenHooks();
    screens.updateRankInfo = onRankStrip(&RankDialog::UpdateRankInfo);
    screens.requestRankInfo = onRankStrip(&RankDialog::requestRankInfo);
    screens.clearRankLists = onRankStrip(&RankDialog::clearRankLists);
    screens.mailDialogRequestSucceeded = onMapListDialog<MailDialog>(&MapScene::mailDialog);
    screens.sendLifeRowRequestSucceeded =
        onMapListDialog<SendLifeDialog>(&MapScene::sendLifeDialog);
    SocialHelper::setScreenHooks(std::move(screens));
}

}  // namespace

std::vector<std::string> unsetSocialSeams() {
    std::vector<std::string> unset;
    auto check = [&unset](bool set, const char* name) {
        if (!set) {
            unset.emplace_back(name);
        }
    };
    const SocialScreenHooks& screens = SocialHelper::screenHooks();
    check(bool(screens.updateFriendsOnMap), "SocialScreenHooks.updateFriendsOnMap");
    check(bool(screens.highlightOnMap), "SocialScreenHooks.highlightOnMap");
    check(bool(screens.setMapMailCount), "SocialScreenHooks.setMapMailCount");
    check(bool(screens.resetStartNodes), "SocialScreenHooks.resetStartNodes");
    const MapSocialHooks& map = MapScene::socialHooks();
    check(map.isFacebookLogin && map.isNetworkConnect && map.resetScoialNode && map.getMailIfo &&
              map.playerSocialId && map.socialIconTexture,
          "MapSocialHooks");
    const LevelSeams::Hooks& level = LevelSeams::hooks();
    check(bool(level.getPlayerFacebookId), "LevelSeams.getPlayerFacebookId");
    check(bool(level.makeUpdateScoreSting), "LevelSeams.makeUpdateScoreSting");
    check(bool(level.putUpdateScore), "LevelSeams.putUpdateScore");
    check(bool(level.resetScoialNode), "LevelSeams.resetScoialNode");
    const StartSceneHooks& start = StartSceneHooksStore::get();
    check(bool(start.registerLoginHandlers), "StartSceneHooks.registerLoginHandlers");
    check(bool(start.forgetSocialData), "StartSceneHooks.forgetSocialData");
    return unset;
}

void wire() {
    installSceneProviders();
    installLevelSeams();
    installDialogSeams();
    installStartSceneHooks();
    installBoardSources();
    installAdvertisingHooks();
    installPurchaseAndAdCallbacks();
    installEditorHost();
    installSocialSeams();
    installOnlineScreens();
    for (const std::string& seam : unsetSocialSeams()) {
        std::cout << "Composition: the required seam " << seam << " is not set" << std::endl;
    }
}

}  // namespace Composition
