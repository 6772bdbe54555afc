#pragma once
// Detaches its target from the parent when it starts, with cleanup when the
// flag is set (which also drops the rest of the target's queue).

#include <memory>

#include "engine/actions/XAction.h"

class XRemoveSelf : public XAction {
public:
    static std::shared_ptr<XRemoveSelf> create(bool cleanup);
    explicit XRemoveSelf(bool cleanup) : cleanup_(cleanup) {}

    bool update(double) override { return true; }
    bool isDone() const override { return true; }
    platform::Action::Ptr clone() const override { return create(cleanup_); }

protected:
    void onStart(platform::Node& target) override;

private:
    bool cleanup_;
};
