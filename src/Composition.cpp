#include "Composition.h"

#include <string>
#include <utility>

#include "board/BubbleAtlas.h"
#include "board/BubbleConfig.h"
#include "board/BubbleConfigFile.h"
#include "engine/actions/ActionOperator.h"
#include "engine/core/Trackback.h"
#include "engine/core/XLog.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/Helper.h"
#include "engine/services/UserReport.h"
#include "engine/sprites/XBatchAnimation.h"
#include "engine/store/DataHelper.h"
#include "level/GameScene.h"
#include "level/LevelLives.h"
#include "level/LevelSeams.h"
#include "level/boosters/Booster.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/dialogs/DialogSeams.h"
#include "level/tutorial/TutorialEngine.h"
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
#include "progression/award/DailyAwardPad.h"
#include "progression/desktop/DesktopScene.h"
#include "progression/map/MapPlayDialog.h"
#include "progression/map/MapScene.h"
#include "progression/shop/NoLifeDialog.h"
#include "progression/shop/NotEnoughMoneyDialog.h"
#include "progression/start/LoadingScene.h"
#include "progression/start/StartScene.h"

namespace Composition {

namespace {

// The map owns the lives counter and the dialogs that the level shows too.
// In the game a level is always entered from the map; where the map is not
// built yet (a level entered with --level), it is built on first need.
MapScene::Ptr theMap() {
    return MapScene::create();
}

// The scenes are made by the layers above the engine; Helper only switches them.
void installSceneProviders() {
    Helper::SceneProviders providers;
    providers.startScene = [] { return StartScene::getScene(); };
    providers.loadingScene = [] { return LoadingScene::getScene(); };
    providers.mapScene = [] { return MapScene::getScene(); };
    providers.levelScene = [] {
        // The map first, as in the game: its layout holds the dialogs and the
        // mask that the level's own offers share.
        theMap();
        return GameScene::getScene();
    };
    providers.loadLevel = [](const platform::Scene::Ptr&, int level) {
        return GameScene::create()->loadLevel(level);
    };
    Helper::setSceneProviders(std::move(providers));
}

// What the engine layer asks of itself and of the layers above it.
void installEngineSeams() {
    Trackback::setReporter(UserReport::reportError);
    // Records that name an action sequence start it once the layout is built.
    ActionOperator::install();
    Helper::setAnimationLoader([](const std::string& file) { XBatchAnimationLoader::load(file); });
    Helper::setForegroundAdRequest([] { AdUtil::requestConfiguration(); });
    UserReport::setCurrentLevelProvider([]() -> std::optional<int> {
        if (!GameScene::exists()) {
            return std::nullopt;
        }
        return GameScene::getInstance()->getLevel();
    });
    // Booster unlock levels come from the booster catalogue.
    DataHelper::setChartboosterEnableLevelSource(ChartboosterUtil::enableLevelOf);
}

// The board's data files, read through the search paths on first use.
void installBoardSources() {
    BubbleConfig::setSource(BubbleConfigFile::read);
    BubbleAtlas::setSource(
        [] { return platform::FileUtils::getInstance().getDataFromFile("bubbles.json"); });
}

// The level start dialog's button of the long-line booster is deselected,
// which saves and flushes; before its first showing there is no button and
// the saved selection is cleared directly.
void deselectLongLineInStartDialog() {
    const std::string name = ChartboosterUtil::getAuxiliaryLine();
    auto map = MapScene::getInstance();
    auto button = map && map->playdialog ? map->playdialog->boosterButton(name) : nullptr;
    if (button) {
        button->setSelect(false);
        return;
    }
    DataHelper::setChartboosterSelect(name, false);
    DataHelper::flush();
}

// The level scene reaches advertising, the social side and the map's dialogs.
void installLevelSeams() {
    LevelSeams::Hooks hooks;
    hooks.showBannerAD = [](bool show) { AdUtil::showBannerAD(show); };
    hooks.getADHeight = [] { return AdUtil::getADHeight(); };
    hooks.getPlayerFacebookId = []() -> std::optional<std::string> {
        if (!Social::isFacebookLogin()) {
            return std::nullopt;
        }
        return Social::getPlayerFacebookId();
    };
    // The social glue's hooks (score upload, friends' pictures) are added by
    // installSocialSeams.
    hooks.hideMapDialogs = [] {
        auto map = MapScene::getInstance();
        if (!map) {
            return;
        }
        for (GameDialog::Ptr d :
             {GameDialog::Ptr(map->nolifedialog), GameDialog::Ptr(map->nomoneydialog),
              GameDialog::Ptr(map->buydialog)}) {
            if (d) {
                d->hide();
            }
        }
    };
    hooks.deselectLongLine = deselectLongLineInStartDialog;
    LevelSeams::setHooks(std::move(hooks));
    // Lives change only through the map's counter.
    LevelLives::setChangeLifeHandler([](int delta) {
        if (auto bar = theMap()->lifebar) {
            bar->changeLife(delta);
        }
    });
    LevelLives::setLifeCountSource([] {
        auto bar = theMap()->lifebar;
        return bar ? bar->getLifeCount() : DataHelper::getLifeCount();
    });
}

// The level's dialogs reach the map's dialogs, the map and the ranking strip.
void installDialogSeams() {
    DialogSeams::Hooks hooks;
    hooks.showNoLifeDialog = [](platform::Node& parent, std::function<void()> movedIn,
                                std::function<void()> closed) {
        auto d = theMap()->nolifedialog;
        if (!d) {
            return false;
        }
        d->setCloseCallback(std::move(closed));
        d->show(&parent, std::move(movedIn));
        return true;
    };
    hooks.hideNoLifeDialog = [] {
        auto map = MapScene::getInstance();
        if (map && map->nolifedialog) {
            map->nolifedialog->node()->setVisible(false);
        }
    };
    hooks.showNoMoneyDialog = [](const std::string& message) {
        auto d = theMap()->nomoneydialog;
        auto front = platform::Director::getInstance().getRunningScene();
        if (!d || !front) {
            return false;
        }
        d->setMessage(message);
        d->show(front.get());
        return true;
    };
    // Only the dialog goes: the mask it shares is the buy-booster dialog's by now.
    hooks.hideNoMoneyDialog = [] {
        auto map = MapScene::getInstance();
        if (map && map->nomoneydialog) {
            map->nomoneydialog->node()->setVisible(false);
            GameDialog::detach(map->nomoneydialog->node(), false);
        }
    };
    hooks.playNewLevel = [](int level) { theMap()->playNewLevel(level); };
    hooks.hideMapPlayDialog = [] {
        auto map = MapScene::getInstance();
        if (map && map->playdialog) {
            map->playdialog->node()->setVisible(false);
        }
    };
    hooks.showRank = [](const platform::Node::Ptr& dialog, int level) {
        RankDialog::getInstance().show(dialog, level);
    };
    hooks.moveOutRank = [] { RankDialog::getInstance().MoveOut(); };
    DialogSeams::setHooks(std::move(hooks));
}

// The buy-booster dialog is the map's; it shows over the scene in front.
void installBuyBoosterSeams() {
    BuyBoosterDialog::setShowHook([](const std::string&, std::function<void()> movedIn) {
        auto d = theMap()->buydialog;
        if (!d) {
            return false;
        }
        d->show(Helper::RunningInstance().get(), std::move(movedIn));
        return true;
    });
    BuyBoosterDialog::MapHooks hooks;
    hooks.updateMapCoin = [] {
        if (auto map = MapScene::getInstance()) {
            map->updateCoin();
        }
    };
    hooks.showPlayDialog = [] {
        if (auto map = MapScene::getInstance()) {
            map->reshowPlayDialog();
        }
    };
    hooks.isNoMoneyDialogShown = [] {
        auto map = MapScene::getInstance();
        return map && map->nomoneydialog && map->nomoneydialog->isShow();
    };
    BuyBoosterDialog::setMapHooks(std::move(hooks));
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

// The map and its start dialog reach advertising (its social hooks and the
// mail list are installSocialSeams'). The tutorial-shown source of the daily
// award waits for the tutorial engine.
void installMapHooks() {
    MapScene::setAdvertisingHooks([] { AdUtil::showBannerAD(false); },
                                  [] { AdUtil::requestConfiguration(); });
    MapPlayDialog::setFullScreenAdHook(
        [](const std::string& scene) { AdUtil::showFullScreenAD(scene); });
}

// The tutorials reach the map: the pre-level boosters tell them the start
// dialog's level with the map as the working layer, and the daily award waits
// while a tutorial dialog is up.
void installTutorialSeams() {
    Booster::setTutorialContextSource([] {
        Booster::TutorialContext context;
        if (MapScene::Ptr map = MapScene::getInstance()) {
            context.level = map->playdialog ? map->playdialog->level() : 0;
            context.workinglayer = map;
        }
        return context;
    });
    DailyAwardPad::setTutorialShownSource([] { return TutorialEngine::isVisible; });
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
                    XLog::info("Composition: " + name + " came without its text");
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

bool isSet(const std::function<bool()>& f) {
    return f && f();
}

// The check of one hook of a hook set: `get` gives the installed set.
template <class Hooks, class Field>
std::function<bool()> field(const Hooks& (*get)(), Field Hooks::*member) {
    return [get, member] { return static_cast<bool>(get().*member); };
}

std::vector<Seam> listSeams() {
    using L = LevelSeams::Hooks;
    using D = DialogSeams::Hooks;
    using S = StartSceneHooks;
    using B = BuyBoosterDialog::MapHooks;
    using SS = SocialScreenHooks;
    const auto level = LevelSeams::hooks;
    const auto dialog = DialogSeams::hooks;
    const auto start = StartScene::hooks;
    const auto buy = BuyBoosterDialog::mapHooks;
    const auto screens = SocialHelper::screenHooks;
    return {
        {"Helper.sceneProviders", true,
         [] {
             const auto& p = Helper::sceneProviders();
             return p.startScene && p.loadingScene && p.mapScene &&
                    ((p.levelScene && p.loadLevel) || p.gameScene);
         }},
        {"Helper.foregroundAdRequest", true, Helper::hasForegroundAdRequest},
        {"Helper.animationLoader", true, Helper::hasAnimationLoader},
        {"Trackback.reporter", true, Trackback::hasReporter},
        {"ObjectCreator.actionStarter", true, ObjectCreator::hasActionStarter},
        {"UserReport.currentLevelProvider", true, UserReport::hasCurrentLevelProvider},
        {"DataHelper.chartboosterEnableLevelSource", true,
         DataHelper::hasChartboosterEnableLevelSource},
        {"BubbleConfig.source", true, BubbleConfig::hasSource},
        {"BubbleAtlas.source", true, BubbleAtlas::hasSource},
        {"LevelSeams.showBannerAD", true, field(level, &L::showBannerAD)},
        {"LevelSeams.getADHeight", true, field(level, &L::getADHeight)},
        {"LevelSeams.getPlayerFacebookId", true, field(level, &L::getPlayerFacebookId)},
        {"LevelSeams.hideMapDialogs", true, field(level, &L::hideMapDialogs)},
        {"LevelSeams.deselectLongLine", true, field(level, &L::deselectLongLine)},
        {"LevelSeams.makeUpdateScoreSting", true, field(level, &L::makeUpdateScoreSting)},
        {"LevelSeams.putUpdateScore", true, field(level, &L::putUpdateScore)},
        {"LevelSeams.resetScoialNode", true, field(level, &L::resetScoialNode)},
        {"LevelLives.changeLifeHandler", true, LevelLives::hasChangeLifeHandler},
        {"LevelLives.lifeCountSource", true, LevelLives::hasLifeCountSource},
        {"DialogSeams.showNoLifeDialog", true, field(dialog, &D::showNoLifeDialog)},
        {"DialogSeams.hideNoLifeDialog", true, field(dialog, &D::hideNoLifeDialog)},
        {"DialogSeams.showNoMoneyDialog", true, field(dialog, &D::showNoMoneyDialog)},
        {"DialogSeams.hideNoMoneyDialog", true, field(dialog, &D::hideNoMoneyDialog)},
        {"DialogSeams.playNewLevel", true, field(dialog, &D::playNewLevel)},
        {"DialogSeams.hideMapPlayDialog", true, field(dialog, &D::hideMapPlayDialog)},
        {"DialogSeams.showRank", true, field(dialog, &D::showRank)},
        {"DialogSeams.moveOutRank", true, field(dialog, &D::moveOutRank)},
        {"BuyBoosterDialog.show", true, BuyBoosterDialog::hasShowHook},
        {"BuyBoosterDialog.updateMapCoin", true, field(buy, &B::updateMapCoin)},
        {"BuyBoosterDialog.showPlayDialog", true, field(buy, &B::showPlayDialog)},
        {"BuyBoosterDialog.isNoMoneyDialogShown", true, field(buy, &B::isNoMoneyDialogShown)},
        {"StartScene.isNetworkConnect", true, field(start, &S::isNetworkConnect)},
        {"StartScene.isFacebookLogin", true, field(start, &S::isFacebookLogin)},
        {"StartScene.registerLoginHandlers", true, field(start, &S::registerLoginHandlers)},
        {"StartScene.facebookLogin", true, field(start, &S::facebookLogin)},
        {"StartScene.ensureOpenFacebookSession", true, field(start, &S::ensureOpenFacebookSession)},
        {"StartScene.getPlayerFacebookId", true, field(start, &S::getPlayerFacebookId)},
        {"StartScene.facebookLogout", true, field(start, &S::facebookLogout)},
        {"StartScene.forgetSocialData", true, field(start, &S::forgetSocialData)},
        {"StartScene.exitAdShow", true, field(start, &S::exitAdShow)},
        {"StartScene.showExitAd", true, field(start, &S::showExitAd)},
        {"MapScene.advertisingHooks", true, MapScene::hasAdvertisingHooks},
        {"MapPlayDialog.fullScreenAdHook", true, MapPlayDialog::hasFullScreenAdHook},
        {"MapScene.mailListSource", true, MapScene::hasMailListSource},
        {"MapScene.socialHooks", true,
         [] {
             const MapSocialHooks& m = MapScene::socialHooks();
             return m.isFacebookLogin && m.isNetworkConnect && m.resetScoialNode && m.getMailIfo &&
                    m.playerSocialId && m.socialIconTexture;
         }},
        {"SocialScreenHooks.updateFriendsOnMap", true, field(screens, &SS::updateFriendsOnMap)},
        {"SocialScreenHooks.highlightOnMap", true, field(screens, &SS::highlightOnMap)},
        {"SocialScreenHooks.setMapMailCount", true, field(screens, &SS::setMapMailCount)},
        {"SocialScreenHooks.resetStartNodes", true, field(screens, &SS::resetStartNodes)},
        {"SocialScreenHooks.isRankShown", true, field(screens, &SS::isRankShown)},
        {"Helper.editorHost", true, Helper::hasEditorHost},
        {"DailyAwardPad.tutorialShownSource", true, DailyAwardPad::hasTutorialShownSource},
        {"Booster.tutorialContextSource", true, Booster::hasTutorialContextSource},
        {"MapScene.screenHooks", true,
         [] {
             const MapScreenHooks& m = MapScene::screenHooks();
             return m.createMailDialog && m.createSendLifeDialog && m.createRankStrip &&
                    m.createFriendsPictures && m.createPlayerPicture && m.friendsAtLevel;
         }},
        {"SocialScreenHooks.updateRankInfo", true, field(screens, &SS::updateRankInfo)},
        {"SocialScreenHooks.requestRankInfo", true, field(screens, &SS::requestRankInfo)},
        {"SocialScreenHooks.clearRankLists", true, field(screens, &SS::clearRankLists)},
        {"SocialScreenHooks.mailDialogRequestSucceeded", true,
         field(screens, &SS::mailDialogRequestSucceeded)},
        {"SocialScreenHooks.sendLifeRowRequestSucceeded", true,
         field(screens, &SS::sendLifeRowRequestSucceeded)},
    };
}

}  // namespace

void wire() {
    installEngineSeams();
    installSceneProviders();
    installBoardSources();
    installLevelSeams();
    installDialogSeams();
    installBuyBoosterSeams();
    installStartSceneHooks();
    installMapHooks();
    // After the level's seams: it adds the social hooks to them.
    installSocialSeams();
    // After the social seams: it adds the screens' hooks to the glue's.
    installOnlineScreens();
    installPurchaseAndAdCallbacks();
    installEditorHost();
    installTutorialSeams();
}

void unwire() {
    Trackback::setReporter({});
    ObjectCreator::setActionStarter({});
    Helper::setAnimationLoader({});
    Helper::setForegroundAdRequest({});
    UserReport::setCurrentLevelProvider({});
    DataHelper::setChartboosterEnableLevelSource({});
    Helper::setSceneProviders({});
    BubbleConfig::setSource({});
    BubbleAtlas::setSource({});
    LevelSeams::setHooks({});
    LevelLives::setChangeLifeHandler({});
    LevelLives::setLifeCountSource({});
    DialogSeams::setHooks({});
    BuyBoosterDialog::setShowHook({});
    BuyBoosterDialog::setMapHooks({});
    StartScene::setHooks({});
    MapScene::setAdvertisingHooks({}, {});
    MapScene::setMailListSource({});
    MapPlayDialog::setFullScreenAdHook({});
    DailyAwardPad::setTutorialShownSource({});
    Booster::setTutorialContextSource({});
    MapScene::setSocialHooks({});
    MapScene::setScreenHooks({});
    SocialHelper::setScreenHooks({});
    Helper::setEditorHost({});
    platform::clearBridgeCallbacks();
}

const std::vector<Seam>& seams() {
    static const std::vector<Seam> list = listSeams();
    return list;
}

std::vector<std::string> checkRequiredSeams() {
    std::vector<std::string> unset;
    for (const Seam& seam : seams()) {
        if (seam.required && !isSet(seam.isSet)) {
            XLog::warn("Composition: the required seam " + seam.name + " is not set");
            unset.push_back(seam.name);
        }
    }
    return unset;
}

}  // namespace Composition
