#include "platform/Random.h"

#include <random>
#include <utility>

namespace platform {
namespace {

struct RandomState {
    uint64_t seed = std::mt19937_64::default_seed;
    std::mt19937_64 gen{std::mt19937_64::default_seed};
};

RandomState& state() {
    static RandomState s;
    return s;
}

}  // namespace

void seedRandom(uint64_t seed) {
    state().seed = seed;
    state().gen.seed(seed);
}

uint64_t randomSeed() {
    return state().seed;
}

double randomUnit() {
    // The top 53 bits make a double in [0, 1) the same way on every library,
    // unlike the standard distributions.
    return static_cast<double>(state().gen() >> 11) * 0x1.0p-53;
}

int randomInt(int lo, int hi) {
    if (lo > hi) {
        std::swap(lo, hi);
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    const uint64_t max = std::mt19937_64::max();
    // Rejection keeps the draw uniform when span does not divide the range.
    const uint64_t limit = max - (max % span);
    uint64_t x = 0;
    do {
        x = state().gen();
    } while (x >= limit);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(x % span));
}

}  // namespace platform
