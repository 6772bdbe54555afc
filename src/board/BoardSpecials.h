#pragma once
// The points where the special bubbles act during a landing, the same-colour
// marking, the drop rule and shot completion. The board calls each hook at its
// fixed point; a hook reports back by flagging bubbles and by its result.
//
// This base hands every hook over to its special's module (NullBubble,
// DifferentSizeBubble, LightningBubble, SkillBublle, BombBubble,
// InfectBubble, PoisonousBubble, TransparentBubble, SupportBubble,
// RemoveSameColorBubble); tests override single hooks to watch the order.

#include <string>
#include <vector>

#include "board/CellMap.h"
#include "board/NullBubble.h"
#include "platform/Geometry.h"

class Bubble;
class BubbleMatrix;
class BoardHost;
class DifferentSizeBubble;

using BubbleSet = CellMap;

struct IceHit {
    bool hit = false;     // an ice bubble was hit (the lander is used up)
    bool broken = false;  // an ice bubble broke
};

class BoardSpecials {
public:
    virtual ~BoardSpecials() = default;

    // --- null bubbles ---
    // The bubble vanishes (10 points) unless it already goes; the removal flag is set.
    virtual void removeNullBubble(Bubble& bubble, BubbleMatrix& board);
    virtual void removeRoundNullBubbles(const std::vector<Bubble*>& round, BubbleMatrix& board);
    // Reads and clears the removal flag; when it was set, drops what no longer hangs.
    virtual bool hasBubbleRemove(BubbleMatrix& board);
    bool isHasRemoved() const { return nullBubble_.isHasRemoved(); }
    void reset() { nullBubble_.reset(); }

    // --- landing checks ---
    // The multi-cell, ice and clearer hooks hand over to DifferentSizeBubble,
    // LightningBubble, SkillBublle and BombBubble.
    virtual void hitByRainBubble(DifferentSizeBubble& big, Bubble& bullet);
    virtual IceHit setIceBubbleRemoved(Bubble& lander, const std::vector<Bubble*>& round,
                                       BubbleMatrix& board);
    virtual bool removeRow(Bubble& lander, const std::vector<Bubble*>& round, BubbleMatrix& board,
                           platform::Vec2 cell, Bubble& bullet);
    virtual bool hasRemoveSupport(Bubble& lander, const std::vector<Bubble*>& round,
                                  BubbleMatrix& board);
    virtual bool removeAllSameColor(Bubble& lander, const std::vector<Bubble*>& round,
                                    const BubbleSet& remain, BubbleMatrix& board);
    virtual bool removeRoundBubbles(Bubble& lander, const std::vector<Bubble*>& round,
                                    BubbleMatrix& board);
    // The special bullets: the least form uses the lander up.
    virtual void lightBulletRemoveRow(Bubble& lander, BubbleMatrix& board, platform::Vec2 cell);
    virtual void skillBulletRemoveRow(Bubble& lander, BubbleMatrix& board, platform::Vec2 cell);
    virtual void bombBulletRemoveRound(Bubble& lander, BubbleMatrix& board);

    // --- matching and dropping ---
    // Recolours the transparent bubbles next to a removed group (0.4 s later).
    virtual void changeTransNorContainer(const std::vector<Bubble*>& list, const std::string& c);
    virtual void changeTransPoisonContainer(const std::vector<Bubble*>& list, const std::string& c);
    // Takes out of `falling` what support bubbles still hold.
    virtual void removeNearSupportBubbles(BubbleSet& falling, const BubbleSet& all,
                                          BubbleMatrix& board);

    // --- placing and shot completion ---
    virtual void addClock(Bubble& bubble);
    // A shaken neighbour carries its countdown label along: the label moves
    // by `by` in `half` seconds and back.
    virtual void shakeClock(Bubble& bubble, platform::Vec2 by, double half);
    virtual void removeClock(Bubble& bubble);
    virtual void resetInfect();
    // Shots change by three per cure minus three per poison taken in a match.
    virtual void resetBulletCount(int poisonCount, int cureCount, BoardHost& host);

private:
    NullBubble nullBubble_;
};
