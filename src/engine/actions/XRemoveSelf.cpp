/*
 * Does its work in the start hook, so its first step has nothing left to do.
 */
#include "engine/actions/XRemoveSelf.h"

#include "platform/Node.h"

std::shared_ptr<XRemoveSelf> XRemoveSelf::create(bool cleanup) {
    return std::make_shared<XRemoveSelf>(cleanup);
}

void XRemoveSelf::onStart(platform::Node& target) {
    target.removeFromParentAndCleanup(cleanup_);
}
