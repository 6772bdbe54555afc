#include "board/BoardSpecials.h"

#include "board/BoardHost.h"
#include "board/Bubble.h"
#include "board/BubbleMatrix.h"

void BoardSpecials::removeNullBubble(Bubble& bubble, BubbleMatrix& board) {
    if (bubble.removed) {
        return;
    }
    bubble.removed = true;
    board.playNullRemoveAnimation(bubble);
    board.getBubblesFromMatrix(true);
    board.setDirty();
    isHasRemoved_ = true;
}

void BoardSpecials::removeRoundNullBubbles(const std::vector<Bubble*>& round, BubbleMatrix& board) {
    for (Bubble* b : round) {
        if (b->kind() == BubbleKind::Null) {
            removeNullBubble(*b, board);
        }
    }
}

bool BoardSpecials::hasBubbleRemove(BubbleMatrix& board) {
    if (!isHasRemoved_) {
        return false;
    }
    isHasRemoved_ = false;
    board.removeHangAirBubbles();
    return true;
}

void BoardSpecials::hitByRainBubble(DifferentSizeBubble&, Bubble&) {}

IceHit BoardSpecials::setIceBubbleRemoved(Bubble&, const std::vector<Bubble*>&, BubbleMatrix&) {
    return {};
}

bool BoardSpecials::removeRow(Bubble&, const std::vector<Bubble*>&, BubbleMatrix&, platform::Vec2,
                              Bubble&) {
    return false;
}

bool BoardSpecials::hasRemoveSupport(Bubble&, const std::vector<Bubble*>&, BubbleMatrix&) {
    return false;
}

bool BoardSpecials::removeAllSameColor(Bubble&, const std::vector<Bubble*>&, const BubbleSet&,
                                       BubbleMatrix&) {
    return false;
}

bool BoardSpecials::removeRoundBubbles(Bubble&, const std::vector<Bubble*>&, BubbleMatrix&) {
    return false;
}

void BoardSpecials::lightBulletRemoveRow(Bubble& lander, BubbleMatrix& board, platform::Vec2) {
    lander.removed = true;
    board.setDirty();
}

void BoardSpecials::skillBulletRemoveRow(Bubble& lander, BubbleMatrix& board, platform::Vec2) {
    lander.removed = true;
    board.setDirty();
}

void BoardSpecials::bombBulletRemoveRound(Bubble& lander, BubbleMatrix& board) {
    lander.removed = true;
    board.setDirty();
}

void BoardSpecials::changeTransNorContainer(const std::vector<Bubble*>&, const std::string&) {}

void BoardSpecials::changeTransPoisonContainer(const std::vector<Bubble*>&, const std::string&) {}

void BoardSpecials::removeNearSupportBubbles(BubbleSet&, const BubbleSet&, BubbleMatrix&) {}

void BoardSpecials::addClock(Bubble&) {}

void BoardSpecials::shakeClock(Bubble&, platform::Vec2, double) {}

void BoardSpecials::removeClock(Bubble& bubble) {
    if (bubble.clock) {
        bubble.clock->removeFromParentAndCleanup(true);
        bubble.clock.reset();
    }
}

void BoardSpecials::resetInfect() {}

void BoardSpecials::resetBulletCount(int poisonCount, int cureCount, BoardHost& host) {
    int change = (poisonCount - cureCount) * 3;
    if (change == 0 || host.state() == STATE_OVER || host.state() == STATE_COMPLETE) {
        return;
    }
    host.changeShootCount(-change);
}
