#pragma once
// The one marking rule of the bomb, lightning and skill clearers: a reached
// cell of a multi-cell bubble hits that bubble once per clearing (an ice
// bubble takes one hit, the other kinds stay); any other bubble is flagged
// removed, and a honey or infecting bubble falls as well, so honey counts for
// the goal and a countdown ends. A reached clearer does not act itself.
// Also the steps the clearers share around it: using up the lander and
// asking whether a bubble is already reached.

#include <vector>

class Bubble;
class BubbleMatrix;

namespace ClearerMarking {

void markReached(const std::vector<Bubble*>& reached, BubbleMatrix& board);
// A clearing landing uses up its lander: it is flagged removed without
// falling, and what no longer hangs drops.
void useUpLander(Bubble& lander, BubbleMatrix& board);
// Whether the list holds the bubble.
bool contains(const std::vector<Bubble*>& list, const Bubble* bubble);

}  // namespace ClearerMarking
