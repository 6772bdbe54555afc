#pragma once
// Time and size limits applied to every transfer. The defaults are the game's;
// tests shorten them.

#include <chrono>
#include <cstdint>

namespace platform {

struct HttpLimits {
    std::chrono::milliseconds connectTimeout{10'000};
    // Whole-transfer limit for requests kept in memory; 0 = none.
    std::chrono::milliseconds requestTimeout{30'000};
    // Whole-transfer limit for downloads to a file; 0 = none (the low-speed
    // limit ends a stalled download instead).
    std::chrono::milliseconds downloadTimeout{0};
    // A download slower than lowSpeedBytes a second for lowSpeedTime fails.
    long lowSpeedBytes = 1;
    std::chrono::seconds lowSpeedTime{30};
    // Largest reply body kept in memory.
    uint64_t maxBodyBytes = 32ull * 1024 * 1024;
    // Largest download written to a file; 0 = none.
    uint64_t maxFileBytes = 0;
    long maxRedirects = 5;
};

}  // namespace platform
