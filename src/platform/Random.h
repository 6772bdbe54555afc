#pragma once
// The game's one random generator. Everything random in play draws from it,
// so a run started with a fixed seed repeats exactly.

#include <cstdint>

namespace platform {

void seedRandom(uint64_t seed);
uint64_t randomSeed();          // the last seed given
double randomUnit();            // uniform in [0, 1)
int randomInt(int lo, int hi);  // uniform in [lo, hi], both inclusive

}  // namespace platform
