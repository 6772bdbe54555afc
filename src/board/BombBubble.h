#pragma once
// The bomb: as a bubble on the board it explodes when a bullet lands next to
// it; as a bullet it explodes where it lands. The blast reaches every cell
// within two steps (19 cells) and marks what it reaches by the clearers' rule.

#include <vector>

#include "platform/Geometry.h"

class Bubble;
class BubbleMatrix;

namespace BombBubble {

// One of the six positions around a cell: the bubble there, or none (a
// placeholder that holds only the position).
struct RingEntry {
    platform::Vec2 position;
    Bubble* bubble = nullptr;
};
using Ring = std::vector<RingEntry>;

// The ring of a bubble's cell, in neighbour order, from the board's present set.
Ring getRoundBubble(const Bubble& bubble, BubbleMatrix& board);
// Every bomb among the lander's neighbours plays its animation and explodes.
// True when there was one.
bool removeRoundBubbles(Bubble& centerBubble, const std::vector<Bubble*>& roundBubbles,
                        BubbleMatrix& self);
// The lander is the bomb bullet: the blast around its cell; the lander is used up.
void bombBulletRemoveRound(Bubble& centerBubble, BubbleMatrix& self);
// The blast over the rings of a ring; drops what no longer hangs once.
void bombBubblesByRoundBubbles(const Ring& bombRoundBubbles, BubbleMatrix& self);
bool isHasBubble(const Bubble* bubble, const std::vector<Bubble*>& container);

}  // namespace BombBubble
