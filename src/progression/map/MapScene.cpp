/*
 * Builds the world map screen once, keeps it in static pointers and refreshes it at each entry.
 * build parses the layout first, because the dialogs, labels and buttons made after it are looked
 * up by name, and then creates the scrolled map, whose callback leads back to showMapByOffset.
 * onEnter brings lives, coins, level buttons and the mail count up to date and opens a pending
 * start dialog. Advertising, mail and social features come in through installed hooks, which may
 * be empty and are tested before use. After purge, getScene builds a new map.
 */
#include "progression/map/MapScene.h"

#include <algorithm>

#include "engine/core/CommonBridge.h"
#include "engine/core/EventCenter.h"
#include "engine/core/XLog.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/Helper.h"
#include "engine/services/HelperSound.h"
#include "engine/services/UserReport.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/ShieldLayer.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/DialogSeams.h"
#include "level/tutorial/HolePool.h"
#include "level/tutorial/TutorialEngine.h"
#include "platform/Director.h"
#include "platform/SpriteFrameCache.h"
#include "progression/award/DailyAwardPad.h"
#include "progression/map/MapLayout.h"
#include "progression/package/AssetManager.h"
#include "progression/shop/NoLifeDialog.h"
#include "progression/shop/NotEnoughMoneyDialog.h"

MapScene::Ptr MapScene::instance;
platform::Scene::Ptr MapScene::SceneInstance;

namespace {

constexpr const char* kLayoutFile = "WorldScene.json";

std::function<void()>& hideBannerHook() {
    static std::function<void()> hook;
    return hook;
}

// Two levels of absence are possible: no source installed, or a source that returns no value.
// setMailCount treats both as 0.
std::function<std::optional<int>()>& mailListSource() {
    static std::function<std::optional<int>()> source;
    return source;
}

constexpr int kMaxMailShown = 20;

MapSocialHooks& mapSocialHooks() {
    static MapSocialHooks hooks;
    return hooks;
}

MapScreenHooks& mapScreenHooks() {
    static MapScreenHooks hooks;
    return hooks;
}

bool ask(const std::function<bool()>& question) {
    // A question without an installed hook counts as answered with no.
    return question && question();
}

std::function<void()>& requestConfigurationHook() {
    static std::function<void()> hook;
    return hook;
}

// The map's sprite sheets and animations are loaded by the start screen's
// Play; a map reached another way (a level started from the command line)
// loads them here, before its layout needs them.
void ensureMapResources() {
    // One frame stands for the whole set: if it is cached, the map's resources are taken as
    // loaded.
    if (!platform::SpriteFrameCache::getInstance().hasSpriteFrame("ditu_1.png")) {
        XLog::info("MapScene: the map's sheets were not loaded before the map; loading them now");
        Helper::loadingMapResource();
    }
}

}  // namespace

void MapScene::setAdvertisingHooks(std::function<void()> hideBanner,
                                   std::function<void()> requestConfiguration) {
    hideBannerHook() = std::move(hideBanner);
    requestConfigurationHook() = std::move(requestConfiguration);
}

bool MapScene::hasAdvertisingHooks() {
    // Both hooks have to be installed for a yes; one alone is not enough.
    return hideBannerHook() && requestConfigurationHook();
}

MapScene::Ptr MapScene::create() {
    if (!instance) {
        // Once per run, when the map is built.
        UserReport::postEvent("MapEntered");
        // The instance is set before build runs, so code called from build can already reach it.
        // build is also kept out of the constructor because it needs shared_from_this, which works
        // only once a shared pointer owns the object.
        instance = std::make_shared<MapScene>();
        instance->build();
    }
    return instance;
}

void MapScene::build() {
    // This has to come before the parse, since the layout uses the frames of these sheets.
    ensureMapResources();
    addChild(platform::LayerColor::create(platform::Color4B{92, 170, 96, 255}), -1);
    root_ = UiLayoutParser::parse(kLayoutFile);
    // A missing layout does not stop the build: root_ stays null and the parts below have to cope
    // with absent elements.
    if (!root_) {
        XLog::info("MapScene: WorldScene.json gave no layout; the map is empty");
    } else {
        addChild(root_);
    }
    // The dialogs, each detached until shown.
    playdialog = MapPlayDialog::create(root_);
    nomoneydialog = NotEnoughMoneyDialog::getInstance();
    coinlabel = ObjectCreator::getObjectByName("MapCoinLabel");
    lifebar = LifeBar::create();
    nolifedialog = NoLifeDialog::getInstance();
    buydialog = BuyBoosterDialog::Dialog::create();
    createSocialDialogs();
    blacklayer = ObjectCreator::getObjectByName("MapBlackLayer");
    newlevel = -1;
    // The scrolled map and its places.
    const platform::Size win = platform::Director::getInstance().getWinSize();
    scale = MapLayout::widthScale(win.width, UiLayoutParser::MinScale);
    // The scroll and back-key callbacks outlive this function and are held by objects that the
    // scene owns or registers with. Holding the scene weakly avoids a cycle and turns late calls
    // into no-ops.
    std::weak_ptr<MapScene> self = std::static_pointer_cast<MapScene>(shared_from_this());
    map = Map::create(scale, [self](double offsetY) {
        if (auto s = self.lock()) {
            s->showMapByOffset(offsetY);
        }
    });
    buttonPool = LevelButton::createPool(30);
    animationPool = AnimationPool::create(5, [] { return platform::AnimatedSprite::create(); });
    initMap();
    hightlightlevel = 1;
    TutorialEngine::getInstance()->init();
    HolePool::create(3);
    if (mapScreenHooks().createRankStrip) {
        mapScreenHooks().createRankStrip();
    }
    dailyAwardPad = DailyAwardPad::create();
    dailyAwardPad->initPad(*this);
    wireSocialButtons();
    // The returned key is kept because purge needs it to remove the handler again.
    backKey_ = platform::Director::getInstance().getTouchDispatcher().addBackKeyHandler(
        [self] {
            if (auto s = self.lock()) {
                s->onBackKeyClicked();
            }
        },
        self);
}

platform::Scene::Ptr MapScene::getScene() {
    if (!SceneInstance) {
        // The scene is kept along with the map, so leaving for another scene and coming back shows
        // the same node tree, with onEnter refreshing it.
        SceneInstance = platform::Scene::create();
        SceneInstance->addChild(create());
    }
    return SceneInstance;
}

void MapScene::purge() {
    // The handler goes first, because its key is a member of the instance that is released further
    // down.
    if (instance) {
        platform::Director::getInstance().getTouchDispatcher().removeBackKeyHandler(
            instance->backKey_);
    }
    TutorialEngine::purge();
    HolePool::purge();
    Map::purge();
    LevelButton::purge();
    instance.reset();
    SceneInstance.reset();
}

void MapScene::onEnter() {
    platform::Layer::onEnter();
    // A newer level package, at most once a minute.
    AssetManager::GetLevelFromServer();
    // Reports cached while offline or refused go out as one batch.
    UserReport::postCache();
    reloadDateFromServer();
    if (hideBannerHook()) {
        hideBannerHook()();
    }
    // Only the nodes are made invisible here; hide is not called. The casts give the differently
    // typed dialogs one common type for the list.
    for (const GameDialog::Ptr& d : {GameDialog::Ptr(playdialog), GameDialog::Ptr(nomoneydialog),
                                     GameDialog::Ptr(nolifedialog), GameDialog::Ptr(buydialog)}) {
        if (d) {
            d->node()->setVisible(false);
        }
    }
    if (requestConfigurationHook()) {
        requestConfigurationHook()();
    }
    const MapSocialHooks& social = mapSocialHooks();
    if (social.resetScoialNode) {
        social.resetScoialNode();
    }
    // The login is asked once, and the answer decides both the mail request and whether the
    // send-life button is visible.
    const bool loggedIn = ask(social.isFacebookLogin);
    if (loggedIn && social.getMailIfo) {
        social.getMailIfo();
    }
    ShieldLayer::removeShieldLayer();
    DialogParts::setVisible(blacklayer, false);
    DialogParts::setVisible(ObjectCreator::getObjectByName("SendLifeButton"), loggedIn);
    if (lifebar) {
        lifebar->updateLifeTimer();
    }
    updateLevelButton();
    updateCoin();
    // -1 means that no level is waiting. The value is put back after use, so the next entry does
    // not open the dialog again.
    if (newlevel != -1) {
        XLog::info("MapScene: the start dialog of level " + std::to_string(newlevel) + " is next");
        showPlayDialog(newlevel);
        // The highlight only moves forward: a pending level 12 raises a highlight of 9 to 12,
        // while a pending 5 leaves it at 9.
        hightlightlevel = std::max(hightlightlevel, newlevel);
        newlevel = -1;
    }
    Helper::playBackgroundMusic(Resource::MUSIC_HALL);
    if (dailyAwardPad) {
        dailyAwardPad->showDailyAward();
    }
    if (map) {
        map->onEnter();
        // The view takes touches again at every entry, unless they are off.
        if (!touchScreenOn_ && map->tableView()) {
            map->tableView()->setTouchEnabled(false);
        }
    }
    // This follows the pending-level step above, which may have raised the level to highlight.
    hightLightButton();
    updateFriendsMaxLevelInfo();
    focusMap();
    setMailCount();
}

void MapScene::setScreenHooks(MapScreenHooks hooks) {
    mapScreenHooks() = std::move(hooks);
}

const MapScreenHooks& MapScene::screenHooks() {
    return mapScreenHooks();
}

void MapScene::createSocialDialogs() {
    const MapScreenHooks& screens = mapScreenHooks();
    // Without a factory the dialog stays null; showListDialog then logs and returns, and the back
    // key skips it.
    mailDialog = screens.createMailDialog ? screens.createMailDialog() : nullptr;
    sendLifeDialog = screens.createSendLifeDialog ? screens.createSendLifeDialog() : nullptr;
}

void MapScene::wireSocialButtons() {
    std::weak_ptr<MapScene> self = std::static_pointer_cast<MapScene>(shared_from_this());
    const std::pair<const char*, void (MapScene::*)()> buttons[] = {
        {"MailButton", &MapScene::showMailDialog},
        {"SendLifeButton", &MapScene::showSendLifeDialog}};
    for (const auto& [name, action] : buttons) {
        // An element that is missing or is not a Button is passed over, so a layout without these
        // buttons still works.
        if (auto b = std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName(name))) {
            // The init capture copies the member pointer, since C++17 does not allow a structured
            // binding to be captured by name. The copy also outlives the local table.
            b->setClickupCallback([self, action = action](double, double) {
                if (auto s = self.lock()) {
                    ((*s).*action)();
                }
            });
        }
    }
}

void MapScene::showMailDialog() {
    showListDialog(mailDialog, "the mail dialog");
}

void MapScene::showSendLifeDialog() {
    showListDialog(sendLifeDialog, "the send-life dialog");
}

void MapScene::showListDialog(const MapListDialog::Ptr& dialog, const char* name) {
    if (!dialog) {
        XLog::info(std::string("MapScene: ") + name + " is not there");
        return;
    }
    // Touches and buttons go off before the move starts, so nothing can be tapped on the way in.
    dialog->removeScrollViewTouch();
    dialog->setButtonDisable();
    // The dialog may store this callback, so it is held weakly to keep it from owning itself.
    std::weak_ptr<MapListDialog> weak = dialog;
    dialog->show(this, [weak] {
        if (auto d = weak.lock()) {
            // The place is noted before the list takes touches again, because the buttons judge a
            // touch against it.
            d->getScollViewPosition();
            d->setButtonEnable();
            d->registerScrollViewTouch();
        }
    });
}

void MapScene::setSocialHooks(MapSocialHooks hooks) {
    mapSocialHooks() = std::move(hooks);
}

const MapSocialHooks& MapScene::socialHooks() {
    return mapSocialHooks();
}

void MapScene::reloadDateFromServer() {
    const MapSocialHooks& social = mapSocialHooks();
    // The questions are asked from left to right and stop at the first no, so the network is not
    // asked about without a login. A missing hook also ends the request here.
    if (isAndroid() && ask(social.isFacebookLogin) && ask(social.isNetworkConnect)) {
        Common::callJavaFunction(Common::kEngineActivityClass, "requestPlayerInfo", {}, "()V");
    }
}

void MapScene::updateFriendsMaxLevelInfo() {
    for (auto& [level, holder] : holderContainer) {
        // Holders have a button only while their place is on screen; the others are skipped.
        if (holder.button) {
            holder.button->updateFriendsOfThisLevel();
        }
    }
}

void MapScene::setMailListSource(std::function<std::optional<int>()> source) {
    mailListSource() = std::move(source);
}

bool MapScene::hasMailListSource() {
    return static_cast<bool>(mailListSource());
}

void MapScene::setMailCount() {
    std::optional<int> listed = mailListSource() ? mailListSource()() : std::nullopt;
    // A listing of 35 shows 20, a negative one shows 0, and no listing at all shows 0 too.
    mailCount = listed ? std::clamp(*listed, 0, kMaxMailShown) : 0;
    DialogParts::setText(ObjectCreator::getObjectByName("MailCountLabel"),
                         std::to_string(mailCount));
}

void MapScene::changeMailCount(int delta) {
    // A change that would go below zero is dropped whole, not cut to fit: with 2 mails, a delta of
    // -3 leaves 2. The label is written either way.
    if (mailCount + delta >= 0) {
        mailCount += delta;
    }
    DialogParts::setText(ObjectCreator::getObjectByName("MailCountLabel"),
                         std::to_string(mailCount));
}

void MapScene::onExit() {
    platform::Layer::onExit();
}

void MapScene::disableTouchScreen() {
    // The flag is stored besides switching the view, because Map::onEnter turns touches on again
    // and onEnter here uses the flag to undo that.
    touchScreenOn_ = false;
    if (map && map->tableView()) {
        map->tableView()->setTouchEnabled(false);
    }
}

void MapScene::enableTouchScreen() {
    touchScreenOn_ = true;
    if (map && map->tableView()) {
        map->tableView()->setTouchEnabled(true);
    }
}

void MapScene::onBackKeyClicked() {
    // The handler stays registered from build to purge, so it can be called while another scene is
    // running; such a key press is not meant for the map.
    if (platform::Director::getInstance().getRunningScene() != SceneInstance) {
        return;
    }
    for (const GameDialog::Ptr& d :
         {GameDialog::Ptr(playdialog), GameDialog::Ptr(nomoneydialog),
          GameDialog::Ptr(nolifedialog), GameDialog::Ptr(buydialog), GameDialog::Ptr(mailDialog),
          GameDialog::Ptr(sendLifeDialog)}) {
        // An open dialog keeps the key from leaving the map, and so does the award pad below. A
        // null dialog counts as closed.
        if (d && d->isShow()) {
            return;
        }
    }
    if (dailyAwardPad && dailyAwardPad->isShow()) {
        return;
    }
    Helper::enterStartScene();
}

// The two unnamed numbers are accepted but play no part in the result.
void MapScene::showPlayDialog(int level, double, double) {
    Helper::playEffect(Resource::SOUND_PANELIN);
    // The life bar's count is preferred; the stored count stands in when the layout gave no bar.
    const int lives = lifebar ? lifebar->getLifeCount() : DataHelper::getLifeCount();
    if (lives <= 0) {
        if (nolifedialog) {
            nolifedialog->show(this);
            ShieldLayer::addShieldLayer(*this);
        }
        // Without lives the start dialog never opens, even when there is no no-lives dialog to
        // show instead.
        return;
    }
    if (!playdialog) {
        return;
    }
    // The level must be set before show, whose before-show step reads it for the title, the stars
    // and the boosters.
    playdialog->setPlayLevel(level);
    // The callback is handed to the dialog itself, so both the dialog and the map are held weakly.
    std::weak_ptr<MapPlayDialog> dialog = playdialog;
    std::weak_ptr<platform::Node> self = shared_from_this();
    playdialog->show(this, [dialog, self, level] {
        auto d = dialog.lock();
        if (!d) {
            return;
        }
        // Buttons come back before the tutorial event is posted, so a tutorial reacting to it
        // finds them enabled.
        d->resumeButton();
        EventCenter::postEvent(TutorialEngine::EVENT_DIALOGSHOW, 0.001,
                               {level, std::string(MapPlayDialog::kName), self.lock()});
        DialogSeams::showRank(d->node(), level);
    });
    // No button of the dialog takes a tap during its move-in.
    playdialog->disableButtonInDialog();
}

// Shows the dialog again for the level it already holds. Unlike showPlayDialog it checks no lives,
// posts no tutorial event and leaves the buttons' state alone.
void MapScene::reshowPlayDialog() {
    if (!playdialog) {
        return;
    }
    std::weak_ptr<MapPlayDialog> dialog = playdialog;
    playdialog->show(this, [dialog] {
        if (auto d = dialog.lock()) {
            // The level is read when the callback runs, not when it is made, so the rank follows
            // the dialog's current level.
            DialogSeams::showRank(d->node(), d->level());
        }
    });
}

void MapScene::updateCoin() {
    // Nothing is written when the coin element yields no stroked label.
    if (auto* label = StrokeTTFFont::from(coinlabel)) {
        label->setString(std::to_string(DataHelper::getCoin()));
    }
}
