#pragma once
// Gift bubbles: a group of three or more removed next to one turns it, at the
// end of that shot, into a special bubble drawn at random from a fixed list.

#include <string>
#include <vector>

class Bubble;
class BubbleMatrix;

namespace GiftBubble {

// Stone, spike, lightning, same-colour remover, infecting, bomb, then the
// poison twins and the cure twins, in configuration order; built on first use.
const std::vector<std::string>& getChangeColors();
// One choice, drawn uniformly from the game's one generator.
std::string getNewColor();
// Every bubble of the list takes a new picture (an infecting one gets its
// countdown label); then the board's `showGiftContainer` is emptied.
void showNewBubble(const std::vector<Bubble*>& container, BubbleMatrix& board);
// The same for the board's own list.
void showNewBubble(BubbleMatrix& board);
// Forgets the kept choices (after the configuration was replaced).
void reset();

}  // namespace GiftBubble
