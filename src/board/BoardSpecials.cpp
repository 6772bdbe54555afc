#include "board/BoardSpecials.h"

#include "board/BoardHost.h"
#include "board/BombBubble.h"
#include "board/Bubble.h"
#include "board/BubbleMatrix.h"
#include "board/DifferentSizeBubble.h"
#include "board/InfectBubble.h"
#include "board/LightningBubble.h"
#include "board/PoisonousBubble.h"
#include "board/RemoveSameColorBubble.h"
#include "board/SkillBublle.h"
#include "board/SupportBubble.h"
#include "board/TransparentBubble.h"

void BoardSpecials::removeNullBubble(Bubble& bubble, BubbleMatrix& board) {
    nullBubble_.removeNullBubble(bubble, board);
}

void BoardSpecials::removeRoundNullBubbles(const std::vector<Bubble*>& round, BubbleMatrix& board) {
    nullBubble_.removeRoundNullBubbles(round, board);
}

bool BoardSpecials::hasBubbleRemove(BubbleMatrix& board) {
    return nullBubble_.hasBubbleRemove(board);
}

void BoardSpecials::hitByRainBubble(DifferentSizeBubble& big, Bubble& bullet) {
    big.hitByRainBubble(bullet);
}

IceHit BoardSpecials::setIceBubbleRemoved(Bubble& lander, const std::vector<Bubble*>& round,
                                          BubbleMatrix& board) {
    return DifferentSizeBubble::setIceBubbleRemoved(lander, round, board);
}

bool BoardSpecials::removeRow(Bubble& lander, const std::vector<Bubble*>& round,
                              BubbleMatrix& board, platform::Vec2 cell, Bubble& bullet) {
    return LightningBubble::removeRow(lander, round, board, cell, bullet);
}

bool BoardSpecials::hasRemoveSupport(Bubble& lander, const std::vector<Bubble*>& round,
                                     BubbleMatrix& board) {
    return SupportBubble::hasRemoveSupport(lander, round, board);
}

bool BoardSpecials::removeAllSameColor(Bubble& lander, const std::vector<Bubble*>& round,
                                       const BubbleSet& remain, BubbleMatrix& board) {
    return RemoveSameColorBubble::removeAllSameColor(lander, round, remain, board);
}

bool BoardSpecials::removeRoundBubbles(Bubble& lander, const std::vector<Bubble*>& round,
                                       BubbleMatrix& board) {
    return BombBubble::removeRoundBubbles(lander, round, board);
}

void BoardSpecials::lightBulletRemoveRow(Bubble& lander, BubbleMatrix& board, platform::Vec2 cell) {
    LightningBubble::lightBulletRemoveRow(lander, board, cell);
}

void BoardSpecials::skillBulletRemoveRow(Bubble& lander, BubbleMatrix& board, platform::Vec2 cell) {
    SkillBublle::skillBulletRemoveRow(lander, board, cell);
}

void BoardSpecials::bombBulletRemoveRound(Bubble& lander, BubbleMatrix& board) {
    BombBubble::bombBulletRemoveRound(lander, board);
}

void BoardSpecials::changeTransNorContainer(const std::vector<Bubble*>& list,
                                            const std::string& c) {
    TransparentBubble::changeTransNorContainer(list, c);
}

void BoardSpecials::changeTransPoisonContainer(const std::vector<Bubble*>& list,
                                               const std::string& c) {
    TransparentBubble::changeTransPoisonContainer(list, c);
}

void BoardSpecials::removeNearSupportBubbles(BubbleSet& falling, const BubbleSet& all,
                                             BubbleMatrix& board) {
    SupportBubble::removeNearSupportBubbles(falling, all, board);
}

void BoardSpecials::addClock(Bubble& bubble) {
    InfectBubble::getInstance().addClock(&bubble);
}

void BoardSpecials::shakeClock(Bubble& bubble, platform::Vec2 by, double half) {
    InfectBubble::getInstance().shakeClock(bubble, by, half);
}

void BoardSpecials::removeClock(Bubble& bubble) {
    InfectBubble::getInstance().removeClock(bubble);
}

void BoardSpecials::resetInfect() {
    InfectBubble::getInstance().reset();
}

void BoardSpecials::resetBulletCount(int poisonCount, int cureCount, BoardHost& host) {
    PoisonousBubble::resetBulletCount(poisonCount, cureCount, host);
}
