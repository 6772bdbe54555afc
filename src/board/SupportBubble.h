#pragma once
// Support bubbles keep a loose group from falling: a group that holds a
// support bubble with any neighbour stays on the board as a whole. A bubble
// landing next to a support bubble removes it, and itself with it.

#include <vector>

#include "board/BoardSpecials.h"

class Bubble;
class BubbleMatrix;

namespace SupportBubble {

// Flags every support neighbour of the lander removed; when there was one the
// lander goes too and the board drops what no longer hangs.
bool hasRemoveSupport(Bubble& centerBubble, const std::vector<Bubble*>& roundBubbles,
                      BubbleMatrix& board);
// Takes out of `bubbles` (about to fall) every support bubble that has a
// neighbour in `bubbles2` (the whole board) and everything connected to it.
void removeNearSupportBubbles(BubbleSet& bubbles, const BubbleSet& bubbles2, BubbleMatrix& board);
bool isHasAroundBubble(const Bubble& centerBubble, const BubbleSet& bubbles2, BubbleMatrix& board);

}  // namespace SupportBubble
