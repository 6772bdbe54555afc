#include "board/TransparentBubble.h"

#include "board/Bubble.h"
#include "board/BubbleConfig.h"
#include "board/PoisonousBubble.h"
#include "board/TypeIdentify.h"

namespace TransparentBubble {

bool isTransparentBubble(const std::string& color) {
    return BubbleConfig::getInstance().getTransparentBubble() == color;
}

bool isPoisonTransparent(const std::string& color) {
    return BubbleConfig::getInstance().getPoisonTransparent() == color;
}

bool isTrans(const std::string& color) {
    return isTransparentBubble(color) || isPoisonTransparent(color);
}

void changeTransparentBubble(Bubble& bubble, const std::string& color) {
    const std::string take =
        TypeIdentify::isPoisonColor(color) ? TypeIdentify::getColorByPoiOrCure(color) : color;
    if (isTrans(take)) {
        return;
    }
    Bubble::setColor(bubble, take);
}

void changePoisonTransparent(Bubble& bubble, const std::string& nColor) {
    std::string take = nColor;
    if (!TypeIdentify::isPoisonColor(nColor)) {
        if (auto twin = PoisonousBubble::getMapPoison(nColor)) {
            take = *twin;
        }
    }
    if (isTrans(take)) {
        return;
    }
    Bubble::setColor(bubble, take);
}

namespace {

// The lists are recoloured 0.4 s after the match: a bubble that left the
// board meanwhile, or whose pooled sprite already stands in another cell
// under another picture, is no transparent bubble any more.
bool stillTransparent(const Bubble& b) {
    return !b.removed && !b.pooled && isTrans(b.color);
}

}  // namespace

void changeTransNorContainer(const std::vector<Bubble*>& container, const std::string& nColor) {
    for (Bubble* b : container) {
        if (stillTransparent(*b)) {
            changeTransparentBubble(*b, nColor);
        }
    }
}

void changeTransPoisonContainer(const std::vector<Bubble*>& container, const std::string& nColor) {
    for (Bubble* b : container) {
        if (stillTransparent(*b)) {
            changePoisonTransparent(*b, nColor);
        }
    }
}

}  // namespace TransparentBubble
