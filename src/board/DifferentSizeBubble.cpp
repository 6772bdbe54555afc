/*
 * Sets up a multi-cell bubble's picture and place, answers colour questions from its picture name,
 * and plays its shake. `size` is set at creation and must be there before initBubble, which uses
 * it for the placement. The colour tests read `color`, which keeps the name given to initBubble.
 */
#include "board/DifferentSizeBubble.h"

#include "board/BigSizeBubble.h"
#include "board/BubbleAtlas.h"
#include "board/BubbleConfig.h"
#include "board/BubbleSizeMap.h"
#include "board/HexGrid.h"
#include "board/MiddleSizeBubble.h"
#include "board/TypeIdentify.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/Director.h"

#include <algorithm>

DifferentSizeBubble::Ptr DifferentSizeBubble::create(int sizeClass) {
    // Any class other than the middle one gives a big bubble.
    return sizeClass == BUBBLESIZE_MIDDLE ? MiddleSizeBubble::create() : BigSizeBubble::create();
}

void DifferentSizeBubble::prepareSprite() {
    setAnchorPoint({0.5, 0.5});
    if (platform::Director::hasInstance()) {
        setTexture(
            platform::Director::getInstance().getTextureCache().addImage(BubbleAtlas::kTexture));
    }
}

void DifferentSizeBubble::initBubble(double x, double y, const std::string& name,
                                     double cellHeight) {
    color = name;
    oriX = x;
    oriY = y;
    // Only the sprite is shifted; oriY stays on the anchor cell. With y = 100 and a cell height of
    // 40, a middle bubble is drawn at 80.
    setPosition(x, size == BUBBLESIZE_MIDDLE ? y - cellHeight / 2 : y);
    showPicture(name);
    // Read after showPicture, so these record the scale that belongs to the picture.
    originalX = getScaleX();
    originalY = getScaleY();
    setVisible(true);
}

std::vector<platform::Vec2> DifferentSizeBubble::getSmallBubblePos(double w, double h) const {
    std::vector<platform::Vec2> out = cellOffsets(w, h);
    for (auto& p : out) {
        // Offsets count from the anchor cell, not from the sprite's position, which differs for a
        // middle bubble.
        p = p + platform::Vec2(oriX, oriY);
    }
    return out;
}

std::string DifferentSizeBubble::plainColor() const {
    // "commonN_size3.png" and "commonN_size7.png" stand for colour N.
    if (color.size() > 7 && color.compare(0, 6, "common") == 0 && color[6] >= '1' &&
        color[6] <= '5' && isChangeColor()) {
        return std::string(1, color[6]) + "0000000.png";
    }
    return {};
}

bool DifferentSizeBubble::isChangeColor() const {
    return Bubble::isDiffSize_ChangeColorBubble(color);
}

bool DifferentSizeBubble::isIce() const {
    return Bubble::isDiffSize_IceBubble(color);
}

bool DifferentSizeBubble::isTask() const {
    return Bubble::isDiffSize_TaskBubble(color);
}

bool DifferentSizeBubble::isSameColor(const Bubble& member) const {
    std::string mine = plainColor();
    if (member.bigBubble) {
        std::string theirs = member.bigBubble->plainColor();
        // Equal names match even without a plain colour, as with two ice bubbles. Two empty plain
        // colours must not count as a match, hence the check on `mine`.
        return member.bigBubble->color == color || (!mine.empty() && mine == theirs);
    }
    return !mine.empty() && member.color == mine;
}

void DifferentSizeBubble::playShakeAnimation(bool isCenterBubble, double shakeX, double shakeY) {
    const double a = 15 * (UiLayoutParser::MinScale > 0 ? UiLayoutParser::MinScale : 1);
    const platform::Vec2 by =
        isCenterBubble ? platform::Vec2(0, a) : platform::Vec2(shakeX, shakeY);
    if (!isOnBoard()) {
        return;
    }
    ShakeMove::play(*this, shakeaction, by, 0.2);
    // The action is kept between shakes, so its end call is set only once.
    if (!shakeaction->hasEndCall()) {
        // After the shake an ice bubble shows the hits it took.
        std::weak_ptr<platform::Node> self = weak_from_this();
        shakeaction->setEndCall([self] {
            if (auto s = self.lock()) {
                static_cast<DifferentSizeBubble*>(s.get())->changIceBubbleState();
            }
        });
    }
}
