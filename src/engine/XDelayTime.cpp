/*
 * Waits by adding up frame times; the wait is over once the sum reaches the length, less a tiny
 * rounding tolerance.
 */
#include "engine/XDelayTime.h"

namespace {
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

std::shared_ptr<XDelayTime> XDelayTime::create(double seconds) {
    return std::make_shared<XDelayTime>(seconds);
}

bool XDelayTime::update(double dt) {
    elapsed_ += dt;
    return isDone();
}

bool XDelayTime::isDone() const {
    return isStarted() && elapsed_ >= seconds_ - kTimeEpsilon;
}
