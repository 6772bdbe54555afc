/*
 * Turns a one-based day into an index of a constant coin table.
 */
#include "progression/award/DailyAwardNumber.h"

#include <array>

namespace DailyAwardNumber {

namespace {
constexpr std::array<int, kDays> kCoins = {500, 800, 1200, 1500, 1800, 2500, 5000};
}  // namespace

void init() {}

int getAwardCount(int day) {
    if (day < 1 || day > kDays) {
        return 0;
    }
    // Day 1 is index 0, so day 7 gives 5000.
    return kCoins[static_cast<std::size_t>(day - 1)];
}

}  // namespace DailyAwardNumber
