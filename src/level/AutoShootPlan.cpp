/*
 * Works out launch angles and waits from the shot count alone, keeping no state.
 */
#include "level/AutoShootPlan.h"

#include <array>

namespace AutoShootPlan {

std::vector<double> angles(int n) {
    static constexpr std::array<double, 12> kCycle = {120, 100, 95, 90, 80,  60,
                                                      60,  80,  90, 95, 100, 120};
    std::vector<double> out;
    if (n <= 0) {
        return out;
    }
    out.reserve(static_cast<std::size_t>(n));
    // The loop stops one short, leaving the last slot to the 90 below: n = 1 gives just {90}, and
    // with n = 14 the thirteenth shot starts the cycle again at 120.
    for (int i = 0; i + 1 < n; ++i) {
        out.push_back(kCycle[static_cast<std::size_t>(i) % kCycle.size()]);
    }
    out.push_back(90);
    return out;
}

std::vector<double> pausesAfterShots(int n, bool skillFull) {
    std::vector<double> out;
    if (skillFull) {
        // Shots use up the wait: a full bar with n = 5 gives 3 - 0.5 = 2.5, no settle pause, then
        // 0.5.
        const double skill = 3 - kShotInterval * n;
        if (skill > 0) {
            out.push_back(skill);
        }
    } else if (n == 0) {
        out.push_back(1.6);
    }
    const double settle = 0.3 - kShotInterval * n;
    // Compared with a margin: 0.3 - 0.1 x 2 is a hair above 0.1 in binary.
    if (settle > 0.1 + 1e-9) {
        out.push_back(settle);
    }
    out.push_back(0.5);
    return out;
}

}  // namespace AutoShootPlan
