/*
 * Scales the target evenly over time: the start takes the factors LayoutScale gives at that
 * moment, and each update blends them towards the end scales.
 */
#include "engine/XScaleTo.h"

#include <algorithm>

#include "engine/LayoutScale.h"
#include "platform/Node.h"

namespace {
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

std::shared_ptr<XScaleTo> XScaleTo::create(double seconds, double endScaleX, double endScaleY) {
    return std::make_shared<XScaleTo>(seconds, endScaleX, endScaleY);
}

void XScaleTo::onStart(platform::Node& target) {
    const LayoutScale::Factors base = LayoutScale::of(target);
    startX_ = base.x;
    startY_ = base.y;
    elapsed_ = 0;
}

bool XScaleTo::update(double dt) {
    elapsed_ += dt;
    const double t = seconds_ > 0 && elapsed_ < seconds_ - kTimeEpsilon
                         ? std::min(elapsed_ / seconds_, 1.0)
                         : 1.0;
    // With start 1, end 3 and t 0.25 the x scale becomes 1.5; at t 1 it is the end scale.
    getTarget()->setScaleX(startX_ + (endX_ - startX_) * t);
    getTarget()->setScaleY(startY_ + (endY_ - startY_) * t);
    return isDone();
}

bool XScaleTo::isDone() const {
    return isStarted() && elapsed_ >= seconds_ - kTimeEpsilon;
}
