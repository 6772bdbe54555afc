#pragma once
// The millisecond clock behind the sound gates and the loaded-effect
// accounting. It is monotonic, so a wall clock set back cannot silence an
// effect until the clock catches up; tests replace it to drive time.

#include <functional>

namespace SoundClock {

double nowMS();
// An empty function restores the monotonic clock.
void setClock(std::function<double()> ms);

}  // namespace SoundClock
