// What happens to multi-cell bubbles beyond loading and matching: ice hits and
// the broken picture, the rainbow bullet, colour cycling, the same-colour
// remover's sweep, and the once-only flagging every removal goes through.

#include <algorithm>

#include "board/BubbleAtlas.h"
#include "board/BubbleMatrix.h"
#include "board/BubbleSizeMap.h"
#include "board/DifferentSizeBubble.h"

namespace {

// The colour order of colour-cycling pictures: "common1" to "common5" of one size.
std::string nextColorOf(const std::string& color, int sizeClass) {
    // Every size class other than BUBBLESIZE_BIG uses the "_size3" names.
    const std::string suffix = sizeClass == BUBBLESIZE_BIG ? "_size7.png" : "_size3.png";
    for (int i = 1; i <= 5; ++i) {
        if (color == "common" + std::to_string(i) + suffix) {
            // The modulo closes the cycle: "common2" gives 2 % 5 + 1 = 3, and "common5" gives 5 %
            // 5 + 1 = 1.
            return "common" + std::to_string(i % 5 + 1) + suffix;
        }
    }
    // A name outside the cycle, or one with the other size's suffix, gives an empty string, which
    // changeBubbleColor takes as "leave this bubble as it is".
    return {};
}

}  // namespace

bool DifferentSizeBubble::isOnBoard() const {
    return !canUse && dynamic_cast<const BubbleMatrix*>(getParent()) != nullptr;
}

// Flags the bubble and exactly one of its cells, and returns true just for the call that did it. A
// bubble that is off the board, flagged before or without cells gives false and stays unchanged,
// so callers can repeat the call and tie follow-up work to the result.
bool DifferentSizeBubble::markRemoved(Bubble* cell) {
    if (!isOnBoard() || removed) {
        return false;
    }
    for (const auto& c : samllBubbles) {
        if (c->removed) {
            return false;
        }
    }
    // A cell that belongs to another bubble counts like null: the first own cell takes the flag
    // instead.
    Bubble* flagged = cell && cell->bigBubble.get() == this ? cell : nullptr;
    if (!flagged && !samllBubbles.empty()) {
        flagged = samllBubbles.front().get();
    }
    if (!flagged) {
        return false;
    }
    removed = true;
    flagged->removed = true;
    if (auto* board = dynamic_cast<BubbleMatrix*>(getParent())) {
        board->setDirty();
    }
    return true;
}

void DifferentSizeBubble::showPicture(const std::string& name) {
    shownPicture = name;
    const double side = Bubble::cellWidth() * size;
    if (auto rect = BubbleAtlas::getRectWithFileName(name)) {
        setTextureRect(rect->frame, false, rect->untrimmed);
        // The untrimmed width keeps cut-off margins from changing the scale: with cells 40 wide,
        // size 3 and a 240 wide picture, the side is 120 and the scale 0.5.
        setScale(side / rect->untrimmed.width);
    } else {
        // An unknown picture draws nothing, but the node keeps the side length its cells need.
        setTextureRect(platform::Rect(0, 0, 0, 0), false, platform::Size(side, side));
        setScale(1);
    }
}

void DifferentSizeBubble::hitBySpecialBullet(Bubble& smallBubble, BubbleMatrix& board) {
    if (!isIce() || !isOnBoard() || removed) {
        return;
    }
    // The count must rise first, because changIceBubbleState picks the picture from it.
    setIceBubbleHitCount(smallBubble, 1, board);
    changIceBubbleState();
}

void DifferentSizeBubble::hitByRainBubble(Bubble& bullet) const {
    std::string plain = plainColor();
    if (!plain.empty()) {
        Bubble::setColor(bullet, plain);
    }
}

IceHit DifferentSizeBubble::setIceBubbleRemoved(Bubble& centerBubble,
                                                const std::vector<Bubble*>& bubbles,
                                                BubbleMatrix& board) {
    IceHit out;
    std::vector<DifferentSizeBubble*> taken;
    for (Bubble* n : bubbles) {
        DifferentSizeBubble* ice = n->bigBubble.get();
        if (n->kind() != BubbleKind::Empty || !ice || !ice->isIce() || !ice->isOnBoard() ||
            ice->removed) {
            continue;
        }
        // Several cells of one ice bubble around the lander are one hit.
        if (std::find(taken.begin(), taken.end(), ice) != taken.end()) {
            continue;
        }
        taken.push_back(ice);
        // The lander is used up by any hit, including a first one that leaves the ice standing.
        centerBubble.removed = true;
        out.hit = true;
        // On a first hit markRemoved is not reached, so the board has to be marked here.
        board.setDirty();
        ice->setIceBubbleHitCount(*n, 1, board);
        // The flag was clear when this ice was chosen, so finding it set now means that this hit
        // broke it.
        if (ice->removed) {
            out.broken = true;
        }
    }
    return out;
}

// Each call counts as one hit, whatever number is passed. The test for ice is left to the callers.
void DifferentSizeBubble::setIceBubbleHitCount(Bubble& samllBuble, int, BubbleMatrix& board) {
    if (!isOnBoard() || removed) {
        return;
    }
    ++hitCount;
    // The first hit only raises the count to 1; the second flags the struck cell, and the search
    // for hanging bubbles runs once, on that success.
    if (hitCount >= 2 && markRemoved(&samllBuble)) {
        board.removeHangAirBubbles();
    }
}

void DifferentSizeBubble::changIceBubbleState() {
    if (!isIce() || !isOnBoard()) {
        return;
    }
    if (hitCount == 1) {
        showPicture(size == BUBBLESIZE_BIG ? "ice_size7broken.png" : "ice_size3broken.png");
    } else if (hitCount >= 2) {
        // Normally flagged already by the hit itself; then this does nothing.
        markRemoved(nullptr);
    }
}

void DifferentSizeBubble::changeBubbleColor(BubbleMatrix& board) {
    for (const auto& big : board.bigBubbleInGame) {
        if (big->removed || !big->isOnBoard()) {
            continue;
        }
        std::string next = nextColorOf(big->color, big->size);
        if (!next.empty()) {
            big->color = next;
            big->showPicture(next);
        }
    }
}

void DifferentSizeBubble::removeSameColorBigBubble(const std::optional<std::string>& color,
                                                   BubbleMatrix& board) {
    if (!color) {
        return;
    }
    // Copied: nothing leaves the list here, but the walk must not depend on it.
    const std::vector<Ptr> all = board.bigBubbleInGame;
    for (const auto& big : all) {
        std::string plain = big->plainColor();
        // The test for an empty name keeps bubbles without a plain colour from matching an empty
        // argument. Bubbles off the board or already flagged are turned away by markRemoved.
        if (!plain.empty() && plain == *color) {
            big->markRemoved(nullptr);
        }
    }
}

bool DifferentSizeBubble::hasChangeColorBubbleInGame(const BubbleMatrix& board) {
    return std::any_of(board.bigBubbleInGame.begin(), board.bigBubbleInGame.end(),
                       [](const Ptr& b) { return b && b->isChangeColor() && !b->removed; });
}

bool DifferentSizeBubble::isInPool(const std::vector<Ptr>& pool) const {
    return std::any_of(pool.begin(), pool.end(), [this](const Ptr& p) { return p.get() == this; });
}
