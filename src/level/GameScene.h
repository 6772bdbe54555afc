#pragma once
// The level scene: one layer for the life of the process into which each
// level is loaded. It holds the layout of "GameScene.json", the board, the
// launcher and the bars, runs the level's states and is the board's host.
//
// The implementation is split by concern: GameScene.cpp (creation, level
// load, states, the removal trigger and the per-frame update),
// GameSceneHost.cpp (what the board asks of the scene), GameSceneShoot.cpp
// (touches, aiming, firing, bullets and the shot count) and GameSceneEnd.cpp
// (completion, saving, the offers and losing).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardHost.h"
#include "board/BubbleMatrix.h"
#include "board/InfectBubble.h"
#include "engine/widgets/LayerExtend.h"
#include "level/LevelConfigUtil.h"
#include "level/boosters/LookMoreBubble.h"
#include "level/dialogs/BuyBulletDialog.h"
#include "level/dialogs/CancelInfectDialog.h"
#include "level/dialogs/CompleteDialog.h"
#include "level/dialogs/OverDialog.h"
#include "level/dialogs/PauseDialog.h"
#include "level/hud/ScoreBar.h"
#include "level/hud/SkillBar.h"
#include "level/hud/SnowBar.h"
#include "level/hud/Snowman.h"
#include "level/hud/WallBonus.h"
#include "level/shooting/Auxiliary.h"
#include "level/shooting/BulletAlert.h"
#include "level/shooting/BulletQueue.h"
#include "level/shooting/Bullets.h"
#include "level/shooting/Gun.h"
#include "level/shooting/ShotCount.h"
#include "level/shooting/SwitchButton.h"
#include "level/tutorial/TouchScreenSwitch.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

class GameScene : public LayerExtend,
                  public BoardHost,
                  public BulletsHost,
                  public InfectHost,
                  public TouchScreenSwitch {
public:
    using Ptr = std::shared_ptr<GameScene>;

    static constexpr int STATE_PAUSE = ::STATE_PAUSE;
    static constexpr int STATE_GAMING = ::STATE_GAMING;
    static constexpr int STATE_READY = ::STATE_READY;
    static constexpr int STATE_COMPLETE = ::STATE_COMPLETE;
    static constexpr int STATE_OVER = ::STATE_OVER;
    static constexpr int STATE_SHOPING = ::STATE_SHOPING;

    static constexpr int TAG_ROOTLAYER = 710;
    static constexpr int GAMESCENELAYER_PARTICLE = 5;
    static constexpr int LAYER_AUXLINE = 5;
    static constexpr int LAYER_TOPBAR = 6;
    static constexpr int LAYER_BUBBLES = 4;
    static constexpr int LAYER_HEADERLINE = 5;
    static constexpr const char* SHOW_OVERDIALOG = "showOverDialog";
    static constexpr const char* kLayoutFile = "GameScene.json";
    static constexpr double kLoseClearDelay = 1.5;
    static constexpr double kOverDialogDelay = 1.0;

    // Builds the scene once (later calls return it).
    static Ptr create();
    static Ptr getInstance() { return create(); }
    // The engine scene holding the layer (tag TAG_ROOTLAYER).
    static platform::Scene::Ptr getScene();
    // Forgets the scene and its board (tests; the end of the process).
    static void purge();
    static bool exists() { return instance != nullptr; }

    // --- level life cycle ---
    // Starts `level`; false (logged, nothing changed) when its configuration
    // is missing or unusable.
    bool loadLevel(int level);
    void replay() { loadLevel(level_); }
    void next() {}
    void pause();
    void resume();
    void playGo();
    void playReady();
    void playWin() {}
    void playAD() {}
    bool checkScore() const { return true; }

    // --- states and fields read by the dialogs and tests ---
    int getLevel() const { return level_; }
    int getState() const { return state_; }
    // The offers return the level to play once their move-out has ended.
    void setState(int state) { state_ = state; }
    int getShootCount() const { return shotCount_ ? shotCount_->shootCount() : 0; }
    int getRecordShootCount() const { return recordshootcount_; }
    int getBubbleCountAtLoad() const { return bubblecount_; }
    bool isShootingNow() const { return isShooting_; }
    // --- InfectHost ---
    bool isHoneyColorInfected() const override { return isHoneyColorInfected_; }
    // A goal bubble was infected: play stops at the next count of the shots
    // and the cancel-infection offer opens with that bubble.
    void honeyInfected(Bubble& honey) override;
    void setHoneyColorInfected(bool on) { isHoneyColorInfected_ = on; }
    bool shouldPlayBubbleRemoveAnimation() const { return shouldPlayBubbleRemoveAnimation_; }
    bool isRemoveTriggerPending() const { return removeTrigger_ != 0; }
    const std::vector<double>& getAutoShootAngle() const { return autoShootAngle_; }

    const platform::Node::Ptr& layoutRoot() const { return scene_; }
    const BubbleMatrix::Ptr& bubbles() const { return bubbles_; }
    const ScoreBar::Ptr& scorebar() const { return scorebar_; }
    // The layout node "ToolBar"; null without one.
    const platform::Node::Ptr& toolbar() const { return toolbar_; }
    const SkillBar::Ptr& skillbar() const { return skillbar_; }
    const CompleteDialog::Ptr& completedialog() const { return completedialog_; }
    const OverDialog::Ptr& overdialog() const { return overdialog_; }
    const PauseDialog::Ptr& pausedialog() const { return pausedialog_; }
    // Each dialog is null when the layout lacks it (logged at creation).
    const BuyBulletDialog::Ptr& buyBulletDialog() const { return buyBulletDialog_; }
    const CancelInfectDialog::Ptr& cancelInfectDialog() const { return cancelInfectDialog_; }
    BulletQueue& bulletQueue() { return *queue_; }
    Bullets& bullets() { return *bullets_; }
    LookMoreBubble& lookMore() { return lookMore_; }
    Auxiliary& auxiliary() { return *auxiliary_; }

    // --- layout lines (scene coordinates) ---
    double getShootLinePositionY() const;
    static double getHeadLineY();
    static double getAutoShootTopLineY();
    static double getBottomLineY();
    static double getDropLineY();
    double getScoreBarPositionY() const;
    platform::Vec2 convertToGameLayerSpace(double x, double y) const;
    // Where a node of the layout stands in the layout root (the space of the
    // board and the flying bullets), whatever its parents' anchors and scales.
    static platform::Vec2 positionInLayoutRoot(const platform::Node& node);
    void addWidgetToScene(const platform::Node::Ptr& widget, int zorder);

    // --- button list ---
    static void putToButtonContainer(const platform::Node::Ptr& button);
    static void selectButtonEnabled(const platform::Node::Ptr& button);
    static void relieveAllButtons();
    void disableTouchScreen() override { setTouchEnable(false); }
    void enableTouchScreen() override { setTouchEnable(true); }

    // --- aiming and firing ---
    bool onTouchBegan(double x, double y) override;
    void onTouchMove(double x, double y) override;
    void onTouchEnd(double x, double y) override;
    void showAuxiliaryLine(double x, double y);
    void hideAuxiliaryLine(double x, double y);
    bool canShoot() const;
    void shoot(double shootPointX, double shootPointY);
    // "basepoint" in the layout root: where every shot is aimed from.
    platform::Vec2 basePoint() const;

    // --- bullets and shots ---
    void resetColorList();
    void setCharacter(double angle);
    void decreaseShootCount(int count);
    void setShootCount(int count);
    void stopBulletAlert();

    // --- end of a level ---
    void levelComplete();
    void shootRemainBubble();
    void autoShoot();
    void playclutchShootAnimation();
    void showCompleteDialog();
    // Saves the win as it stands: the coins it earned so far, the best score
    // and the stars, written in one flush, and the next level opened. Called
    // as soon as the level is won and again when the automatic shots end.
    void saveWin(int star, long long score);
    void saveLevelScore(int level, int star, long long score);
    void openNextLevel();
    int getNextLevel() const;
    void gameOver(Bubble* infectHoney = nullptr);
    void notBuyBullet(Bubble* infectHoney = nullptr);
    void showOverDialog();

    // --- engine callbacks ---
    void onEnter() override;
    void onExit() override;
    void update(double dt) override;
    // The per-frame work waits for a landed shot.
    bool updateWanted() const override { return shouldPlayBubbleRemoveAnimation_; }
    void onUpdate(double dt);

    // --- BoardHost ---
    int state() const override;
    bool isnotBuyBullet() const override { return isnotBuyBullet_; }
    bool isAutoShoot() const override { return isAutoShoot_; }
    double auxiliaryEndY() const override { return auxiliaryEndY_; }
    void setAuxiliaryEndY(double y) override { auxiliaryEndY_ = y; }
    std::optional<std::string> lastCreateBulletColor() const override;
    int sameBulletCount() const override;
    void setSameBulletData(const std::string& color) override;
    platform::Node* gameLayer() override { return scene_.get(); }
    platform::Node* effectLayer() override { return this; }
    platform::Node::Ptr headLineNode() override { return header_; }
    double headLineY() const override { return getHeadLineY(); }
    double bottomLineY() const override { return getBottomLineY(); }
    double dropLineY() const override { return getDropLineY(); }
    double autoShootTopLineY() const override { return getAutoShootTopLineY(); }
    platform::Vec2 bulletBagPosition() const override;
    double bannerHeight() const override;
    platform::Node* goalBar() override;
    platform::Node::Ptr goalBarSnow() override;
    platform::Vec2 goalBarSnowScale() const override;
    void prepareBullet() override;
    void shootComplete() override;
    void checkBulletCount() override;
    void playBubbleRemoveAnimation() override;
    void reflection(Bubble& bullet) override;
    void changeShootCount(int delta) override;
    void changeScore(int score) override;
    void setToAddScore(int score) override;
    void changeScorebyToAddScore() override;
    void particlebulletshoot(platform::Vec2 centre, const std::optional<std::string>& color,
                             int count, bool completed) override;
    void onHoneyArrived() override;
    void onTaskArrived() override;
    void playEffect(const std::string& file) override;
    void playRemoveSound(int times) override;
    void playNamedAction(platform::Node& node, const std::string& name, double delay) override;
    platform::Node::Ptr niceSprite() override;
    platform::Node::Ptr comboSprite() override;

    // --- BulletsHost ---
    bool isShooting() const override { return isShooting_; }
    void setShooterAngle(double angle) override;
    void resetShooter() override;

    GameScene() = default;
    ~GameScene() override;

private:
    // What the swap button asks of the scene.
    class SwitchHost : public SwitchButtonHost {
    public:
        explicit SwitchHost(GameScene& scene) : scene_(scene) {}
        int state() const override { return scene_.state_; }
        bool canShoot() const override { return scene_.canShoot(); }
        int level() const override { return scene_.level_; }
        platform::Node::Ptr sceneNode() override { return scene_.shared_from_this(); }
        void relieveAllButtons() override { GameScene::relieveAllButtons(); }
        void refund(BulletQueue::Refund refund) override;

    private:
        GameScene& scene_;
    };

    void build();
    void updateBackground(int level);
    // Shows `name` (an atlas frame or a picture file) at the sprite's current
    // displayed size; false when there is no such picture.
    static bool showBackgroundPicture(platform::Sprite& bg, const std::string& name);
    void setLongLineMode(int level);
    void resetScreen();
    void cancelRemoveTrigger();
    void hideOffers();
    void raiseLauncher();
    platform::Node::Ptr element(const std::string& name) const;
    // A layout line's height in the scene, or `fallback` without the element.
    static double lineY(const char* name, double fallback);

    static Ptr instance;
    static platform::Scene::Ptr SceneInstance;
    static std::vector<std::weak_ptr<platform::Node>> sceneButtonContainer;

    int level_ = 1;
    int state_ = STATE_READY;
    int recordshootcount_ = 0;
    int bubblecount_ = 0;
    bool isShooting_ = false;
    bool isAutoShoot_ = false;
    bool isHoneyColorInfected_ = false;
    bool isnotBuyBullet_ = false;
    bool shouldPlayBubbleRemoveAnimation_ = false;
    platform::ScheduleHandle removeTrigger_ = 0;
    double auxiliaryX_ = 0, auxiliaryY_ = 0;
    double auxiliaryEndX_ = 0, auxiliaryEndY_ = 0;
    double lastTouchPointX_ = 0, lastTouchPointY_ = 0;
    std::vector<double> autoShootAngle_;
    std::size_t autoShootIndex_ = 0;
    std::optional<LevelConfig> config_;
    // The coins the level's win has added so far (saved twice, paid once).
    long long winCoins_ = 0;

    platform::Node::Ptr scene_;
    BubbleMatrix::Ptr bubbles_;
    platform::Node::Ptr header_;
    platform::Node::Ptr toolbar_;
    Auxiliary::Ptr auxiliary_;
    std::unique_ptr<BulletQueue> queue_;
    std::unique_ptr<Bullets> bullets_;
    std::unique_ptr<Gun> gun_;
    std::unique_ptr<ShotCount> shotCount_;
    std::unique_ptr<BulletAlert> bulletalert_;
    std::unique_ptr<SwitchHost> switchHost_;
    SwitchButton::Ptr switchbutton_;
    ScoreBar::Ptr scorebar_;
    SkillBar::Ptr skillbar_;
    SnowBar::Ptr snowbar_;
    Snowman::Ptr snowman_;
    WallBonus::Ptr wallBonus_;
    LookMoreBubble lookMore_;
    CompleteDialog::Ptr completedialog_;
    OverDialog::Ptr overdialog_;
    PauseDialog::Ptr pausedialog_;
    BuyBulletDialog::Ptr buyBulletDialog_;
    CancelInfectDialog::Ptr cancelInfectDialog_;
    platform::Node::Ptr go_, shootCountLabel_, clutchShooter_, xiaoxueren1_, xiaoxueren2_;
    platform::Vec2 clutchHome_;
    double launcherBaseY_[3] = {0, 0, 0};
};
