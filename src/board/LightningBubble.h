#pragma once
// The lightning bubble: as a bubble on the board it clears its row when a
// bullet lands next to it; as a bullet it clears the row it lands in. What a
// row holds is marked by the clearers' rule.

#include <vector>

#include "platform/Geometry.h"

class Bubble;
class BubbleMatrix;

namespace LightningBubble {

// Every lightning bubble among the lander's neighbours clears its row (with
// its animation); the lander is used up and what no longer hangs drops. True
// when there was one.
bool removeRow(Bubble& centerBubble, const std::vector<Bubble*>& roundBubbles, BubbleMatrix& matrix,
               platform::Vec2 point, Bubble& bullet);
// The lander is the lightning bullet: its own row is cleared.
void lightBulletRemoveRow(Bubble& centerBubble, BubbleMatrix& matrix, platform::Vec2 point);
// The bubbles of the row of a bubble's cell: leftwards from the cell left of
// it to the grid's left end, then rightwards from its own cell to the right end.
std::vector<Bubble*> getRowContainer(const Bubble& curBubble, BubbleMatrix& matrix);
// The row of a cell centre, in the same order.
std::vector<Bubble*> getRowContainer(platform::Vec2 cell, BubbleMatrix& matrix);
// The clearers' marking rule over the list, in list order; drops nothing itself.
void removeRowDownBubbles(const std::vector<Bubble*>& removeContainer, BubbleMatrix& matrix);
bool isHasBubble(const std::vector<Bubble*>& removeContainer, const Bubble* tempB);
// Nothing to prepare; kept for the level scene's start-up.
void init();

}  // namespace LightningBubble
