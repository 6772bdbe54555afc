#pragma once
// Moves the target by a fixed amount every frame, whatever the frame's length,
// until it stands exactly on the end point. On each axis a move that lands
// within one step of the end snaps onto it, so an axis that arrives first
// stays there while the other one goes on. A move whose steps stop bringing
// the target nearer the end (a zero step, a step away from the end, or the
// target moved by something else) finishes where it is, so it can never hold
// up the queue behind it.

#include <memory>

#include "engine/actions/XAction.h"
#include "platform/Geometry.h"

class XMoveBy : public XAction {
public:
    static std::shared_ptr<XMoveBy> create(double stepX, double stepY, double endX, double endY);
    XMoveBy(double stepX, double stepY, double endX, double endY)
        : step_(stepX, stepY), end_(endX, endY) {}

    bool update(double dt) override;
    bool isDone() const override;
    platform::Action::Ptr clone() const override {
        return create(step_.x, step_.y, end_.x, end_.y);
    }

protected:
    void onStart(platform::Node& target) override;

private:
    double remaining(const platform::Node& target) const;

    platform::Vec2 step_;
    platform::Vec2 end_;
    double remaining_ = 0;
    bool stalled_ = false;
};
