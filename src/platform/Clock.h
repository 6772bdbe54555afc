#pragma once
// Clocks: wall time for saved timestamps, a monotonic clock for frame pacing,
// and processor time for the profiling aid.

namespace platform {

double wallSeconds();       // seconds since the epoch, with a fraction
double monotonicSeconds();  // arbitrary origin, never goes back
double processSeconds();    // processor time used by this process

}  // namespace platform
