/*
 * Runs the play scene, built once and then reused for each level. create() sets up the single
 * instance and build() wires board, launcher, bars and offers to it. loadLevel() checks its data,
 * resets the parts and starts the banner, whose end moves state_ from READY to GAMING; pause() and
 * resume() move between GAMING and PAUSE. Bubble removal takes two stages: a delayed trigger
 * raises a flag, and the next frame update removes the bubbles and completes the level if the
 * board says so. purge() drops the instance and the shared objects around it.
 */
#include "level/GameScene.h"

#include <algorithm>
#include <iostream>

#include "board/BulletColors.h"
#include "board/BulletPool.h"
#include "board/InfectBubble.h"
#include "board/LightningBubble.h"
#include "board/PoisonousBubble.h"
#include "board/SkillBublle.h"
#include "engine/actions/ActionOperator.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/EventCenter.h"
#include "engine/core/GameConst.h"
#include "engine/layout/LayoutScale.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/Helper.h"
#include "engine/services/HelperSound.h"
#include "engine/services/UserReport.h"
#include "engine/sound/Resource.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/LevelSeams.h"
#include "level/boosters/ToolBar.h"
#include "level/hud/EnegryParticlePool.h"
#include "level/hud/HeadLine.h"
#include "level/tutorial/HolePool.h"
#include "level/tutorial/TutorialEngine.h"
#include "platform/Director.h"
#include "platform/Sprite.h"
#include "platform/SpriteFrameCache.h"
#include "platform/audio/AudioEngine.h"

GameScene::Ptr GameScene::instance;
platform::Scene::Ptr GameScene::SceneInstance;
// Weak entries, so the list keeps no removed button alive; the loops over it skip those that have
// expired.
std::vector<std::weak_ptr<platform::Node>> GameScene::sceneButtonContainer;

namespace {

void logLine(const std::string& text) {
    std::cout << "GameScene: " << text << std::endl;
}

}  // namespace

GameScene::~GameScene() = default;

GameScene::Ptr GameScene::create() {
    if (instance) {
        return instance;
    }
    UserReport::postEvent("MainGameEntered");
    // The static is filled before build() runs, because build() needs an owning pointer for
    // shared_from_this() and calls positionInLayoutRoot(), which finds the layout root through
    // instance. The constructor could offer neither.
    instance = std::make_shared<GameScene>();
    sceneButtonContainer.clear();
    // The layer itself joins the list, so singling out one button with selectButtonEnabled() also
    // turns off touch on the layer.
    putToButtonContainer(instance);
    instance->build();
    return instance;
}

void GameScene::build() {
    // The layout root; a missing layout still gives a root, so the scene
    // stands (empty) rather than failing every later look-up.
    scene_ = UiLayoutParser::parse(kLayoutFile);
    if (!scene_) {
        logLine(std::string("the layout ") + kLayoutFile +
                " could not be built; the scene is empty");
        scene_ = platform::Layer::create();
    }
    addChild(scene_, GameConst::UI_LAYER);
    setTouchEnable(true);

    auxiliary_ = Auxiliary::create();
    auxiliary_->node()->setVisible(false);
    scene_->addChild(auxiliary_->node(), LAYER_AUXLINE);

    if (auto container = element("bulletContainer")) {
        const platform::Size s = container->getContentSize();
        // The size is multiplied by the scale while the scale itself stays: a width of 200 at
        // scale 0.5 is stored as 100. A second pass over the same node would shrink it again, so
        // this belongs in build() and not in a level load.
        container->setContentSize(
            platform::Size(s.width * container->getScaleX(), s.height * container->getScaleY()));
    }

    // The tool bar first (its pause button joins the button list), then the bars.
    {
        // Held weakly so that the pause callback does not keep the scene alive; once the scene is
        // gone it does nothing.
        std::weak_ptr<GameScene> weak = std::static_pointer_cast<GameScene>(shared_from_this());
        platform::Node::Ptr pauseButton;
        toolbar_ = ToolBar::create(
            [weak] {
                if (auto s = weak.lock()) {
                    s->pause();
                }
            },
            &pauseButton);
        putToButtonContainer(pauseButton);
    }
    // Level 1 supplies the star scores only until loadLevel() sets those of the level played;
    // without a usable entry they start as zeros.
    ScoreRules::StarScores first{0, 0, 0};
    if (auto cfg = LevelConfigUtil::getLevelConfig(1)) {
        first = {cfg->start1, cfg->start2, cfg->start3};
    }
    // The score bar comes first because the skill bar here and the wall bonus further down are
    // both given it.
    scorebar_ = ScoreBar::create(first);
    skillbar_ = SkillBar::create(shared_from_this(), scorebar_);
    snowbar_ = SnowBar::create();
    go_ = element("Go");
    shootCountLabel_ = element("ShootCountLabel");
    pausedialog_ = PauseDialog::create();
    completedialog_ = CompleteDialog::create();
    overdialog_ = OverDialog::create();
    cancelInfectDialog_ = CancelInfectDialog::create();

    if (auto topBar = element("TopBarNode")) {
        if (topBar->getParent() != scene_.get()) {
            platform::Node::Ptr keep = topBar;
            // Read while the node still has its old parent, whose transform the conversion needs.
            // After the move the same spot on screen is expressed in the layout root's
            // coordinates.
            const platform::Vec2 at = positionInLayoutRoot(*topBar);
            topBar->removeFromParentAndCleanup(false);
            topBar->setPosition(at);
            scene_->addChild(keep, LAYER_TOPBAR);
        } else {
            topBar->setLocalZOrder(LAYER_TOPBAR);
        }
    }

    bubbles_ = BubbleMatrix::create(*this);
    scene_->addChild(bubbles_, LAYER_BUBBLES);
    header_ = HeadLine::create();
    if (header_) {
        bubbles_->addChild(header_, LAYER_HEADERLINE);
    }

    // Bullets, the gun, the shot count and the swap button.
    std::weak_ptr<BubbleMatrix> board = bubbles_;
    // The launcher parts are chained: the queue gets a plain pointer to the member lookMore_,
    // whose drawer takes new bullets from the queue; Bullets is then built on the queue, and the
    // swap button on Bullets. Keep this order, since each step dereferences what the one before it
    // made.
    queue_ = std::make_unique<BulletQueue>(BulletQueue::boardPalette(*this, [board] {
        auto b = board.lock();
        return b && DifferentSizeBubble::hasChangeColorBubbleInGame(*b);
    }));
    queue_->setPreview(&lookMore_);
    lookMore_.setDrawer([this] { return queue_->ensureBulletColor(queue_->genBullet()); });
    lookMore_.setNextSlot(std::dynamic_pointer_cast<platform::Sprite>(element("preBullet")));
    xiaoxueren1_ = element("xiaoxueren_1");
    xiaoxueren2_ = element("xiaoxueren_2");
    bullets_ = std::make_unique<Bullets>(
        *queue_, *this, std::dynamic_pointer_cast<platform::Sprite>(element("curBullet")),
        std::dynamic_pointer_cast<platform::Sprite>(element("preBullet")), xiaoxueren1_,
        xiaoxueren2_);
    shotCount_ = std::make_unique<ShotCount>(shootCountLabel_);
    bulletalert_ = std::make_unique<BulletAlert>(element("BulletAlert"));
    switchHost_ = std::make_unique<SwitchHost>(*this);
    // The swap button is optional: if the element is missing or is no Button, switchbutton_ stays
    // empty, and raiseLauncher() checks for that.
    if (auto button = std::dynamic_pointer_cast<Button>(element(SwitchButton::kElementName))) {
        switchbutton_ = SwitchButton::create(button, *bullets_, *switchHost_);
        putToButtonContainer(button);
    } else {
        logLine("no SwitchButton button in the layout; swapping is off");
    }
    buyBulletDialog_ = BuyBulletDialog::create();
    level_ = 1;
    // The engine is the map's; the level only fetches it.
    TutorialEngine::getInstance();

    // The special bubbles' tables; the countdown labels are copies of the
    // shot counter, and the infection reports a goal bubble to this scene.
    PoisonousBubble::initMap();
    LightningBubble::init();
    SkillBublle::init();
    InfectBubble::getInstance().init(shootCountLabel_);
    InfectBubble::getInstance().setHost(this);
    // Pools: energy trails, the wall-hit figures and the tutorial mask's holes.
    EnegryParticlePool::create(3);
    HolePool::create(3);
    std::weak_ptr<GameScene> self = std::static_pointer_cast<GameScene>(shared_from_this());
    wallBonus_ = WallBonus::create(shared_from_this(), scorebar_, [self] {
        auto s = self.lock();
        // A scene that is gone answers like a finished level, so the callback always has a state
        // to return.
        return s ? s->state_ : STATE_OVER;
    });
    gun_ = std::make_unique<Gun>(*this, [self](double x, double y) {
        if (auto s = self.lock()) {
            if (s->wallBonus_) {
                // The hit point arrives in the layout root's coordinates and goes through world
                // space into this layer's, the node the wall bonus was created with.
                platform::Vec2 p = s->convertToNodeSpace(s->scene_->convertToWorldSpace({x, y}));
                s->wallBonus_->playHitWallAction(p.x, p.y);
            }
        }
    });
    skillbar_->setHooks({[self] {
                             auto s = self.lock();
                             return s && s->state_ == STATE_GAMING && s->canShoot();
                         },
                         [self] {
                             auto s = self.lock();
                             if (!s) {
                                 return;
                             }
                             // A skill bullet already loaded is left alone, so a repeated call
                             // neither refunds nor reorders anything a second time.
                             if (Bubble::isSkillBubble(s->queue_->loaded())) {
                                 return;
                             }
                             // The refund looks at the bullet still loaded, so it has to come
                             // before setLoaded() overwrites that slot. The pictures are refreshed
                             // last, when the queue has its final content.
                             ToolBar::refundFor(s->queue_->loaded());
                             s->queue_->changeBulletOrderBack();
                             s->queue_->setLoaded(SkillBar::kSkillBullet);
                             s->bullets_->refresh();
                         }});
    if (auto b = skillbar_->skillButton()) {
        putToButtonContainer(b);
    }

    clutchShooter_ = element("clutchShooter");
    if (clutchShooter_) {
        clutchHome_ = clutchShooter_->getPosition();
        clutchShooter_->setVisible(false);
    }
    snowman_ = Snowman::create();

    // The launcher's layout heights, raised by the banner at each load.
    const char* launcher[] = {"bulletContainer", "basepoint"};
    for (int i = 0; i < 2; ++i) {
        if (auto n = element(launcher[i])) {
            launcherBaseY_[i] = n->getPositionY();
        }
    }

    EventCenter::registerHandler(SHOW_OVERDIALOG, "GameScene.showOverDialog",
                                 [self](const EventCenter::Responder&, const EventArgs&) {
                                     if (auto s = self.lock()) {
                                         s->showOverDialog();
                                     }
                                 });
}

platform::Scene::Ptr GameScene::getScene() {
    if (!SceneInstance) {
        SceneInstance = platform::Scene::create();
        // create() returns an existing layer if there is one, so a layer made before the first
        // getScene() is the one placed in the scene.
        SceneInstance->addChild(create(), 0, TAG_ROOTLAYER);
    }
    return SceneInstance;
}

void GameScene::purge() {
    if (instance) {
        instance->cancelRemoveTrigger();
        instance->hideOffers();
        // The event and the handler name must match the registration in build(), or the handler
        // stays registered after the scene is gone.
        EventCenter::unregister(SHOW_OVERDIALOG, "GameScene.showOverDialog");
        InfectBubble::getInstance().removeAllBubbleClock();
        // The infection singleton was given a plain pointer to this scene; it is cleared here
        // because nothing would tell it when the scene is freed.
        InfectBubble::getInstance().setHost(nullptr);
        // The bars that fly effects over the layer keep it; let them go so
        // the scene is freed with its last outside owner.
        instance->stopAllActions();
        instance->removeAllChildrenWithCleanup(true);
        instance->skillbar_.reset();
        instance->wallBonus_.reset();
    }
    ToolBar::clear();
    BubbleMatrix::destroyInstance();
    EnegryParticlePool::instance.reset();
    HolePool::purge();
    sceneButtonContainer.clear();
    // With both statics empty, the next create() or getScene() builds everything anew instead of
    // returning the old layer.
    instance.reset();
    SceneInstance.reset();
}

void GameScene::hideOffers() {
    if (buyBulletDialog_) {
        buyBulletDialog_->hide();
    }
    if (cancelInfectDialog_) {
        cancelInfectDialog_->hide();
    }
}

platform::Node::Ptr GameScene::element(const std::string& name) const {
    return ObjectCreator::getObjectByName(name);
}

double GameScene::bannerHeight() const {
    return LevelSeams::getADHeight();
}

// --- level life cycle ---

bool GameScene::loadLevel(int level) {
    // The configuration first: a level without a usable entry is refused
    // before anything of the scene changes (the score bar divides by the
    // third star score).
    std::optional<LevelConfig> cfg = LevelConfigUtil::getLevelConfig(level);
    if (!cfg) {
        logLine("level " + std::to_string(level) + " has no usable configuration; not loaded");
        return false;
    }
    // The board's file too: a level that cannot be played never shows.
    std::optional<Level> board = bubbles_->readLevel(level);
    if (!board) {
        logLine("level " + std::to_string(level) + " has no usable level file; not loaded");
        return false;
    }
    // No step below refuses the level, so the scene changes only from here on. config_ is set this
    // early because updateBackground() takes the picture's name from it.
    config_ = cfg;

    LevelSeams::showBannerAD(true);
    stopAllActions();
    // A removal still pending from the level left belongs to no board now.
    cancelRemoveTrigger();
    hideOffers();
    // The infected bubble of the level left is no bubble of this one.
    CancelInfectDialog::clearInfectBubble();
    if (skillbar_) {
        skillbar_->setSkillbarWillFull(false);
    }
    queue_->resetColorList(std::nullopt);
    DataHelper::setChartboosterUsedCount(ToolBar::BOOSTER_NAME_CHANGE_COLOR, 0);
    Helper::playBackgroundMusic(Resource::MUSIC_GAME);
    stopBulletAlert();
    BulletPool::resetBulletBubblePool();
    updateBackground(level);
    setLongLineMode(level);
    resumeRecursive();
    lookMore_.reset(level);
    auxiliary_->node()->setVisible(false);
    BuyBulletDialog::resetBuyBulletTime();
    if (cancelInfectDialog_) {
        cancelInfectDialog_->resetNeedCoin();
    }
    scorebar_->resetScore(cfg->start1, cfg->start2, cfg->start3);
    // Set before playGo() and resetScreen(): the start event carries level_, and the skill bar is
    // reset with it.
    level_ = level;
    isAutoShoot_ = false;
    isShooting_ = false;
    isHoneyColorInfected_ = false;
    isnotBuyBullet_ = false;
    shotCount_->reset(cfg->bc);
    // Has to precede playGo(). Without a banner that call switches to GAMING on the spot, and a
    // later assignment would throw the level back to READY. Until the switch, pause() is refused.
    state_ = STATE_READY;
    bubbles_->loadLevelData(*board);
    winCoins_ = 0;
    snowbar_->updateCountlabel();
    snowbar_->updateBigTaskLabel();
    playGo();
    // Counted after loadLevelData() has filled the board, so it is the number of bubbles the level
    // starts with.
    bubblecount_ = static_cast<int>(bubbles_->getBubblesFromMatrix()->size());
    ToolBar::initBooster(level, bannerHeight());
    resetColorList();
    setCharacter(90);
    auxiliary_->runAction();
    if (auto label = StrokeTTFFont::from(element("gameSceneLevel"))) {
        label->setString("lv." + std::to_string(level));
    }
    resetScreen();
    raiseLauncher();
    return true;
}

void GameScene::resetScreen() {
    if (go_) {
        go_->setVisible(false);
    }
    if (completedialog_) {
        completedialog_->hide();
    }
    if (pausedialog_) {
        pausedialog_->hide();
    }
    if (overdialog_) {
        overdialog_->hide();
    }
    if (LevelSeams::hooks().hideMapDialogs) {
        LevelSeams::hooks().hideMapDialogs();
    }
    if (clutchShooter_) {
        // Actions are stopped before the node goes back to the place noted in build(), so that one
        // still running cannot move it away again.
        clutchShooter_->stopAllActions();
        clutchShooter_->setVisible(false);
        clutchShooter_->setPosition(clutchHome_);
    }
    if (auto ball = skillbar_->airball()) {
        ball->setVisible(false);
    }
    if (xiaoxueren1_) {
        xiaoxueren1_->setVisible(true);
    }
    if (xiaoxueren2_) {
        xiaoxueren2_->setVisible(false);
    }
    skillbar_->reset(level_, bannerHeight());
    if (EnegryParticlePool::instance) {
        EnegryParticlePool::instance->recallAll();
    }
    bubbles_->resetBubblesAnimation();
    wallBonus_->resetAllHitWallActor();
    snowman_->reset(bannerHeight());
    if (LevelSeams::hooks().resetScoialNode) {
        LevelSeams::hooks().resetScoialNode();
    }
}

void GameScene::raiseLauncher() {
    const double banner = bannerHeight();
    const char* launcher[] = {"bulletContainer", "basepoint"};
    for (int i = 0; i < 2; ++i) {
        if (auto n = element(launcher[i])) {
            // Set from the stored layout height rather than added to the present one, so repeated
            // loads do not climb: a base of 300 with a banner of 50 gives 350 each time, and 300
            // again when the banner's height is 0.
            n->setPositionY(launcherBaseY_[i] + banner);
        }
    }
    if (switchbutton_) {
        switchbutton_->resetPosition(banner);
    }
}

void GameScene::updateBackground(int level) {
    const double w = DeviceScreen::width, h = DeviceScreen::height;
    if (auto topBar = element("TopBarNode")) {
        // Grown by the window's width over the layout's (more than 1 on a
        // window wider than 9:16), with everything on it, from its layout
        // size each time; then centred and flush with the top.
        const double f = UiLayoutParser::MinScale > 0 ? w / (1080 * UiLayoutParser::MinScale) : 1.0;
        const LayoutScale::Factors layout = LayoutScale::of(*topBar);
        topBar->setScaleX(layout.x * f);
        topBar->setScaleY(layout.y * f);
        const platform::Size now = topBar->getContentSize();
        const platform::Vec2 a = topBar->getAnchorPoint();
        const double shownW = now.width * topBar->getScaleX();
        const double shownH = now.height * topBar->getScaleY();
        // Finds where the anchor must lie for the bar to be centred with its top at h. For a
        // window 800 wide and a bar 600 wide, an anchor x of 0.5 gives 400 and an anchor x of 0
        // gives 100, the bar's left edge. An anchor y of 1 gives h itself.
        const platform::Vec2 world(w / 2 + (a.x - 0.5) * shownW, h - (1 - a.y) * shownH);
        topBar->setPosition(topBar->getParent() ? topBar->getParent()->convertToNodeSpace(world)
                                                : world);
    }
    if (auto bg = std::dynamic_pointer_cast<platform::Sprite>(element("Background"))) {
        if (config_ && !config_->background.empty()) {
            if (!showBackgroundPicture(*bg, config_->background)) {
                logLine("level " + std::to_string(level) + ": no picture " + config_->background +
                        " for the background; the layout's is kept");
            }
        }
        bg->setColor(Helper::COLOR_LIGHT_GREY);
    }
}

bool GameScene::showBackgroundPicture(platform::Sprite& bg, const std::string& name) {
    // The sprite keeps the screen-covering size the layout gave it, whatever
    // the picture's own size.
    const platform::Size before = bg.getContentSize();
    // Measured before the picture is replaced, because the content size can change with it and the
    // size on screen could no longer be worked out.
    const double shownW = before.width * bg.getScaleX();
    const double shownH = before.height * bg.getScaleY();
    // An atlas frame of that name is tried first, and setSpriteFrame() is called only for a name
    // the cache knows. Otherwise the name is loaded as a picture file; if that gives no pixels,
    // false is returned before any texture is set.
    if (!platform::SpriteFrameCache::getInstance().hasSpriteFrame(name) ||
        !bg.setSpriteFrame(name)) {
        // The backdrops are whole-screen pictures of their own, not atlas frames.
        auto texture = platform::Director::getInstance().getTextureCache().addImage(name);
        if (!texture || texture->pixelsWide() <= 0 || texture->pixelsHigh() <= 0) {
            return false;
        }
        bg.setTexture(texture);
        // Offset and rectangle may still be those of the frame shown before; the new texture is
        // shown whole, from its corner.
        bg.setFrameOffset(platform::Vec2(0, 0));
        bg.setTextureRect(platform::Rect(0, 0, texture->pixelsWide(), texture->pixelsHigh()));
    }
    const platform::Size now = bg.getContentSize();
    if (now.width > 0 && now.height > 0 && shownW > 0 && shownH > 0) {
        // The scale makes up for the new size: a backdrop shown 1080 wide with a picture of 540
        // gets a scale of 2. Width and height are treated separately, so a picture of other
        // proportions is stretched.
        bg.setScaleX(shownW / now.width);
        bg.setScaleY(shownH / now.height);
    }
    return true;
}

void GameScene::setLongLineMode(int level) {
    const char* name = ToolBar::BOOSTER_NAME_LONG_LINE;
    bool use =
        DataHelper::isChartboosterSelected(name) && DataHelper::isChartboosterEnabled(name, level);
    if (use) {
        const int count = DataHelper::getChartboosterCount(name);
        if (count <= 0) {
            LevelSeams::deselectLongLine();
            use = false;
        } else {
            // One is spent at each load, a replay of the same level included. While the booster
            // stays selected and enabled, a stock of 2 serves two loads; the third finds 0,
            // deselects it and plays without the long line. The flush writes the new stock out at
            // once.
            DataHelper::setChartboosterCount(name, std::max(0, count - 1));
            DataHelper::flush();
        }
    }
    auxiliary_->setLongLineMode(use);
}

void GameScene::pause() {
    // Only a running game can be paused; calls during the banner, in a pause or after the end are
    // ignored.
    if (state_ != STATE_GAMING) {
        return;
    }
    pauseRecursive();
    state_ = STATE_PAUSE;
    if (pausedialog_) {
        pausedialog_->show(this);
    }
    auxiliary_->node()->setVisible(false);
}

void GameScene::resume() {
    resumeRecursive();
    // Set without a look at the present state, so call this only for a game that pause() has
    // stopped.
    state_ = STATE_GAMING;
    if (pausedialog_) {
        pausedialog_->moveOut();
    }
}

void GameScene::playGo() {
    Helper::playEffect(Resource::SOUND_READY);
    std::weak_ptr<GameScene> self = std::static_pointer_cast<GameScene>(shared_from_this());
    auto started = [self] {
        auto s = self.lock();
        if (!s) {
            return;
        }
        // The state changes before the event is posted, so its handlers find the level already in
        // GAMING.
        s->state_ = STATE_GAMING;
        EventCenter::postEvent(TutorialEngine::EVENT_STARTPLAY, 0.00001,
                               {s->level_, platform::Node::Ptr(s)});
    };
    if (!go_) {
        // Without the banner the level starts at once.
        started();
        return;
    }
    ActionOperator::playActionByName(go_, "ReadyIn", 0, started);
}

void GameScene::playReady() {
    // No flow calls it: the go banner serves as the ready banner too.
    playGo();
}

void GameScene::onEnter() {
    LayerExtend::onEnter();
    platform::AudioEngine::getInstance().setBackgroundMusicVolume(1.0f);
    // Starts the calls of update() each frame, on which the bubble removal in onUpdate() depends.
    scheduleUpdate();
}

void GameScene::onExit() {
    LayerExtend::onExit();
    DataHelper::flush();
}

// --- the removal trigger and the per-frame update ---

void GameScene::playBubbleRemoveAnimation() {
    // A nonzero id means that a removal is already waiting. Further requests within the delay join
    // it, so several changes to the board end in one removal, timed from the first request.
    if (removeTrigger_ != 0) {
        return;
    }
    std::weak_ptr<GameScene> self = std::static_pointer_cast<GameScene>(shared_from_this());
    removeTrigger_ = scheduleOnce(
        [self](double) {
            if (auto s = self.lock()) {
                // The id is released as the timer fires, so that a request made from now on can
                // schedule a trigger of its own.
                s->removeTrigger_ = 0;
                s->shouldPlayBubbleRemoveAnimation_ = true;
            }
        },
        GameConst::TRIGGER_REMOVE_DELAY);
}

void GameScene::cancelRemoveTrigger() {
    if (removeTrigger_ != 0) {
        unschedule(removeTrigger_);
        removeTrigger_ = 0;
    }
    // Clears the second stage too: a timer that has already fired leaves only this flag, and the
    // next frame would act on it.
    shouldPlayBubbleRemoveAnimation_ = false;
}

void GameScene::update(double dt) {
    onUpdate(dt);
}

void GameScene::onUpdate(double) {
    if (!shouldPlayBubbleRemoveAnimation_) {
        return;
    }
    // Cleared first: a fault below must not replay the removal every frame.
    shouldPlayBubbleRemoveAnimation_ = false;
    // Asked once and kept, because removeRemainBubbles() changes the board. The same answer must
    // decide the clean-up, the kind of animation and the end of the level, which comes last.
    const bool complete = bubbles_->shootComplete();
    if (complete) {
        bubbles_->removeRemainBubbles();
        InfectBubble::getInstance().removeAllBubbleClock();
    }
    bubbles_->playBubbleRemoveAnimation(complete);
    if (complete) {
        levelComplete();
    }
}

// --- layout lines ---

double GameScene::lineY(const char* name, double fallback) {
    auto n = ObjectCreator::getObjectByName(name);
    // The fallback is returned as given, without conversion, so callers pass a height that already
    // suits the layout root.
    return n ? positionInLayoutRoot(*n).y : fallback;
}

platform::Vec2 GameScene::positionInLayoutRoot(const platform::Node& node) {
    // A node's position is in its parent's coordinates, so the parent does the conversion; a node
    // without a parent is taken to be in world coordinates already. If there is no scene yet, the
    // world position is the result.
    const platform::Vec2 world = node.getParent()
                                     ? node.getParent()->convertToWorldSpace(node.getPosition())
                                     : node.getPosition();
    if (instance && instance->scene_) {
        return instance->scene_->convertToNodeSpace(world);
    }
    return world;
}

double GameScene::getShootLinePositionY() const {
    // Raised by the banner like the launcher in raiseLauncher(), so the line and the gun keep
    // their distance: 300 in the layout with a banner of 50 gives 350.
    return lineY("ShootBaseLine", 0) + bannerHeight();
}

double GameScene::getHeadLineY() {
    auto topBar = ObjectCreator::getObjectByName("TopBarNode");
    if (!topBar) {
        return DeviceScreen::height;
    }
    double y = lineY("TopBarNode", DeviceScreen::height);
    if (instance && instance->header_) {
        const auto& h = instance->header_;
        // Lowers the line by the part of the header above its anchor, so a header placed at y has
        // its top edge on the bar's line. With a height of 100, a scale of 0.5 and an anchor y of
        // 0.5, a line at 1000 becomes 975.
        y -= h->getContentSize().height * h->getScaleY() * (1 - h->getAnchorPoint().y);
    }
    return y;
}

double GameScene::getAutoShootTopLineY() {
    // Without the layout line, 80 % of the screen height is used: 1536 on a height of 1920.
    return lineY("AutoShootTopLine", DeviceScreen::height * 0.8);
}

double GameScene::getBottomLineY() {
    return lineY("BottomLine", DeviceScreen::height * 0.25);
}

double GameScene::getDropLineY() {
    return lineY("DropLine", 0);
}

double GameScene::getScoreBarPositionY() const {
    return DeviceScreen::height;
}

platform::Vec2 GameScene::convertToGameLayerSpace(double x, double y) const {
    return convertToNodeSpace(platform::Vec2(x, y));
}

void GameScene::addWidgetToScene(const platform::Node::Ptr& widget, int zorder) {
    // Goes under the layout root, not this layer, so the widget's position and z-order count among
    // the layout's own nodes.
    scene_->addChild(widget, zorder);
}

// --- button list ---

void GameScene::putToButtonContainer(const platform::Node::Ptr& button) {
    if (button) {
        sceneButtonContainer.push_back(button);
    }
}

namespace {

void setControlTouch(platform::Node& node, bool on) {
    if (auto* b = dynamic_cast<Button*>(&node)) {
        b->setEnable(on);
    } else if (auto* l = dynamic_cast<LayerExtend*>(&node)) {
        l->setTouchEnable(on);
    }
}

bool controlTouch(platform::Node& node) {
    if (auto* b = dynamic_cast<Button*>(&node)) {
        return b->isEnable();
    }
    if (auto* l = dynamic_cast<LayerExtend*>(&node)) {
        return l->isTouchEnabled();
    }
    // Other node types count as enabled, so relieveAllButtons() passes over them;
    // setControlTouch() would not change them anyway.
    return true;
}

}  // namespace

void GameScene::selectButtonEnabled(const platform::Node::Ptr& button) {
    for (const auto& weak : sceneButtonContainer) {
        if (auto n = weak.lock()) {
            // Enables the given button and disables all other live entries. A null or unlisted
            // button therefore disables the whole list until relieveAllButtons() is called.
            setControlTouch(*n, n == button);
        }
    }
}

void GameScene::relieveAllButtons() {
    for (const auto& weak : sceneButtonContainer) {
        if (auto n = weak.lock()) {
            // Everything found disabled is enabled, whatever turned it off; no earlier state is
            // remembered, so a button that was off before selectButtonEnabled() comes back on.
            if (!controlTouch(*n)) {
                setControlTouch(*n, true);
            }
        }
    }
}

void GameScene::SwitchHost::refund(BulletQueue::Refund refund) {
    // Hands the queue's refund on to the tool bar, so the swap code needs no knowledge of
    // boosters.
    ToolBar::refund(refund);
}
