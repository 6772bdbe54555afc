/*
 * Moves a node by writing an absolute position for each progress value, measured from the start
 * point recorded when the action starts.
 */
#include "board/CubicBezierTo.h"

#include "platform/Node.h"

void CubicBezierTo::startWithTarget(platform::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void CubicBezierTo::update(double t) {
    if (auto* target = getTarget()) {
        target->setPosition(pointAt(start_, c1_, c2_, end_, t));
    }
}

platform::Vec2 CubicBezierTo::pointAt(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2,
                                      platform::Vec2 p3, double t) {
    // The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}
