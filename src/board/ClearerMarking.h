#pragma once
// The one marking rule of the bomb, lightning and skill clearers: a reached
// cell of a multi-cell bubble hits that bubble once per clearing (an ice
// bubble takes one hit, the other kinds stay); any other bubble is flagged
// removed, and a honey or infecting bubble falls as well, so honey counts for
// the goal and a countdown ends. A reached clearer does not act itself.

#include <vector>

class Bubble;
class BubbleMatrix;

namespace ClearerMarking {

void markReached(const std::vector<Bubble*>& reached, BubbleMatrix& board);

}  // namespace ClearerMarking
