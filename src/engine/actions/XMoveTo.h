#pragma once
// Moves the target in a straight line to a point in a given number of seconds.

#include <memory>

#include "engine/actions/XAction.h"
#include "platform/Geometry.h"

class XMoveTo : public XAction {
public:
    static std::shared_ptr<XMoveTo> create(double seconds, double endX, double endY);
    XMoveTo(double seconds, double endX, double endY) : seconds_(seconds), end_(endX, endY) {}

    bool update(double dt) override;
    bool isDone() const override;
    // Whether fewer than `seconds` remain.
    bool willCompleteAfter(double seconds) const;
    platform::Action::Ptr clone() const override { return create(seconds_, end_.x, end_.y); }

protected:
    void onStart(platform::Node& target) override;

private:
    double seconds_;
    platform::Vec2 end_;
    platform::Vec2 start_;
    platform::Vec2 delta_;
    double elapsed_ = 0;
};
