#include "level/hud/ScoreRules.h"

#include <algorithm>

namespace ScoreRules {

int starsForScore(long long score, const StarScores& stars) {
    for (int i = 3; i >= 1; --i) {
        if (score >= stars[static_cast<std::size_t>(i - 1)]) {
            return i;
        }
    }
    return 0;
}

long long coinsForScore(long long score) {
    // Whole numbers only: score / 10 in integers is score x 0.1 rounded down
    // without the rounding error of a double.
    return score <= 0 ? 0 : score / 10;
}

double progressPercent(long long score, const StarScores& stars) {
    if (stars[2] <= 0) {
        return 0;
    }
    const double ratio = static_cast<double>(score) / stars[2];
    return std::clamp(ratio, 0.0, 1.0) * 100;
}

}  // namespace ScoreRules
