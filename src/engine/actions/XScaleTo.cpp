/*
 * Interpolates both scale axes over the same elapsed time, from the layout scale taken at the
 * start.
 */
#include "engine/actions/XScaleTo.h"

#include "engine/layout/LayoutScale.h"
#include "platform/Node.h"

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
    // A share of the way, capped at 1: from 1 to 2 over 0.4 seconds, 0.1 seconds in gives 1.25.
    const double t = progress(elapsed_, seconds_);
    getTarget()->setScaleX(startX_ + (endX_ - startX_) * t);
    getTarget()->setScaleY(startY_ + (endY_ - startY_) * t);
    return isDone();
}

bool XScaleTo::isDone() const {
    return isStarted() && covers(elapsed_, seconds_);
}
