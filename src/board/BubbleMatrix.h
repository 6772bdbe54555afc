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
#include "board/DifferentSizeBubble.h"
#include "board/LevelFile.h"
#include "platform/AnimatedSprite.h"
#include "platform/Node.h"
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
        return set.find(CellKey::fromPosition(p));
    }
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
    // The same from decoded data.
    void loadLevelData(const Level& level);
    Bubble* addBubble(double x, double y, bool flag, const std::string& name,
                      Bubble* given = nullptr);
    double getMoveInDistance() const { return geometry_.getMoveInDistance(bottom_); }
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
    void playBigBubbleScoreAnimation(DifferentSizeBubble& b);
    void playNullRemoveAnimation(Bubble& b);
    // A removed honey bubble flies to the goal bar; it scores on arrival.
    void playHoneyColorScoreAction(Bubble& b);
    void displayScore(int score, platform::Vec2 at, double delay);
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
    // The distance of the scroll-down rule (positive downwards), or nothing.
    std::optional<double> scrollDownDistance() const;

    // --- pools ---
    Bubble* getBubbleFromPool();
    void resetToPool(Bubble& b);
    static void resetBubbleState(Bubble& b);
    void resetBubblePool();
    std::size_t getBubblePoolSize() const { return pool_.size(); }
    std::size_t getBubbleCount() const { return allBubbles_.size(); }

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

    // Counters of the effect pools (tests and diagnostics).
    std::size_t skippedEffectAnimations() const { return skippedAnimations_; }

    BubbleMatrix(BoardHost& host, const BoardGeometry& geometry);
    ~BubbleMatrix() override;

private:
    struct EffectAnimation {
        platform::AnimatedSprite::Ptr sprite;
        bool inUse = false;
    };
    struct Mark {
        platform::Sprite::Ptr sprite;
        bool inUse = false;
    };

    void build();
    void createBubblePool();
    platform::Sprite::Ptr getBubbleScoreLabelFromPool();
    void resetScoreLabelToPool(const platform::Sprite::Ptr& s);
    platform::AnimatedSprite::Ptr getBubbleEffectFromPool();
    DifferentSizeBubble::Ptr getMultiCellFromPool(int sizeClass);
    void putMultiCellToPool(const DifferentSizeBubble::Ptr& b);
    void addDiffrentSizeBubbleToMatrix(double x, double y, int sizeClass, const std::string& name);
    bool playEffectAnimation(std::vector<EffectAnimation>& pool, const char* name,
                             platform::Vec2 at, platform::Size size);
    platform::Sprite::Ptr getMark(std::vector<Mark>& pool, const char* frame);
    void moveToScoreBar(const platform::Sprite::Ptr& mark, const Bubble& b,
                        std::vector<Mark>& pool);
    platform::Vec2 toEffectLayer(platform::Vec2 boardPoint) const;
    void dropBubble(Bubble& b, int index);
    void popBubble(Bubble& b);
    void resetEffects();

    BoardHost* host_;
    BoardGeometry geometry_;
    std::unique_ptr<BoardSpecials> specials_;
    LevelReader levelReader_;
    platform::Node::Ptr batch_;
    std::shared_ptr<BubbleSet> cached_ = std::make_shared<BubbleSet>();
    bool matrixDirty_ = false;
    double bottom_;

    std::vector<Bubble::Ptr> allBubbles_;
    std::vector<Bubble*> pool_;
    std::vector<DifferentSizeBubble::Ptr> bigPool_, middlePool_;
    std::vector<platform::Sprite::Ptr> scorePool_, scoreUsed_;
    std::vector<platform::AnimatedSprite::Ptr> effectPool_, effectUsed_;
    std::vector<EffectAnimation> bombAnimations_, lightAnimations_, skillAnimations_;
    std::vector<Mark> poisonPool_, curePool_;
    std::vector<Bubble::Ptr> honeyPool_;
    std::vector<Bubble::Ptr> honeyUsed_;
    std::size_t skippedAnimations_ = 0;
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
