#pragma once
// Small boards with one multi-cell bubble, and a shot fired end to end:
// landing, the scene's delay, the removal animation and its scoring.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/DifferentSizeBubble.h"

namespace boardtest {

class MultiCellFixture : public BoardFixture {
protected:
    // The rows (top first) and the multi-cell bubbles at their anchors.
    void loadWith(const std::vector<std::string>& rows, const std::vector<LevelBubble>& big,
                  int honey = 0, int tasks = 0) {
        Level level = levelOf(rows, honey, tasks);
        for (const LevelBubble& b : big) {
            level.bubbles.push_back(b);
        }
        board->loadLevelData(level);
        runFor(3);
    }

    DifferentSizeBubble::Ptr onlyBig() {
        EXPECT_EQ(board->bigBubbleInGame.size(), 1u);
        return board->bigBubbleInGame.empty() ? nullptr : board->bigBubbleInGame.front();
    }

    // What the level scene does after a landing that flagged bubbles.
    void removeFlagged() {
        runFor(0.3);
        board->playBubbleRemoveAnimation(false);
        runFor(1.5);
    }

    static int flaggedCells(const DifferentSizeBubble& big) {
        int n = 0;
        for (const auto& c : big.samllBubbles) {
            n += c->removed ? 1 : 0;
        }
        return n;
    }

    // The bubble placed in a cell, flagged or not.
    Bubble* placedAt(CellIndex cell) {
        for (const auto& child : board->batch().getChildren()) {
            auto* b = static_cast<Bubble*>(child.get());
            if (board->geometry().cellAt({b->oriX, b->oriY}) == cell) {
                return b;
            }
        }
        return nullptr;
    }

    // Covered cells standing in the board's batch.
    int coveredCellsOnBoard() {
        int n = 0;
        for (const auto& child : board->batch().getChildren()) {
            n += static_cast<Bubble*>(child.get())->kind() == BubbleKind::Empty ? 1 : 0;
        }
        return n;
    }
};

}  // namespace boardtest
