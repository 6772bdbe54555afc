/*
 * Runs the in-level booster buttons: a tap spends one piece of stock on an effect, or opens the
 * buy dialog when there is none. It passes from `onRelease` to `clickupCallback`, which picks the
 * handler by booster name; the handler checks the scene again and calls a `use...` method, which
 * does the charging. Three boosters replace the loaded bullet through `useBulletBooster`, while
 * the long line and the preview are switched on and use their saved selection as the "already
 * paid" mark. Stock is read from DataHelper at the tap, and the event handler set up in `create`
 * keeps the displayed count in step.
 */
#include "level/boosters/GameBooster.h"

#include "board/Bubble.h"
#include "board/BubbleConfig.h"
#include "engine/core/Common.h"
#include "engine/core/EventCenter.h"
#include "engine/core/GameConst.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/store/DataHelper.h"
#include "level/GameScene.h"
#include "level/boosters/ToolBar.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/tutorial/TutorialEngine.h"

namespace {

constexpr const char* kRainbow = "9.png";

// Decides which buttons get a selection mark in `create` and which names `setSelecterVisible` acts
// on. The other boosters have a null `selecter_`.
bool isLongLineOrPreview(const std::string& name) {
    return name == ToolBar::BOOSTER_NAME_LONG_LINE || name == ToolBar::BOOSTER_NAME_MORE_BUBBLE;
}

// The level scene when it is playing and no bubble flies, else null.
GameScene* playingScene() {
    // The result does not own the scene; use it at once and do not store it.
    if (!GameScene::exists()) {
        return nullptr;
    }
    GameScene* scene = GameScene::getInstance().get();
    if (scene->getState() != GameScene::STATE_GAMING || scene->isShooting()) {
        return nullptr;
    }
    return scene;
}

}  // namespace

GameBooster::Ptr GameBooster::create(const std::string& boostername, const std::string& holdername,
                                     double posX, double posY, platform::Node& parent) {
    auto b = std::make_shared<GameBooster>();
    b->build(kGameTemplates, boostername, holdername, parent, {posX, posY},
             isLongLineOrPreview(boostername));
    b->wireTap();
    // Needs the object to be held by a shared_ptr already, since it calls `shared_from_this`,
    // which is why this is not done in a constructor.
    b->initBooster();
    std::weak_ptr<GameBooster> self = b;
    // The weak pointer keeps the registration from holding the booster alive. A change of 0
    // re-reads the saved stock and redraws the label without writing.
    EventCenter::registerHandler(b->eventName(), "GameBooster." + boostername,
                                 [self](const EventCenter::Responder&, const EventArgs&) {
                                     if (auto s = self.lock()) {
                                         s->changeBoosterCount(0);
                                     }
                                 });
    GameScene::putToButtonContainer(b->button_);
    return b;
}

GameBooster::~GameBooster() {
    // Must use the same event and key as the registration in `create`, so `name_` has to stay the
    // name given there.
    EventCenter::unregister(eventName(), "GameBooster." + name_);
}

void GameBooster::initBooster() {
    std::weak_ptr<GameBooster> self = std::static_pointer_cast<GameBooster>(shared_from_this());
    // Wraps a method so that its conditions are tested when the handler runs, not when it is
    // stored: the booster must still exist, the scene must be playing and no bullet may be in
    // flight.
    auto guarded = [self](void (GameBooster::*use)()) {
        return [self, use] {
            auto s = self.lock();
            if (s && playingScene()) {
                ((*s).*use)();
            }
        };
    };
    handler_[ToolBar::BOOSTER_NAME_CHANGE_COLOR] = guarded(&GameBooster::useChangeColor);
    handler_[ToolBar::BOOSTER_NAME_LIGHT] = guarded(&GameBooster::useLightColor);
    handler_[ToolBar::BOOSTER_NAME_BOMB] = guarded(&GameBooster::useBombColor);
    handler_[ToolBar::BOOSTER_NAME_LONG_LINE] = guarded(&GameBooster::useLineBooster);
    handler_[ToolBar::BOOSTER_NAME_MORE_BUBBLE] = guarded(&GameBooster::useMoreBubbleBooster);
}

void GameBooster::onRelease() {
    if (!enabled_ || !GameScene::exists()) {
        return;
    }
    auto scene = GameScene::getInstance();
    if (scene->isShooting()) {
        return;
    }
    // The reverse of the base class's order: the booster acts first and the tutorials hear of the
    // tap afterwards. The local `scene` keeps the scene alive across both steps.
    clickupCallback();
    EventCenter::postEvent(
        TutorialEngine::EVENT_CLICKBUTTON, 0,
        {EventArg(scene->getLevel()), EventArg(holder_), EventArg(platform::Node::Ptr(scene))});
}

void GameBooster::clickupCallback() {
    if (!GameScene::exists() || GameScene::getInstance()->getState() != GameScene::STATE_GAMING) {
        return;
    }
    // Reads the saved stock and not `count_`. A name without a handler does nothing and costs
    // nothing.
    if (DataHelper::getChartboosterCount(name_) > 0) {
        auto it = handler_.find(name_);
        if (it != handler_.end()) {
            it->second();
        }
        return;
    }
    auto scene = GameScene::getInstance();
    BuyBoosterDialog::setIsInGameScene(true);
    // Leaving the gaming state before the dialog opens blocks further boosters, since both this
    // method and `playingScene` require that state.
    scene->setState(GameScene::STATE_SHOPING);
    auto mask = ObjectCreator::getObjectByName("MaskLayer");
    if (mask) {
        mask->setVisible(true);
        // Moved only when it hangs elsewhere; the local pointer keeps the mask alive between
        // removal and adding.
        if (mask->getParent() != scene.get()) {
            mask->removeFromParentAndCleanup(false);
            scene->addChild(mask, GameConst::UI_LAYER);
        }
    }
    if (!showBuyDialog()) {
        // No dialog to close the shopping again: play goes on.
        scene->setState(GameScene::STATE_GAMING);
        if (mask) {
            mask->removeFromParentAndCleanup(false);
        }
    }
}

// With a stock of 3, -1 saves and shows 2, while 0 shows 3 and saves nothing. There is no lower
// bound here; the `use...` methods are reached after `clickupCallback` has found stock above zero.
void GameBooster::changeBoosterCount(int number) {
    const int stock = DataHelper::getChartboosterCount(name_) + number;
    if (number != 0) {
        DataHelper::setChartboosterCount(name_, stock);
    }
    count_ = stock;
    showCount(stock);
}

void GameBooster::setSelecterVisible(const std::string& boostername) {
    if (!selecter_ || !isLongLineOrPreview(boostername)) {
        return;
    }
    // The saved selection alone is not enough: a disabled button never shows the mark.
    selecter_->setVisible(enabled_ && DataHelper::isChartboosterSelected(boostername));
}

// Shared path of the boosters that load a special bullet. `isKind` tells whether a bullet is
// already this booster's special. The two early returns come before any charge, so a missing
// bullet or a second tap costs nothing.
void GameBooster::useBulletBooster(const std::string& own, const std::optional<std::string>& color,
                                   bool (*isKind)(std::string_view)) {
    if (!color) {
        xlog("GameBooster: the bubble configuration has no bullet for " + own);
        return;
    }
    auto scene = GameScene::getInstance();
    BulletQueue& queue = scene->bulletQueue();
    // A copy, taken before the queue is changed below.
    const std::string loaded = queue.loaded();
    // The same special is loaded already: nothing is charged.
    if (isKind(loaded)) {
        return;
    }
    // Another booster's special comes back; a loaded skill bullet
    // fills the skill bar again.
    ToolBar::refundFor(loaded);
    GameScene::relieveAllButtons();
    DataHelper::setChartboosterUsedCount(own, DataHelper::getChartboosterUsedCount(own) + 1);
    changeBoosterCount(-1);
    // The reordering comes first and the special is then put in the loaded place; the other way
    // round, the reordering would act on a queue that already holds the special. The refresh
    // follows last, when the queue is final.
    queue.changeBulletOrderBack();
    queue.setLoaded(*color);
    scene->bullets().refresh();
}

void GameBooster::useChangeColor() {
    // The lambda captures nothing, as it must convert to the plain function pointer `isKind`.
    useBulletBooster(ToolBar::BOOSTER_NAME_CHANGE_COLOR, kRainbow,
                     [](std::string_view c) { return Bubble::isRainbowColor(c); });
}

void GameBooster::useLightColor() {
    useBulletBooster(ToolBar::BOOSTER_NAME_LIGHT, BubbleConfig::getInstance().getLightningBubble(),
                     [](std::string_view c) { return Bubble::isLightningColor(c); });
}

void GameBooster::useBombColor() {
    useBulletBooster(ToolBar::BOOSTER_NAME_BOMB, BubbleConfig::getInstance().getBombBubble(),
                     [](std::string_view c) { return Bubble::isBombBubble(c); });
}

void GameBooster::useLineBooster() {
    const char* name = ToolBar::BOOSTER_NAME_LONG_LINE;
    // A set flag means the line is already in use. With a stock of 2 the first tap leaves 1, and a
    // second tap leaves it at 1 and just shows the mark.
    if (!DataHelper::isChartboosterSelected(name)) {
        changeBoosterCount(-1);
        GameScene::getInstance()->auxiliary().setLongLineMode(true);
        DataHelper::setChartboosterSelect(name, true);
    }
    if (selecter_) {
        selecter_->setVisible(true);
    }
}

void GameBooster::useMoreBubbleBooster() {
    const char* name = ToolBar::BOOSTER_NAME_MORE_BUBBLE;
    // The same pay-once rule as the long line: the charge and the switching on of the preview
    // happen while the flag is still unset.
    if (!DataHelper::isChartboosterSelected(name)) {
        DataHelper::setChartboosterSelect(name, true);
        changeBoosterCount(-1);
        LookMoreBubble& preview = GameScene::getInstance()->lookMore();
        preview.setUse(true);
        preview.setMoreBubbleIcon();
    }
    if (selecter_) {
        selecter_->setVisible(true);
    }
}
