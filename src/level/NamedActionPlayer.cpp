/*
 * Wraps ActionOperator::playActionByName in a callable that holds no state.
 */
#include "level/NamedActionPlayer.h"

#include "engine/actions/ActionOperator.h"

NamedActionPlayer actionOperatorPlayer() {
    return [](const platform::Node::Ptr& node, const std::string& name) {
        ActionOperator::playActionByName(node, name);
    };
}
