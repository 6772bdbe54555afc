/*
 * Adds up frame times until they cover the length, within the base class's small tolerance.
 */
#include "engine/actions/XDelayTime.h"

std::shared_ptr<XDelayTime> XDelayTime::create(double seconds) {
    return std::make_shared<XDelayTime>(seconds);
}

bool XDelayTime::update(double dt) {
    elapsed_ += dt;
    return isDone();
}

bool XDelayTime::isDone() const {
    return isStarted() && covers(elapsed_, seconds_);
}
