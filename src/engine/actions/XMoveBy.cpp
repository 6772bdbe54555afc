/*
 * Steps each axis separately towards the end point and watches the remaining distance to notice a
 * move that gets nowhere.
 */
#include "engine/actions/XMoveBy.h"

#include <cmath>

#include "platform/Node.h"

namespace {

// An axis already on its end stays there (the other may still be moving).
double advance(double from, double step, double end) {
    // With a step of 5 and an end of 10, 0 goes to 5, then to 10; from 8 the sum is 13, only 3
    // past the end, so it becomes 10.
    if (from == end) {
        return end;
    }
    const double next = from + step;
    return std::fabs(next - end) < std::fabs(step) ? end : next;
}

}  // namespace

std::shared_ptr<XMoveBy> XMoveBy::create(double stepX, double stepY, double endX, double endY) {
    return std::make_shared<XMoveBy>(stepX, stepY, endX, endY);
}

void XMoveBy::onStart(platform::Node& target) {
    remaining_ = remaining(target);
    stalled_ = false;
}

double XMoveBy::remaining(const platform::Node& target) const {
    const platform::Vec2 at = target.getPosition();
    return std::hypot(end_.x - at.x, end_.y - at.y);
}

bool XMoveBy::update(double) {
    platform::Node* target = getTarget();
    const platform::Vec2 at = target->getPosition();
    target->setPosition(advance(at.x, step_.x, end_.x), advance(at.y, step_.y, end_.y));
    const double left = remaining(*target);
    // No gain since the last step means stalled. A zero step leaves the distance unchanged and so
    // ends here at once.
    if (left > 0 && left >= remaining_) {
        stalled_ = true;
    }
    remaining_ = left;
    return isDone();
}

bool XMoveBy::isDone() const {
    const platform::Node* target = getTarget();
    return target != nullptr && (stalled_ || target->getPosition() == end_);
}
