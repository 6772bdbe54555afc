/*
 * Reads three clocks as seconds in a double; their origins differ, so values from different
 * functions must not be subtracted from each other.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double processSeconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) {
        // Fallback with the same meaning, processor time, from the standard library.
        return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    }
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace platform
