#pragma once
// Scales the target to end scales in a given number of seconds, starting from
// its layout scale (see LayoutScale.h), not from its current scale: a button
// pressed down to 0.9 still pulses from the size its layout gave it.

#include <memory>

#include "engine/actions/XAction.h"

class XScaleTo : public XAction {
public:
    static std::shared_ptr<XScaleTo> create(double seconds, double endScaleX, double endScaleY);
    XScaleTo(double seconds, double endScaleX, double endScaleY)
        : seconds_(seconds), endX_(endScaleX), endY_(endScaleY) {}

    bool update(double dt) override;
    bool isDone() const override;
    platform::Action::Ptr clone() const override { return create(seconds_, endX_, endY_); }

protected:
    void onStart(platform::Node& target) override;

private:
    double seconds_;
    double endX_, endY_;
    double startX_ = 1, startY_ = 1;
    double elapsed_ = 0;
};
