#pragma once
// The same-colour remover: a bubble landing next to it removes it, itself and
// every bubble of its colour on the board (poison and cure twins included,
// which then change the shot count), and the colour-cycling multi-cell
// bubbles that stand for that colour.

#include <string>
#include <vector>

#include "board/BoardSpecials.h"

class Bubble;
class BubbleMatrix;

namespace RemoveSameColorBubble {

// `remainBubbles` is the board's set as the landing took it before the honey
// check. True when a same-colour remover was next to the lander.
bool removeAllSameColor(Bubble& centerBubble, const std::vector<Bubble*>& roundBubbles,
                        const BubbleSet& remainBubbles, BubbleMatrix& board);
// The members whose colour number is that of the picture (none for a picture
// without one).
std::vector<Bubble*> getSameColorBubble(const std::string& color, const BubbleSet& remainBubbles);

}  // namespace RemoveSameColorBubble
