#pragma once
// The shooter figure at the launcher (layout element "shooter_123"): a body
// and two pairs of hands, resting ("snowman1_...hand") and throwing
// ("snowman2_...hand").

#include <memory>

#include "platform/Node.h"

class Snowman {
public:
    using Ptr = std::shared_ptr<Snowman>;

    static Ptr create();

    // The throwing pose (each shot).
    void palyRotateAction();
    // The resting pose, raised by `bannerHeight` above the figure's layout
    // place (level load, each prepared bullet).
    void reset(double bannerHeight = 0);

    bool isThrowing() const;
    const platform::Node::Ptr& node() const { return figure_; }
    // The angle of the last deal.
    double rotateAngle = 0;

private:
    void showPose(bool throwing);

    platform::Node::Ptr figure_, body_;
    platform::Node::Ptr restLeft_, restRight_, throwLeft_, throwRight_;
    double baseY_ = 0;
};
