#pragma once
// A multi-cell bubble: one large picture over three (middle) or seven (big)
// cells. The board fills each covered cell with an ordinary bubble named
// "200.png" whose `bigBubble` points here; collision, snapping and dropping
// work on those cells, which pass what happens to them on to this bubble.
//
// What both sizes share is here; BigSizeBubble and MiddleSizeBubble give
// their cell layout and their pool. The implementation is split by concern:
// DifferentSizeBubble.cpp (pictures, colours, the shake),
// DifferentSizeBubbleBoard.cpp (cells, pools, removal, the task flight and
// scoring) and DifferentSizeBubbleSpecials.cpp (ice, colour cycling and the
// clearers).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardSpecials.h"
#include "board/Bubble.h"
#include "platform/Sprite.h"

class BubbleMatrix;

class DifferentSizeBubble : public platform::Sprite {
public:
    using Ptr = std::shared_ptr<DifferentSizeBubble>;

    // A BigSizeBubble or a MiddleSizeBubble by size class (BUBBLESIZE_BIG,
    // BUBBLESIZE_MIDDLE).
    static Ptr create(int size);
    ~DifferentSizeBubble() override = default;

    // The cells it covers, as offsets from its anchor cell, in its cell order.
    virtual std::vector<platform::Vec2> cellOffsets(double w, double h) const = 0;

    // Takes the picture, places itself on its anchor cell (a middle one half a
    // cell lower, between its three cells) and shows itself.
    void initBubble(double x, double y, const std::string& name, double cellHeight);
    // The centres of the cells it covers, in its cell order (the first is the
    // lower left one, the cell it flags when it is to be removed).
    std::vector<platform::Vec2> getSmallBubblePos(double w, double h) const;

    // --- on the board (DifferentSizeBubbleBoard.cpp) ---
    // Takes one bubble from the board's pool per cell, links it to this
    // bubble and lists it; the board then places the cells.
    void createSmallBubble(BubbleMatrix& board);
    // Every cell back to the board's bubble pool, once each.
    void removeSelfSmallBubbles(BubbleMatrix& board);
    // The cells back, then this bubble back to its pool (cleared, detached,
    // out of the board's `bigBubbleInGame`).
    void putBubbleToPool(BubbleMatrix& board);
    // Pops (number `i` of the removal): shrinks, then scores.
    void playBubbleRemoveAnimation(int i, BubbleMatrix& board);
    // Falls (number `i`): a task bubble of a level still in play flies to the
    // goal bar; any other drops to the drop line, then scores.
    void playBubbleHangAnimation(int i, BubbleMatrix& board);
    // A fallen task bubble: a fly icon registers its score and flies to the
    // goal bar, where it applies it; the bubble goes back to its pool at once.
    void playDoTaskAnimation(BubbleMatrix& board);
    // A fly icon with this bubble's picture, colour and size.
    Ptr getTaskBubble(BubbleMatrix& board) const;
    // The end of a multi-cell bubble's removal, or (`isfly`) of a task fly
    // icon's flight: a pop effect, its particles, its score (50 middle, 100
    // big), then back to its pool.
    static void playBubbleScoreAnimation(DifferentSizeBubble& b, bool isfly, BubbleMatrix& board);

    // Whether a group member stepping onto one of its cells matches it.
    bool isSameColor(const Bubble& member) const;
    // The plain colour a colour-cycling picture stands for, or empty.
    std::string plainColor() const;
    bool isChangeColor() const;
    bool isIce() const;
    bool isTask() const;

    // Moves by (0, 15 x MinScale) when it is the centre, else by (shakeX,
    // shakeY), in 0.2 s and back, with its kept shake.
    void playShakeAnimation(bool isCenterBubble, double shakeX, double shakeY);

    // A bubble back in its pool ignores state changes: a stale cell or a late
    // action must not flag a bubble that has left the board.
    void setBubbleRemoveState(bool isRemoved) {
        if (!canUse) {
            removed = isRemoved;
        }
    }
    void setBubbleHangState(bool isHang) {
        if (!canUse) {
            hang = isHang;
            removed = isHang;
        }
    }

    // --- ice, colours and clearers (DifferentSizeBubbleSpecials.cpp) ---
    // Placed on a board and not yet handed back to its pool.
    bool isOnBoard() const;
    // Flags this bubble and one cell removed, `cell` or else its first cell,
    // but only while none of its cells is flagged: a multi-cell bubble leaves
    // through exactly one flagged cell. False when nothing was flagged.
    bool markRemoved(Bubble* cell);
    // A bomb, lightning or skill clearing reached `smallBubble`: an ice bubble
    // takes one hit; colour-cycling and task bubbles are not affected.
    void hitBySpecialBullet(Bubble& smallBubble, BubbleMatrix& board);
    // The rainbow bullet hit one of its cells: a colour-cycling bubble gives
    // the bullet its plain colour.
    void hitByRainBubble(Bubble& bullet) const;
    // A landing next to ice: each ice bubble among the neighbours takes one
    // hit and the lander is used up; the second hit breaks it.
    static IceHit setIceBubbleRemoved(Bubble& centerBubble, const std::vector<Bubble*>& bubbles,
                                      BubbleMatrix& board);
    // One hit (the count argument plays no part); at two the bubble leaves
    // through `samllBuble` and the board drops what no longer hangs.
    void setIceBubbleHitCount(Bubble& samllBuble, int count, BubbleMatrix& board);
    // The picture for the hits taken: broken after one; flagged at two.
    void changIceBubbleState();
    // Shows a picture at its size, keeping `color`.
    void showPicture(const std::string& name);
    // Every colour-cycling bubble on the board steps to its next colour.
    static void changeBubbleColor(BubbleMatrix& board);
    // Flags every multi-cell bubble of the plain colour, with one cell.
    static void removeSameColorBigBubble(const std::optional<std::string>& color,
                                         BubbleMatrix& board);
    static bool hasChangeColorBubbleInGame(const BubbleMatrix& board);
    bool isInPool(const std::vector<Ptr>& pool) const;
    // The picture shown now (the broken ice picture once hit).
    std::string shownPicture;

    std::string color;
    int size = 0;
    double oriX = 0, oriY = 0;
    std::vector<Bubble::Ptr> samllBubbles;
    int hitCount = 0;
    bool removed = false;
    bool hang = false;
    int removeIndex = 0;
    bool canUse = true;
    double originalX = 1, originalY = 1;
    // Kept actions, as a single bubble's.
    std::shared_ptr<ShrinkTo> scaleto;
    std::shared_ptr<DropCurve> dropto;
    std::shared_ptr<ShakeMove> shakeaction;

protected:
    DifferentSizeBubble() = default;
    // A new bubble of a size's class: anchored at its centre, on the bubble atlas.
    template <class Sized>
    static Ptr make(int sizeClass) {
        auto b = std::make_shared<Sized>();
        b->size = sizeClass;
        b->prepareSprite();
        return b;
    }

private:
    void prepareSprite();
};
