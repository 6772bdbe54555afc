#pragma once
// Plays a named action sequence on a node; ActionOperator's by default, a
// recorder in tests.

#include <functional>
#include <string>

#include "platform/Node.h"

using NamedActionPlayer =
    std::function<void(const platform::Node::Ptr& node, const std::string& name)>;

NamedActionPlayer actionOperatorPlayer();
