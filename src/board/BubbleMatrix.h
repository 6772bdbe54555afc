#pragma once
// The board: one node, made once with the level scene and reused for every
// level, holding every bubble of the level on the hexagonal grid. Every cell
// lookup goes through the cell key of a bubble's cell centre (`oriX`, `oriY`).
//
// The board reaches the level scene only through its BoardHost, and the
// special bubbles only through its BoardSpecials hooks.
//
// The implementation is split by concern: BubbleMatrix.cpp (creation, pools,
// the bubble set), BubbleMatrixLoad.cpp, BubbleMatrixCollision.cpp,
// BubbleMatrixLanding.cpp, BubbleMatrixMatch.cpp, BubbleMatrixRemoval.cpp and
// BubbleMatrixScroll.cpp.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BoardHost.h"
#include "board/BoardSpecials.h"
#include "board/Bubble.h"
#include "board/BubbleSizeMap.h"
#include "board/DifferentSizeBubble.h"
#include "board/LevelFile.h"
#include "board/UsablePool.h"
#include "engine/sprites/AnimationEffect.h"
#include "engine/sprites/XParticleSystemQuad.h"
#include "platform/Node.h"
#include "platform/ParticleSystem.h"
#include "platform/Sprite.h"

class BubbleMatrix : public platform::Node {
public:
    using Ptr = std::shared_ptr<BubbleMatrix>;
    using SetPtr = std::shared_ptr<const BubbleSet>;
    // Gives a level file's bytes, or nothing when it can't be read.
    using LevelReader = std::function<std::optional<std::string>(const std::string& path)>;

    // Builds the board for the window (DeviceScreen) and makes it `instance`.
    static Ptr create(BoardHost& host);
    static BubbleMatrix* getInstance();
    // Forgets the instance (tests; the end of the process).
    static void destroyInstance();

    const BoardGeometry& geometry() const { return geometry_; }
    platform::Size BubbleSize() const { return geometry_.BubbleSize(); }
    double top() const { return geometry_.top(); }
    double bottom() const { return bottom_; }
    BoardHost& host() { return *host_; }
    BoardSpecials& specials() { return *specials_; }
    void setSpecials(std::unique_ptr<BoardSpecials> specials);
    void setLevelReader(LevelReader reader) { levelReader_ = std::move(reader); }
    platform::Node& batch() { return *batch_; }

    // --- the bubble set ---
    // The map from cell key to bubble; `includeHidden` always rebuilds. Callers
    // keep the pointer for as long as they walk it: a rebuild makes a new map.
    SetPtr getBubblesFromMatrix(bool includeHidden = false);
    void setDirty() { matrixDirty_ = true; }
    bool isDirty() const { return matrixDirty_; }
    static Bubble* getBubbleByPosition(const BubbleSet& set, platform::Vec2 p) {
        return set.find(makeKeyByPosition(p));
    }
    static Bubble* isInFixedBubbles(platform::Vec2 p, const BubbleSet& set) {
        return getBubbleByPosition(set, p);
    }
    static CellKey makeKeyByPosition(platform::Vec2 p) { return CellKey::fromPosition(p); }
    // Whether a position of the list lies within 0.0001 of `p` on both axes.
    static bool isInSameColor(platform::Vec2 p, std::span<const platform::Vec2> positions);
    // Members in the six cells around p, in neighbour order.
    std::vector<Bubble*> getRoundBubble(const BubbleSet& set, platform::Vec2 p) const;
    std::vector<Bubble*> getRoundBubble(platform::Vec2 p);
    std::vector<Bubble*> getTopBubbles(const BubbleSet& set) const;
    std::vector<Bubble*> getNeedRemovedBubble() const;
    std::vector<std::string> getRemainColors();
    double recalculateBottom();
    double getMatrixBottom() const { return getPositionY() + bottom_; }
    double getTop() const { return geometry_.getTop(); }
    double getMatrixHeight() const { return top() - bottom_ + geometry_.cellHeight(); }
    void resetPosition();

    // --- loading ---
    // Empties the board and loads "data/level_N.mp". False (logged, board left
    // empty and not loaded) when the file is missing or can't be used.
    bool loadLevel(int level);
    // Reads and decodes "data/level_N.mp" without touching the board;
    // nothing (logged) when it is missing or can't be used.
    std::optional<Level> readLevel(int level) const;
    // The same from decoded data.
    void loadLevelData(const Level& level);
    Bubble* addBubble(double x, double y, bool flag, const std::string& name,
                      Bubble* given = nullptr);
    // Places a level's entries in order, a multi-cell bubble over its cells.
    void addBubbleToMatrix(const std::vector<LevelBubble>& entries);
    double getMoveInDistance() const { return geometry_.getMoveInDistance(bottom_); }
    // The slide up after loading, with the board's kept move.
    void moveIn(double distance);
    bool isLoadComplete() const { return isLoaded; }
    void loadedComplete() { isLoaded = true; }

    // --- collision and landing ---
    std::optional<int> isCollision(Bubble& bullet);
    // The free cell centre, nothing (contact without a free cell) or -1 (no contact)
    // as a variant: `contact` false for no contact.
    struct Hit {
        bool contact = false;
        std::optional<platform::Vec2> cell;
    };
    Hit isHitBubble(const Bubble& bubble, platform::Vec2 p, const Bubble& bullet);
    std::optional<platform::Vec2> getFreePositionOfBubble(platform::Vec2 centre,
                                                          platform::Vec2 reference,
                                                          std::span<const platform::Vec2> offsets);
    std::optional<int> hitBubble(Bubble& bubble, platform::Vec2 p, Bubble& bullet);
    std::optional<int> isHitTopLine(platform::Vec2 p, Bubble& bullet);
    // The landing orders once a cell is chosen.
    int landNextTo(Bubble& touched, platform::Vec2 cell, Bubble& bullet);
    int landUnderCeiling(platform::Vec2 cell, Bubble& bullet);
    // A lightning, skill or bomb lander plays its animation and clears its area.
    void fireSpecialLander(Bubble& lander, platform::Vec2 cell);
    // What a landing set off, check by check.
    struct LandingOutcome {
        bool matched = false;
        bool honey = false;
        bool row = false;
        IceHit ice;
        bool support = false;
        bool spike = false;
        bool rainbowGone = false;
        bool sameColor = false;
        bool bomb = false;
        bool nullRemoved = false;
        bool specialBullet = false;
    };
    // The checks both landing orders end with, from the honey bubbles on.
    void checkAroundLander(Bubble& lander, const std::vector<Bubble*>& round, LandingOutcome& o);
    bool removeRainBubble(Bubble& lander);
    bool removeHoney(Bubble& lander, const std::vector<Bubble*>& round);
    bool removeBySpike(Bubble& lander, const std::vector<Bubble*>& round);
    void playShakeAnimation(const std::vector<Bubble*>& round, Bubble& lander);

    // --- matching and dropping ---
    bool markSameColor(platform::Vec2 cell, const std::string& color);
    void removeHangAirBubbles();
    void removeRemainBubbles();

    // --- removal and scoring ---
    void playBubbleRemoveAnimation(bool completed);
    // The end step of one bubble's removal.
    void playBubbleScoreAnimation(Bubble& b, bool isHoneyFlight);
    // A bubble's kept shrink to nothing (0.1 s for a pop), then its end step.
    void shrinkThenScore(Bubble& b, double seconds);
    void shrinkThenScore(DifferentSizeBubble& b);
    // A bubble's kept fall, number `i` of the removal, along a curve to the
    // drop line, then its end step.
    void dropThenScore(Bubble& b, int i);
    void dropThenScore(DifferentSizeBubble& b, int i);
    // Starts a pop effect at a point of the effect layer (skipped, logged
    // once, when the animation is missing).
    void showPopEffect(platform::Vec2 at);
    // A point of the board in the effect layer.
    platform::Vec2 toEffectLayer(platform::Vec2 boardPoint) const;
    // Flies a node to the goal bar in 1 s and then calls `arrived` (at once
    // after the second when there is no goal bar).
    void flyToGoalBar(const platform::Node::Ptr& node, std::function<void()> arrived);
    // A layout element of the level scene by name, or null.
    static platform::Node::Ptr layoutElement(const std::string& name);
    // Gives `to` the picture of a layout sprite; false when the element is
    // missing or not a sprite.
    static bool copyPicture(platform::Sprite& to, const platform::Node::Ptr& from);
    // A removed honey bubble flies to the goal bar; it scores on arrival.
    void playHoneyColorScoreAction(Bubble& b);
    void displayScore(int score, platform::Vec2 at, double delay);
    // Gives a score picture the look of the layout element "ScoreSprite"
    // followed by the score (its text, or its picture) and returns that
    // element's scale, the size the picture grows to. Without such an
    // element (logged once) a text picture shows the number at scale 1.
    double setScore(platform::Node& picture, int score);
    // Starts the removal particles of an ice multi-cell or support bubble at a
    // point of the effect layer; other bubbles have none.
    void showBubbleRemoveParticle(const Bubble& b, platform::Vec2 at);
    void showBubbleRemoveParticle(const DifferentSizeBubble& b, platform::Vec2 at);
    // The special bullets' effect animations; each is skipped when none of its
    // kind is free.
    bool playBombAnimation(const Bubble& b);
    bool playLightAnimation(const Bubble& b);
    bool playSkillhitAnimation(const Bubble& b);
    // The honey hint when a level fails: "ScaleHoney" on every honey bubble and
    // task multi-cell bubble, or on one infected honey bubble.
    void showRemainHoney();
    void showInfectHoney(Bubble& b);

    // --- shot completion and scrolling ---
    bool shootComplete();
    bool shouldMoveUp() const;
    void moveUp();
    // Refused (logged, false) while a scroll runs.
    bool fastMoveDownMatrix(double distance);
    void moveDownComplete() { isMoveDowning = false; }
    // The board's two kept moves, the slide after loading (it ends the
    // loading) and the scroll (it clears `isMoveDowning`): made once when the
    // board is made and re-timed for every use.
    const platform::Action* slideAction() const { return slide_.get(); }
    const platform::Action* scrollAction() const { return scroll_.get(); }
    // The distance of the scroll-down rule (positive downwards), or nothing.
    std::optional<double> scrollDownDistance() const;

    // --- pools ---
    Bubble* getBubbleFromPool();
    void resetToPool(Bubble& b);
    static void resetBubbleState(Bubble& b);
    void resetBubblePool();
    // Every bubble on the board back to the pool at once.
    void forceRemoveAllBubble();
    std::size_t getBubblePoolSize() const { return pool_.size(); }
    std::size_t getBubbleCount() const { return allBubbles_.size(); }
    // Multi-cell bubbles: the first usable, or one more.
    DifferentSizeBubble::Ptr getBigBubbleFromPool() { return getMultiCellFromPool(BUBBLESIZE_BIG); }
    DifferentSizeBubble::Ptr getMiddleBubbleFromPool() {
        return getMultiCellFromPool(BUBBLESIZE_MIDDLE);
    }
    // A multi-cell bubble whose cells went back (putBubbleToPool of the
    // bubble) returns: cleared, free, detached, out of `bigBubbleInGame`.
    void putBigBubbleToPool(const DifferentSizeBubble::Ptr& b) { putMultiCellToPool(b); }
    void putMiddleBubbleToPool(const DifferentSizeBubble::Ptr& b) { putMultiCellToPool(b); }
    void resetBigBubblePool();
    void resetMiddleBubblePool();
    const std::vector<DifferentSizeBubble::Ptr>& bigBubblePool() const { return bigPool_; }
    const std::vector<DifferentSizeBubble::Ptr>& middleBubblePool() const { return middlePool_; }
    // Flying honey sprites.
    Bubble::Ptr getHoneyBubbleFromPool();
    void putHoneyBubbleToPool(Bubble& b);
    void resetHoneyBubblePool();
    const UsablePool<Bubble>& honeyBubblePool() const { return honeyPool_; }
    // Score pictures (copies of the layout element "ScoreSprite10") and pop effects.
    void createScoreLabelPool();
    void resetScoreLabelPool();
    std::size_t scorePoolSize() const { return scorePool_.size() + scoreUsed_.size(); }
    void resetEffectPool();
    std::size_t effectPoolSize() const { return effectPool_.size(); }
    // Removal particles.
    XParticleSystemQuad::Ptr getBigIceParticleFromPool();
    XParticleSystemQuad::Ptr getMiddleIceParticleFromPool();
    XParticleSystemQuad::Ptr getSupportParticleFromPool();
    void putRemoveParticleToPool(XParticleSystemQuad& p);
    void resetRemoveParticlePool();
    const UsablePool<XParticleSystemQuad>& bigIceParticlePool() const { return bigIce_.pool; }
    const UsablePool<XParticleSystemQuad>& middleIceParticlePool() const { return middleIce_.pool; }
    const UsablePool<XParticleSystemQuad>& supportParticlePool() const { return support_.pool; }
    // Task fly icons (usable from the first level load on).
    DifferentSizeBubble::Ptr getBigTaskFlyIcon();
    void putBigTaskFlyIcon(DifferentSizeBubble& icon);
    void resetBigTaskFlyIconPool();
    const UsablePool<DifferentSizeBubble>& bigTaskIconPool() const { return taskIcons_; }
    // Shot marks "-3.png" and "+3.png".
    platform::Sprite::Ptr getPosionAnimation();
    void putPosionToPool(platform::Sprite& mark);
    platform::Sprite::Ptr getCureAnimation();
    void putCureToPool(platform::Sprite& mark);
    const UsablePool<platform::Sprite>& poisonMarkPool() const { return poisonPool_; }
    const UsablePool<platform::Sprite>& cureMarkPool() const { return curePool_; }
    // Stops, hides and gives back every bomb, lightning and skill animation and
    // every shot mark (the level scene calls it after loading).
    void resetBubblesAnimation();
    // Level-load resets: the goal bar's animated picture, "NiceSprite", "ComboSprite".
    void resetUIanimation();
    void resetNiceLabel();
    void resetComboLabel();
    // A new explosion with the settings of the layout element
    // "BubbleRemoveExplosion" (null, logged, without one).
    static platform::ParticleSystem::Ptr copyRemoveExplosion();
    static platform::ParticleSystem::Ptr copyExplosion(const platform::ParticleSystem& tmpl);
    // Every member, hidden ones included, made visible.
    void setBubbleVisible();
    void setBubbleVisibleForMoveDown() { setBubbleVisible(); }

    // --- fields ---
    int HoneyCount = 0;
    int bigHoneyCount = 0;
    int CurrentHoneyCount = 0;
    int CurrentBigHoneyCount = 0;
    int combo = 0;
    bool isLoaded = false;
    bool isMoveDowning = false;
    std::vector<DifferentSizeBubble::Ptr> bigBubbleInGame;
    std::vector<Bubble*> showGiftContainer;
    // Where the shot marks fly: the "BulletBag" element, taken when the board
    // is made.
    double scoreX = 0, scoreY = 0;

    // Counters of the effect pools (tests and diagnostics).
    std::size_t skippedEffectAnimations() const { return skippedAnimations_; }

    BubbleMatrix(BoardHost& host, const BoardGeometry& geometry);
    ~BubbleMatrix() override;

private:
    struct EffectAnimation {
        AnimationEffect::Ptr sprite;
        bool inUse = false;
    };
    struct ParticlePool {
        UsablePool<XParticleSystemQuad> pool;
        bool loaded = true;
        bool missingReported = false;
    };

    struct ScorePicture {
        platform::Node::Ptr node;
        std::shared_ptr<ScorePop> pop;
    };

    void build();
    void createBigBubblePool();
    void crateMiddleBubblePool();
    void createEffectPool();
    // A pop effect whose animation ended, free again.
    static void resetEffectToPool(AnimationEffect& effect);
    platform::Sprite::Ptr poisonSpritecreate();
    platform::Sprite::Ptr cureSpritecreate();
    void createBubbleMatrixLoadedAction();
    void createMoveDownMatrix();
    void createBubblePool();
    ScorePicture createSingleScoreLabel();
    ScorePicture getBubbleScoreLabelFromPool();
    void resetScoreLabelToPool(const platform::Node* picture);
    // Logs a missing layout element once; false.
    bool reportMissingElement(const std::string& name);
    // Logs a line the first time it comes; false.
    bool logOnce(const std::string& line);
    // A kept move of the board that calls `end` on the board when it arrives.
    std::shared_ptr<MoveToPoint> makeBoardMove(void (BubbleMatrix::*end)());
    AnimationEffect::Ptr getBubbleEffectFromPool();
    AnimationEffect::Ptr createSingleEffect();
    // Loads the frame-animation files of the pops and the special bullets.
    static void loadEffectAnimations();
    // Logs a missing animation once; false.
    bool reportMissingAnimation(const std::string& name);
    void createRemoveParticlePool();
    void createBigTaskFlyIconPool();
    void createBombAndLightAndSkillAnimation();
    void createPoisonAndCurePool();
    void createHoneyBubblePool();
    platform::Sprite::Ptr makeMark(const char* frame);
    XParticleSystemQuad::Ptr takeParticle(ParticlePool& pool, const char* what);
    EffectAnimation* getAnimationFromPool(std::vector<EffectAnimation>& pool);
    void putAnimationToPool(EffectAnimation& a);
    DifferentSizeBubble::Ptr getMultiCellFromPool(int sizeClass);
    void putMultiCellToPool(const DifferentSizeBubble::Ptr& b);
    void addDiffrentSizeBubbleToMatrix(double x, double y, int sizeClass, const std::string& name);
    bool playEffectAnimation(std::vector<EffectAnimation>& pool, const char* name,
                             platform::Vec2 at, platform::Size size);
    void moveToScoreBar(const platform::Sprite::Ptr& mark, const Bubble& b,
                        UsablePool<platform::Sprite>& pool);
    // The fall of a removal's bubble number `i`: the curve's points and its time.
    struct Fall {
        double duration;
        platform::Vec2 c1, c2, end;
    };
    Fall fallFrom(platform::Vec2 at, int i) const;

    BoardHost* host_;
    BoardGeometry geometry_;
    std::unique_ptr<BoardSpecials> specials_;
    LevelReader levelReader_;
    platform::Node::Ptr batch_;
    std::shared_ptr<MoveToPoint> slide_, scroll_;
    std::shared_ptr<BubbleSet> cached_ = std::make_shared<BubbleSet>();
    bool matrixDirty_ = false;
    double bottom_;

    std::vector<Bubble::Ptr> allBubbles_;
    std::vector<Bubble*> pool_;
    std::vector<DifferentSizeBubble::Ptr> bigPool_, middlePool_;
    std::vector<ScorePicture> scorePool_, scoreUsed_;
    std::vector<AnimationEffect::Ptr> effectPool_;
    std::vector<EffectAnimation> bombAnimations_, lightAnimations_, skillAnimations_;
    UsablePool<platform::Sprite> poisonPool_, curePool_;
    UsablePool<Bubble> honeyPool_;
    ParticlePool bigIce_, middleIce_, support_;
    UsablePool<DifferentSizeBubble> taskIcons_;
    std::size_t skippedAnimations_ = 0;
    // Lines already logged by logOnce.
    std::vector<std::string> loggedOnce_;
    // The x of the row animations, fixed when the board is made.
    double effectX_ = 0;
    unsigned walk_ = 0;
    // Scratch index of the set by column and row for the drop walk.
    struct CellGrid {
        std::vector<std::pair<CellIndex, Bubble*>> members;
        std::vector<Bubble*> cells;
        std::vector<CellIndex> queue;
        int minRow = 0;
        int rows = 0;
        int columns = 0;
    };
    bool indexCells(const BubbleSet& all);
    CellGrid grid_;
};
