/*
 * Gives the time in milliseconds from a replaceable function, or from the platform's monotonic
 * clock while none is set.
 */
#include "engine/sound/SoundClock.h"

#include <utility>

#include "platform/Clock.h"

namespace SoundClock {
namespace {

std::function<double()>& clock() {
    static std::function<double()> c;
    return c;
}

}  // namespace

double nowMS() {
    return clock() ? clock()() : platform::monotonicSeconds() * 1000.0;
}

void setClock(std::function<double()> ms) {
    clock() = std::move(ms);
}

}  // namespace SoundClock
