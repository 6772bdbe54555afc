#pragma once
// The world map. Built on the first entry and kept for the life of the
// process; every entry runs the entry sequence again. It owns the lives
// counter and the progression dialogs (level start, buy-booster, no-lives,
// not-enough-money); the level reaches them through the seams that the
// wiring (src/Composition.cpp) fills with the single instance.
//
// The map is one tall picture of stacked sub-maps with a holder per level
// and per animation; only the holders on screen carry a pooled button or
// animation (MapSceneLayout.cpp).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/SocialTimeouts.h"
#include "engine/widgets/ObjectPool.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/tutorial/TouchScreenSwitch.h"
#include "platform/AnimatedSprite.h"
#include "platform/Scene.h"
#include "progression/lives/LifeBar.h"
#include "progression/map/LevelButton.h"
#include "progression/map/Map.h"
#include "progression/map/MapHolders.h"
#include "progression/map/MapPlayDialog.h"
#include "progression/map/MapScreenHooks.h"
#include "progression/map/MapSocialHooks.h"

class DailyAwardPad;
class NoLifeDialog;
class NotEnoughMoneyDialog;

class MapScene : public platform::Layer, public TouchScreenSwitch {
public:
    using Ptr = std::shared_ptr<MapScene>;
    using AnimationPool = ObjectPool<platform::AnimatedSprite>;

    static Ptr create();
    static platform::Scene::Ptr getScene();
    static Ptr getInstance() { return instance; }
    static void purge();

    // The advertising side sits above this layer: the wiring hands in what an
    // entry asks of it (hide the banner, request the configuration).
    static void setAdvertisingHooks(std::function<void()> hideBanner,
                                    std::function<void()> requestConfiguration);
    static bool hasAdvertisingHooks();

    // The next entry opens the start dialog of `level` (the complete
    // dialog's Next stores the next level here before it enters the map).
    void playNewLevel(int level) { newlevel = level; }

    void onEnter() override;
    void onExit() override;
    void onBackKeyClicked();

    // The map's own touch handling (scrolling and the level buttons), which
    // the tutorials and the daily award switch off and on.
    void disableTouchScreen() override;
    void enableTouchScreen() override;
    bool isTouchScreenEnabled() const { return touchScreenOn_; }

    // Opens the level start dialog, or the no-lives dialog without a life.
    void showPlayDialog(int level, double x = 0, double y = 0);
    // Brings the level start dialog back with its ranking strip (the buy-booster
    // dialog's close on the map), without the entry's tutorial event.
    void reshowPlayDialog();
    void updateCoin();

    // The mail count shown on "MailCountLabel": the logged-in player's mail
    // list length capped at 20, else 0. The social side installs the source
    // of the list's length (absent: not logged in or no list yet); the mail
    // itself is not built yet, so nothing installs it and the count is 0.
    static void setMailListSource(std::function<std::optional<int>()> source);
    // The social side as the map and its level buttons see it.
    static void setSocialHooks(MapSocialHooks hooks);
    static const MapSocialHooks& socialHooks();
    static bool hasMailListSource();
    // The online screens as the map sees them.
    static void setScreenHooks(MapScreenHooks hooks);
    static const MapScreenHooks& screenHooks();
    void setMailCount();
    // On Android, while logged in and online: asks the Android side for the
    // player's social information again (the log-in chain runs again).
    void reloadDateFromServer();
    // Every placed level button shows again the friends at its level.
    void updateFriendsMaxLevelInfo();
    // Adds `delta` unless the count would go below 0.
    void changeMailCount(int delta);
    int mailCount = 0;

    // The actions of "MailButton" and "SendLifeButton": the dialog shows with
    // its buttons off and its list taking no touches until it has moved in.
    void showMailDialog();
    void showSendLifeDialog();

    // --- layout and scrolling ---
    void setSubMapPosition();
    void initMap();
    void showMapByOffset(double offsetY);
    void setButtonVisible(LevelHolder& holder, double offsetY);
    void setAnimationVisible(AnimationHolder& holder, double offsetY);
    void focusMap();
    void updateLevelButton();
    void hightLightButton();
    LevelButton::Ptr getButtonFromPool();
    void putButtonToPool(const LevelButton::Ptr& button);
    platform::AnimatedSprite::Ptr getMapAnimation();
    void putMapAnimation(const platform::AnimatedSprite::Ptr& animation);
    void resetLevelButtonState(LevelButton& button, int level);

    // The fields other modules read.
    std::shared_ptr<MapPlayDialog> playdialog;
    std::shared_ptr<NotEnoughMoneyDialog> nomoneydialog;
    std::shared_ptr<NoLifeDialog> nolifedialog;
    std::shared_ptr<DailyAwardPad> dailyAwardPad;
    std::shared_ptr<BuyBoosterDialog::Dialog> buydialog;
    MapListDialog::Ptr mailDialog, sendLifeDialog;
    LifeBar::Ptr lifebar;
    platform::Node::Ptr coinlabel, blacklayer;
    Map::Ptr map;
    int hightlightlevel = 1;
    int newlevel = -1;
    double lastMousePositionY = 0, changeY = 0;
    double scale = 1;  // the map's width factor

    std::vector<SubMap> mapContainer;
    std::map<int, LevelHolder> holderContainer;
    std::map<int, AnimationHolder> animationHolderContainer;
    std::shared_ptr<LevelButton::Pool> buttonPool;
    std::shared_ptr<AnimationPool> animationPool;
    // The scroll offset last placed.
    double currentOffset = 0;

private:
    void build();
    // The online screens' dialogs and strip, and the buttons that open them.
    void createSocialDialogs();
    void wireSocialButtons();
    void showListDialog(const MapListDialog::Ptr& dialog, const char* name);

    platform::Node::Ptr root_;
    platform::TouchDispatcher::HandlerId backKey_ = 0;
    bool touchScreenOn_ = true;

    static Ptr instance;
    static platform::Scene::Ptr SceneInstance;
};
