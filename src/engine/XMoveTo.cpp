/*
 * Moves the target along a straight line: the start fixes the origin and offset, and each update
 * places the node at the elapsed fraction of that offset.
 */
#include "engine/XMoveTo.h"

#include <algorithm>

#include "platform/Node.h"

namespace {
// Sums of frame times (60 x 1/60) count as reaching the length they should.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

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
    // The final step uses exactly 1, so the node lands on the end point; a zero length goes there
    // too, without a division.
    const double t = seconds_ > 0 && elapsed_ < seconds_ - kTimeEpsilon
                         ? std::min(elapsed_ / seconds_, 1.0)
                         : 1.0;
    getTarget()->setPosition(start_ + delta_ * t);
    return isDone();
}

bool XMoveTo::isDone() const {
    return isStarted() && elapsed_ >= seconds_ - kTimeEpsilon;
}

bool XMoveTo::willCompleteAfter(double seconds) const {
    return seconds_ - elapsed_ < seconds;
}
