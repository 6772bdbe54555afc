#pragma once
// A move along a cubic curve from where the node stands when it starts,
// through two control points, to an end point (the drop of a fallen bubble).

#include "platform/IntervalActions.h"

class CubicBezierTo : public platform::ActionInterval {
public:
    static std::shared_ptr<CubicBezierTo> create(double duration, platform::Vec2 control1,
                                                 platform::Vec2 control2, platform::Vec2 end) {
        return std::make_shared<CubicBezierTo>(duration, control1, control2, end);
    }
    CubicBezierTo(double duration, platform::Vec2 c1, platform::Vec2 c2, platform::Vec2 end)
        : ActionInterval(duration), c1_(c1), c2_(c2), end_(end) {}

    void startWithTarget(platform::Node* target) override;
    void update(double t) override;
    platform::Action::Ptr clone() const override { return create(getDuration(), c1_, c2_, end_); }

    static platform::Vec2 pointAt(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2,
                                  platform::Vec2 p3, double t);

private:
    platform::Vec2 c1_, c2_, end_, start_;
};
