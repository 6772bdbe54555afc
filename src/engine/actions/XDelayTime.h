/*
 * The wait is counted from the action's start, not from its creation, so time spent queued does
 * not shorten it.
 */
#pragma once
// Waits a given number of seconds.

#include <memory>

#include "engine/actions/XAction.h"

class XDelayTime : public XAction {
public:
    static std::shared_ptr<XDelayTime> create(double seconds);
    explicit XDelayTime(double seconds) : seconds_(seconds) {}

    bool update(double dt) override;
    bool isDone() const override;
    platform::Action::Ptr clone() const override { return create(seconds_); }

protected:
    // Starting again counts from zero.
    void onStart(platform::Node&) override { elapsed_ = 0; }

private:
    double seconds_;
    double elapsed_ = 0;
};
