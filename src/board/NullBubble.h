#pragma once
// The null bubble: it vanishes when the flying bullet touches it or a bubble
// lands next to it, scoring 10, and the bullet flies on. A vanishing counts
// as a removal of the shot: the flag it sets is read at the next landing (or
// when the bullet leaves the screen), which then drops what no longer hangs.

#include <vector>

class Bubble;
class BubbleMatrix;

class NullBubble {
public:
    // The bubble vanishes unless it is already marked removed; the removal
    // flag is set.
    void removeNullBubble(Bubble& bubble, BubbleMatrix& board);
    // Every null bubble among a lander's neighbours vanishes.
    void removeRoundNullBubbles(const std::vector<Bubble*>& roundBubbles, BubbleMatrix& board);
    // Reads and clears the removal flag; when it was set, the board drops
    // what no longer hangs.
    bool hasBubbleRemove(BubbleMatrix& board);
    bool isHasRemoved() const { return isHasRemoved_; }
    void reset() { isHasRemoved_ = false; }

    // The bubble shrinks to nothing in 0.01 s with its kept shrink, then
    // scores (playBubbleScoreAnimation).
    static void playRemoveAnimation(Bubble& bubble, BubbleMatrix& board);
    // An explosion from the board's effect pool where it stood, then, unless
    // the level is lost, a "10" after 0.2 s and 10 points; the bubble goes
    // back to the board's pool.
    static void playBubbleScoreAnimation(Bubble& bubble, BubbleMatrix& board);

    static constexpr double kShrink = 0.01;

private:
    bool isHasRemoved_ = false;
};
