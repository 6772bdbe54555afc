/*
 * Interpolates from the position held at start to the end point; the last step uses a share of 1,
 * so a late frame does not overshoot.
 */
#include "engine/actions/XMoveTo.h"

#include "platform/Node.h"

std::shared_ptr<XMoveTo> XMoveTo::create(double seconds, double endX, double endY) {
    return std::make_shared<XMoveTo>(seconds, endX, endY);
}

void XMoveTo::onStart(platform::Node& target) {
    start_ = target.getPosition();
    delta_ = end_ - start_;
    elapsed_ = 0;
}

bool XMoveTo::update(double dt) {
    elapsed_ += dt;
    const double t = progress(elapsed_, seconds_);
    getTarget()->setPosition(start_ + delta_ * t);
    return isDone();
}

bool XMoveTo::isDone() const {
    return isStarted() && covers(elapsed_, seconds_);
}

// Strict: with exactly `seconds` left the answer is false.
bool XMoveTo::willCompleteAfter(double seconds) const {
    return seconds_ - elapsed_ < seconds;
}
