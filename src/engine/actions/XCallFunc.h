#pragma once
// Calls a function once, when its turn in the queue comes; finished at its
// first step.

#include <functional>
#include <memory>

#include "engine/actions/XAction.h"

class XCallFunc : public XAction {
public:
    static std::shared_ptr<XCallFunc> create(std::function<void()> fn);
    explicit XCallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

    bool update(double) override { return true; }
    platform::Action::Ptr clone() const override { return create(fn_); }

protected:
    void onStart(platform::Node&) override;

private:
    std::function<void()> fn_;
};
