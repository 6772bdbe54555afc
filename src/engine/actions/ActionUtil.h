#pragma once
// Flights of a node to another node along a curve through one control point
// that bulges sideways (NodeFlyToNode) or vertically (NodeFlyToNodeY), so a
// piece flying to a bar takes a swing rather than a straight line. Other
// actions of the flying node keep running.

#include <functional>
#include <memory>

#include "platform/Action.h"
#include "platform/Geometry.h"
#include "platform/Node.h"

namespace ActionUtil {

// Flies `from` to the position of `to` in `seconds`, then calls `callback`
// when one is given. Both nodes need a parent; otherwise nothing moves, the
// callback is not called and null comes back (logged). Returns the action run.
std::shared_ptr<platform::Action> NodeFlyToNode(const platform::Node::Ptr& from,
                                                const platform::Node::Ptr& to, double seconds,
                                                std::function<void()> callback = {});
// The same with a vertical bulge of `distance` points.
std::shared_ptr<platform::Action> NodeFlyToNodeY(const platform::Node::Ptr& from,
                                                 const platform::Node::Ptr& to, double seconds,
                                                 double distance,
                                                 std::function<void()> callback = {});

// The control points, in world space, for a flight from s to e on a screen
// `screen` points wide (sideways) or high (vertical).
platform::Vec2 sidewaysControlPoint(const platform::Vec2& s, const platform::Vec2& e,
                                    double screenWidth);
platform::Vec2 verticalControlPoint(const platform::Vec2& s, const platform::Vec2& e,
                                    double distance, double screenHeight);

// Detaches the node without cleanup; makes it invisible.
void removeSelf(const platform::Node::Ptr& node);
void hideSelf(const platform::Node::Ptr& node);

}  // namespace ActionUtil
