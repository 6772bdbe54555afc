#pragma once
// A multi-cell bubble: one large picture over three (middle) or seven (big)
// cells. The board fills each covered cell with an ordinary bubble named
// "200.png" whose `bigBubble` points here; collision, snapping and dropping
// work on those cells, which pass what happens to them on to this bubble.

#include <memory>
#include <string>
#include <vector>

#include "board/Bubble.h"
#include "platform/Sprite.h"

class DifferentSizeBubble : public platform::Sprite {
public:
    using Ptr = std::shared_ptr<DifferentSizeBubble>;

    // `size` is BUBBLESIZE_MIDDLE or BUBBLESIZE_BIG.
    static Ptr create(int size);

    // Takes the picture, places itself on its anchor cell (a middle one half a
    // cell lower, between its three cells) and shows itself.
    void initBubble(double x, double y, const std::string& name, double cellHeight);
    // The centres of the cells it covers, in its cell order (the first is the
    // lower left one, the cell it flags when it is to be removed).
    std::vector<platform::Vec2> getSmallBubblePos(double w, double h) const;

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

    void setBubbleRemoveState(bool isRemoved) { removed = isRemoved; }
    void setBubbleHangState(bool isHang) {
        hang = isHang;
        removed = isHang;
    }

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
};
