#pragma once
// The level's score arithmetic, free of nodes: stars a score is worth
// against the level's three star scores, and the coins a completed level pays.

#include <array>

namespace ScoreRules {

// The star scores of a level: stars[0] for one star up to stars[2] for three.
using StarScores = std::array<int, 3>;

// The highest i from 3 down to 1 whose star score the score reaches, else 0.
int starsForScore(long long score, const StarScores& stars);

// Coins won by a completed level: score x 0.1, rounded down (never negative).
long long coinsForScore(long long score);

// The score bar's fill in percent: score / third star score, at most 100.
// 0 when the third star score is not positive.
double progressPercent(long long score, const StarScores& stars);

}  // namespace ScoreRules
