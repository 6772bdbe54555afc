#pragma once
// The plan of the end-of-level automatic firing, free of nodes: the angle of
// each shot left and the pauses before the complete dialog opens.

#include <vector>

namespace AutoShootPlan {

inline constexpr double kShotInterval = 0.1;
inline constexpr int kShotScore = 50;
inline constexpr double kLaunchOffset = 50;
inline constexpr int kNoShotsBonus = 200;

// The angles in degrees of n shots, first shot first. The last shot goes
// straight up (90); the others fan out from the left and back, taking in
// turn the entries of this cycle:
//   {120, 100, 95, 90, 80, 60, 60, 80, 90, 95, 100, 120}
// An empty plan for n of 0 or less.
std::vector<double> angles(int n);

// Seconds after the last automatic shot's pause until the complete dialog:
// the skill pause (3 - 0.1 n when the bar is full or about to be, when
// positive), the 1.6 s of a level finished without shots and a plain bar,
// then 0.3 - 0.1 n where that exceeds 0.1, and last 0.5.
std::vector<double> pausesAfterShots(int n, bool skillFull);

}  // namespace AutoShootPlan
