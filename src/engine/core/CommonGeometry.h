#pragma once
// Point and line arithmetic (aiming line, board) and the placement of one node
// relative to another. The layouts were authored against these exact
// formulas, including the align functions whose left and right names are
// swapped: alignLeftWithNode right-aligns and alignRightWithNode left-aligns.
//
// Notation: w, h are a node's unscaled content size, sx, sy its scales, ax, ay
// its anchor point; W, H are the container's unscaled content size.

#include <optional>
#include <vector>

#include "platform/Action.h"
#include "platform/Geometry.h"
#include "platform/Node.h"

namespace Common {

// --- placing node1 inside its container node2 ---

// x = W - w1*sx1 + gap (anchor ignored), else W - w1*sx1*ax1 + gap: right-aligns.
void alignLeftWithNode(platform::Node& node1, const platform::Node& node2, double gap);
// x = gap (anchor ignored), else w1*sx1*ax1 + gap: left-aligns.
void alignRightWithNode(platform::Node& node1, const platform::Node& node2, double gap);
// y = H - h1*sy1*(1 - ay1) - gap.
void alignTopWithNode(platform::Node& node1, const platform::Node& node2, double gap);
// y = h1*sy1*ay1 + gap.
void alignBottomWithNode(platform::Node& node1, const platform::Node& node2, double gap);
// Centres node1 in node2 without looking at either node's scale.
void alignCenterWithNode(platform::Node& node1, const platform::Node& node2);
// x = W*sx2/2 - w1*sx1/2 (anchor ignored), else W*sx2/2 + w1*sx1*(ax1 - 0.5).
void alignCenterXWithNode(platform::Node& node1, const platform::Node& node2);
// y = H/2 - h1/2 (anchor ignored), else sy2*H/2 + sy1*h1*(ay1 - 0.5).
void alignCenterYWithNode(platform::Node& node1, const platform::Node& node2);

// --- placing node1 beside node2 (same parent) ---

// node1's left edge gap to the right of node2's right edge.
void RightWithNode(platform::Node& node1, const platform::Node& node2, double gap);
// x = x2 - w2*sx2*(1 - ax2) - w1*sx1*ax1 - gap.
void LeftWithNode(platform::Node& node1, const platform::Node& node2, double gap);
// node1's bottom edge gap/2 above node2's top edge.
void topWithNode(platform::Node& node1, const platform::Node& node2, double gap = 2);
// y = y2 - h2*sy2*(1 - ay2) - h1*sy1*(1 - ay1) - gap/2.
void bottomWithNode(platform::Node& node1, const platform::Node& node2, double gap = 2);

// --- moving, sizing and inspecting nodes ---

void increasePositionX(platform::Node& node, double amount);
void increasePositionY(platform::Node& node, double amount);
// Scales the node so it shows at width x height. An axis whose content size
// is 0 (an empty sprite) keeps its scale rather than becoming infinite.
void setSpriteSize(platform::Node& sprite, double width, double height);
// Rotated frames are turned -90 degrees with width and height swapped.
void setRoateTextureSize(platform::Node& sprite, double width, double height, bool rotated);
// Sizes a layout object given in design units: a background sprite by the
// larger of XScale and YScale, another sprite by MinScale (both by scaling),
// any other node by setting its content size times MinScale.
void setSize(platform::Node& object, double width, double height, bool isSprite, bool isBackground);
// Multiplies the scales and positions of the node and all its descendants.
void scaleNodeRecursively(platform::Node& node, double sx, double sy);
// The node's z-order plus each ancestor's z-order plus 1; its negative is the
// touch priority, so what is drawn on top is touched first.
int getInherientZorder(const platform::Node& node);
// Whether every ancestor is visible (the node's own flag for a root).
bool inherientVisible(const platform::Node& node);
std::vector<platform::Node::Ptr> getChildren(const platform::Node& node);
// Detaches without cleanup, so the node can be added again with its timers.
void removeNode(platform::Node& node);
// Stops every action running on the node, then runs the given one.
void runAction(platform::Node& node, const std::shared_ptr<platform::Action>& action);
// Whether the world point lies in the content size x scale rectangle centred on
// the node's anchor point, edges included.
bool isTouch(const platform::Node& node, double x, double y, double scale = 1);
// node1's position taken from its parent's space into node2's space. Nothing
// (a reported fault) when node1 has no parent.
std::optional<platform::Vec2> NodeSpaceToNodeSpace(const platform::Node& node1,
                                                   const platform::Node& node2);
// A point of `source`'s space in `target`'s space.
platform::Vec2 NodePositionToNodeSpace(double x, double y, const platform::Node& source,
                                       const platform::Node& target);

// --- geometry ---

double pointDistance(double x1, double y1, double x2, double y2);
double pointDistanceSqr(double x1, double y1, double x2, double y2);
platform::Vec2 pointSub(double x1, double y1, double x2, double y2);
bool pointFuzzyEqual(double x1, double y1, double x2, double y2, double fuzzy);
bool floatFuzzyEqueal(double a, double b, double fuzzy);
// The y at x0 on the line through (x1, y1) and (x2, y2); no finite answer for
// a vertical line, which callers handle themselves.
double getCrossPointY(double x1, double y1, double x2, double y2, double x0);
// The x at y0 on the same line.
double getCrossPointX(double x1, double y1, double x2, double y2, double y0);
bool rectContainsPoint(double rx, double ry, double rw, double rh, double px, double py);
// Rectangles that only touch count as overlapping.
bool rectIntersectsRect(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                        double h2);
// Direction from pt1 to pt2 in degrees, clockwise positive (a node's rotation).
double getAngle(const platform::Vec2& pt1, const platform::Vec2& pt2);
double getAngle2(double x1, double y1, double x2, double y2);
// Turns a sprite into a line from pos1 to pos2, by scaling (drawLine) or by
// its content size (drawLine2).
void drawLine(platform::Node& sprite, const platform::Vec2& pos1, const platform::Vec2& pos2,
              double thickness = 2);
void drawLine2(platform::Node& sprite, const platform::Vec2& pos1, const platform::Vec2& pos2,
               double thickness = 2);

}  // namespace Common

// The node at the window's centre, by its unscaled size, ignoring its anchor.
void alignScreenCenter(platform::Node& node);
void changeNodeX(platform::Node& node, double amount);
void changeNodeY(platform::Node& node, double amount);
// Radians to degrees, with 3.142 for pi (so toDegree(3.142) is exactly 180).
double toDegree(double x);
