#include "engine/actions/XCallFunc.h"

std::shared_ptr<XCallFunc> XCallFunc::create(std::function<void()> fn) {
    return std::make_shared<XCallFunc>(std::move(fn));
}

void XCallFunc::onStart(platform::Node&) {
    if (fn_) {
        // Copied: the call may drop the last reference to this action.
        auto fn = fn_;
        fn();
    }
}
