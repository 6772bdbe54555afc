// A multi-cell bubble on the board: its cells, its pool, how it pops and
// falls, the task bubble's flight to the goal bar and its score.

#include "board/BubbleMatrix.h"
#include "board/BubbleSizeMap.h"
#include "board/DifferentSizeBubble.h"

using platform::Vec2;

// Needs initBubble to have run first: the cell centres come from oriX and oriY, and every cell
// copies `color`. The list is cleared first, since a reused bubble may still name the cells of its
// last use.
void DifferentSizeBubble::createSmallBubble(BubbleMatrix& board) {
    samllBubbles.clear();
    const double w = board.geometry().cellWidth(), h = board.geometry().cellHeight();
    const auto self = std::static_pointer_cast<DifferentSizeBubble>(shared_from_this());
    for (Vec2 p : getSmallBubblePos(w, h)) {
        Bubble* cell = board.getBubbleFromPool();
        cell->oriX = p.x;
        cell->oriY = p.y;
        cell->bigBubble = self;
        cell->bigColor = color;
        samllBubbles.push_back(std::static_pointer_cast<Bubble>(cell->shared_from_this()));
    }
}

void DifferentSizeBubble::removeSelfSmallBubbles(BubbleMatrix& board) {
    for (const auto& cell : samllBubbles) {
        board.resetToPool(*cell);
    }
}

// The cells go back before the bubble itself, while it still lists them. `size` then picks the
// pool, so it must still be the class the bubble was made with.
void DifferentSizeBubble::putBubbleToPool(BubbleMatrix& board) {
    removeSelfSmallBubbles(board);
    const auto self = std::static_pointer_cast<DifferentSizeBubble>(shared_from_this());
    if (size == BUBBLESIZE_BIG) {
        board.putBigBubbleToPool(self);
    } else {
        board.putMiddleBubbleToPool(self);
    }
}

void DifferentSizeBubble::playBubbleRemoveAnimation(int i, BubbleMatrix& board) {
    // Kept for the score display later, which is delayed longer for higher numbers.
    removeIndex = i;
    board.shrinkThenScore(*this);
}

void DifferentSizeBubble::playBubbleHangAnimation(int i, BubbleMatrix& board) {
    removeIndex = i;
    if (isTask() && !board.host().isnotBuyBullet()) {
        playDoTaskAnimation(board);
        return;
    }
    board.dropThenScore(*this, i);
}

DifferentSizeBubble::Ptr DifferentSizeBubble::getTaskBubble(BubbleMatrix& board) const {
    Ptr icon = board.getBigTaskFlyIcon();
    const bool big = size == BUBBLESIZE_BIG;
    // The icon is shared by both sizes, so picture, colour and size are set anew for each flight;
    // the size later decides the icon's score.
    BubbleMatrix::copyPicture(
        *icon, BubbleMatrix::layoutElement(big ? "TaskFlyIcon_big" : "TaskFlyIcon_mid"));
    icon->color = color;
    icon->size = size;
    // The size class is also the width in cells: class 3 with 40-point cells gives a side of 120,
    // so a picture 240 wide is scaled by 0.5. A picture without width or height keeps scale 1
    // instead of dividing by zero.
    const double side = size * board.geometry().cellWidth();
    const platform::Size& content = icon->getContentSize();
    icon->setScaleX(content.width > 0 ? side / content.width : 1);
    icon->setScaleY(content.height > 0 ? side / content.height : 1);
    return icon;
}

void DifferentSizeBubble::playDoTaskAnimation(BubbleMatrix& board) {
    // The icon, two above the board, where the bubble was.
    Ptr icon = getTaskBubble(board);
    icon->removeIndex = removeIndex;
    // The icon takes its number and position from the bubble here, before putBubbleToPool hands
    // the bubble back.
    icon->setPosition(board.toEffectLayer(getPosition()));
    icon->setVisible(true);
    // A node can have only one parent, so an icon still attached from an earlier flight is
    // detached before it is added again.
    if (icon->getParent()) {
        icon->removeFromParentAndCleanup(true);
    }
    if (platform::Node* layer = board.host().effectLayer()) {
        layer->addChild(icon, board.getLocalZOrder() + 2);
    }
    // The bubble and its cells go back at once; the score is registered now
    // and applied on arrival.
    const int score = size == BUBBLESIZE_BIG ? 100 : 50;
    hitCount = 0;
    putBubbleToPool(board);
    board.host().setToAddScore(score);
    // The flight may outlast the board; if the board is gone on arrival, neither the score nor
    // onTaskArrived runs.
    std::weak_ptr<platform::Node> weakBoard = board.weak_from_this();
    DifferentSizeBubble* raw = icon.get();
    board.flyToGoalBar(icon, [weakBoard, raw] {
        if (auto s = weakBoard.lock()) {
            auto& b = *static_cast<BubbleMatrix*>(s.get());
            playBubbleScoreAnimation(*raw, true, b);
            b.host().onTaskArrived();
        }
    });
}

void DifferentSizeBubble::playBubbleScoreAnimation(DifferentSizeBubble& b, bool isfly,
                                                   BubbleMatrix& board) {
    // One already back in its pool has scored.
    if (!isfly && b.canUse) {
        return;
    }
    // A fly icon already flies on the effect layer.
    const Vec2 at = isfly ? b.getPosition() : board.toEffectLayer(b.getPosition());
    board.showPopEffect(at);
    board.showBubbleRemoveParticle(b, at);
    // Once the level is over the pop effect and particles still show, but no score is displayed or
    // added.
    if (board.host().state() != STATE_OVER) {
        const int score = b.size == BUBBLESIZE_BIG ? 100 : 50;
        // Staggers the numbers of one removal: index 0 waits 0.2 s, index 5 waits 0.35 s.
        board.displayScore(score, at, 0.2 + 0.03 * b.removeIndex);
        if (b.isTask()) {
            // No amount is passed here; for a flying icon it was registered with setToAddScore
            // when the flight began.
            board.host().changeScorebyToAddScore();
        } else {
            board.host().changeScore(score);
        }
    }
    b.hitCount = 0;
    // An icon was given no cells and goes back through its own call; the bubble it stands for was
    // returned at take-off.
    if (isfly) {
        board.putBigTaskFlyIcon(b);
        return;
    }
    b.putBubbleToPool(board);
}
