/*
 * Places, sizes and inspects scene nodes and does the point, line and angle arithmetic behind
 * them. The placement functions read sizes, scales and anchors, then write only node1's position,
 * so scales and anchors must be final before they are called. Sizing sprites goes through one
 * scaling function, which the rotated, layout and line-drawing variants reuse. The line functions
 * combine the distance and angle helpers, and the angles depend on the rounded pi of the degree
 * conversion at the end.
 */
#include "engine/core/CommonGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DeviceScreen.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/Fault.h"

namespace Common {

using platform::Node;
using platform::Vec2;

// --- inside a container ---

void alignLeftWithNode(Node& node1, const Node& node2, double gap) {
    // With W 200, a node 50 wide, anchor 0.5 and gap -10, x is 200 - 25 - 10 = 165 and the right
    // edge lies at 190. A positive gap pushes the node outwards.
    const double W = node2.getContentSize().width;
    const double w1 = node1.getContentSize().width * node1.getScaleX();
    if (node1.isIgnoreAnchorPointForPosition()) {
        node1.setPositionX(W - w1 + gap);
    } else {
        node1.setPositionX(W - w1 * node1.getAnchorPoint().x + gap);
    }
}

void alignRightWithNode(Node& node1, const Node& node2, double gap) {
    const double w1 = node1.getContentSize().width * node1.getScaleX();
    if (node1.isIgnoreAnchorPointForPosition()) {
        node1.setPositionX(gap);
    } else {
        node1.setPositionX(w1 * node1.getAnchorPoint().x + gap);
    }
}

void alignTopWithNode(Node& node1, const Node& node2, double gap) {
    const double H = node2.getContentSize().height;
    const double h1 = node1.getContentSize().height * node1.getScaleY();
    // The part of the node above its anchor is h1 * (1 - ay). With H 100, h1 20, anchor 0.5 and
    // gap 5, y is 100 - 10 - 5 = 85, so the top edge is at 95.
    node1.setPositionY(H - h1 * (1 - node1.getAnchorPoint().y) - gap);
}

void alignBottomWithNode(Node& node1, const Node& node2, double gap) {
    const double h1 = node1.getContentSize().height * node1.getScaleY();
    node1.setPositionY(h1 * node1.getAnchorPoint().y + gap);
}

void alignCenterWithNode(Node& node1, const Node& node2) {
    const auto& outer = node2.getContentSize();
    const auto& inner = node1.getContentSize();
    if (node1.isIgnoreAnchorPointForPosition()) {
        node1.setPosition(outer.width / 2 - inner.width / 2, outer.height / 2 - inner.height / 2);
    } else {
        const auto& a = node1.getAnchorPoint();
        node1.setPosition(outer.width / 2 + inner.width * (a.x - 0.5),
                          outer.height / 2 + inner.height * (a.y - 0.5));
    }
}

void alignCenterXWithNode(Node& node1, const Node& node2) {
    const double half = node2.getContentSize().width * node2.getScaleX() / 2;
    const double w1 = node1.getContentSize().width * node1.getScaleX();
    if (node1.isIgnoreAnchorPointForPosition()) {
        node1.setPositionX(half - w1 / 2);
    } else {
        // The last term makes up for an anchor off the middle: with half 100, w1 40 and anchor 1,
        // x is 100 + 20 = 120 and the node spans 80 to 120.
        node1.setPositionX(half + w1 * (node1.getAnchorPoint().x - 0.5));
    }
}

void alignCenterYWithNode(Node& node1, const Node& node2) {
    const double H = node2.getContentSize().height;
    const double h1 = node1.getContentSize().height;
    if (node1.isIgnoreAnchorPointForPosition()) {
        node1.setPositionY(H / 2 - h1 / 2);
    } else {
        node1.setPositionY(node2.getScaleY() * H / 2 +
                           node1.getScaleY() * h1 * (node1.getAnchorPoint().y - 0.5));
    }
}

// --- beside a neighbour ---

void RightWithNode(Node& node1, const Node& node2, double gap) {
    const double w2 = node2.getContentSize().width * node2.getScaleX();
    const double w1 = node1.getContentSize().width * node1.getScaleX();
    // Adds what node2 has right of its anchor and what node1 has left of its own. With node2 at
    // 100, 40 wide and anchored at 0.5, node1 anchored at 0 and gap 5, x is 100 + 20 + 0 + 5 =
    // 125.
    node1.setPositionX(node2.getPositionX() + w2 * (1 - node2.getAnchorPoint().x) +
                       w1 * node1.getAnchorPoint().x + gap);
}

void LeftWithNode(Node& node1, const Node& node2, double gap) {
    const double w2 = node2.getContentSize().width * node2.getScaleX();
    const double w1 = node1.getContentSize().width * node1.getScaleX();
    node1.setPositionX(node2.getPositionX() - w2 * (1 - node2.getAnchorPoint().x) -
                       w1 * node1.getAnchorPoint().x - gap);
}

void topWithNode(Node& node1, const Node& node2, double gap) {
    const double h2 = node2.getContentSize().height * node2.getScaleY();
    const double h1 = node1.getContentSize().height * node1.getScaleY();
    // Only half the gap is applied, so the default of 2 leaves one unit between the nodes.
    node1.setPositionY(node2.getPositionY() + h2 * (1 - node2.getAnchorPoint().y) +
                       h1 * node1.getAnchorPoint().y + gap / 2);
}

void bottomWithNode(Node& node1, const Node& node2, double gap) {
    const double h2 = node2.getContentSize().height * node2.getScaleY();
    const double h1 = node1.getContentSize().height * node1.getScaleY();
    node1.setPositionY(node2.getPositionY() - h2 * (1 - node2.getAnchorPoint().y) -
                       h1 * (1 - node1.getAnchorPoint().y) - gap / 2);
}

// --- moving, sizing and inspecting ---

void increasePositionX(Node& node, double amount) {
    node.setPositionX(node.getPositionX() + amount);
}

void increasePositionY(Node& node, double amount) {
    node.setPositionY(node.getPositionY() + amount);
}

// The scale is worked out from the unscaled content size and replaces the old one, so repeated
// calls do not add up. A sprite 50 wide asked to show at 100 gets scale 2 whatever it had before.
void setSpriteSize(Node& sprite, double width, double height) {
    const auto& size = sprite.getContentSize();
    if (size.width != 0) {
        sprite.setScaleX(width / size.width);
    }
    if (size.height != 0) {
        sprite.setScaleY(height / size.height);
    }
}

void setRoateTextureSize(Node& sprite, double width, double height, bool rotated) {
    if (rotated) {
        sprite.setRotation(-90);
        // After a quarter turn the sprite's own width runs vertically. To show 20 wide and 60 high
        // it must be 60 by 20 along its own axes.
        setSpriteSize(sprite, height, width);
    } else {
        sprite.setRotation(0);
        setSpriteSize(sprite, width, height);
    }
}

void setSize(Node& object, double width, double height, bool isSprite, bool isBackground) {
    if (isSprite && isBackground) {
        // One factor for both axes keeps the proportions, and the larger one makes sure neither
        // direction falls short: with XScale 1.5 and YScale 1.2, 100 x 100 becomes 150 x 150.
        const double s = std::max(UiLayoutParser::XScale, UiLayoutParser::YScale);
        setSpriteSize(object, width * s, height * s);
    } else if (isSprite) {
        setSpriteSize(object, width * UiLayoutParser::MinScale, height * UiLayoutParser::MinScale);
    } else {
        // Other nodes keep their scale; scaling them would also change how their children are
        // shown.
        object.setContentSize(
            platform::Size(width * UiLayoutParser::MinScale, height * UiLayoutParser::MinScale));
    }
}

// Works on the current values, so a second call multiplies again: sx 2 applied twice gives 4.
void scaleNodeRecursively(Node& node, double sx, double sy) {
    node.setScaleX(node.getScaleX() * sx);
    node.setScaleY(node.getScaleY() * sy);
    node.setPosition(node.getPositionX() * sx, node.getPositionY() * sy);
    for (const auto& child : node.getChildren()) {
        scaleNodeRecursively(*child, sx, sy);
    }
}

int getInherientZorder(const Node& node) {
    int z = node.getLocalZOrder();
    for (const Node* p = node.getParent(); p != nullptr; p = p->getParent()) {
        // The extra 1 for each level lifts a child over its parent when its own order is 0: under
        // a root of order 3 it gets 0 + 3 + 1 = 4.
        z += p->getLocalZOrder() + 1;
    }
    return z;
}

bool inherientVisible(const Node& node) {
    const Node* p = node.getParent();
    if (p == nullptr) {
        return node.isVisible();
    }
    // The walk begins at the parent, so a node with a parent is judged by its ancestors and not by
    // its own flag.
    for (; p != nullptr; p = p->getParent()) {
        if (!p->isVisible()) {
            return false;
        }
    }
    return true;
}

std::vector<Node::Ptr> getChildren(const Node& node) {
    return node.getChildren();
}

void removeNode(Node& node) {
    // A node without a parent is left alone, so removing it twice does no harm.
    if (node.getParent() != nullptr) {
        node.removeFromParentAndCleanup(false);
    }
}

void runAction(Node& node, const std::shared_ptr<platform::Action>& action) {
    // Must come before the new action starts, or that one would be stopped too.
    node.stopAllActions();
    node.runAction(action);
}

bool isTouch(const Node& node, double x, double y, double scale) {
    // The point is taken relative to the anchor point, so comparing absolute values tests both
    // sides at once. A 100 x 40 node with scale 1.5 is hit up to 75 across and 30 up or down.
    const Vec2 p = node.convertToNodeSpaceAR(Vec2(x, y));
    const double halfW = node.getContentSize().width * scale / 2;
    const double halfH = node.getContentSize().height * scale / 2;
    return std::fabs(p.x) <= halfW && std::fabs(p.y) <= halfH;
}

std::optional<Vec2> NodeSpaceToNodeSpace(const Node& node1, const Node& node2) {
    const Node* parent = node1.getParent();
    if (parent == nullptr) {
        platform::reportFault("Common.NodeSpaceToNodeSpace: Node1 must has parent!");
        return std::nullopt;
    }
    // A node's position is expressed in its parent's space, so the parent, not node1, converts it
    // to world space.
    return node2.convertToNodeSpace(parent->convertToWorldSpace(node1.getPosition()));
}

Vec2 NodePositionToNodeSpace(double x, double y, const Node& source, const Node& target) {
    return target.convertToNodeSpace(source.convertToWorldSpace(Vec2(x, y)));
}

// --- geometry ---

double pointDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt(pointDistanceSqr(x1, y1, x2, y2));
}

// Leaves out the square root, which is enough for comparing distances: (0, 0) to (3, 4) gives 25,
// and pointDistance gives 5.
double pointDistanceSqr(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return dx * dx + dy * dy;
}

Vec2 pointSub(double x1, double y1, double x2, double y2) {
    return Vec2(x1 - x2, y1 - y2);
}

// Each axis is compared alone, so the tolerance is a square: with fuzzy 1, (0, 0) and (1, 1) are
// equal although 1.41 apart.
bool pointFuzzyEqual(double x1, double y1, double x2, double y2, double fuzzy) {
    return x1 - fuzzy <= x2 && x2 <= x1 + fuzzy && y1 - fuzzy <= y2 && y2 <= y1 + fuzzy;
}

bool floatFuzzyEqueal(double a, double b, double fuzzy) {
    return std::fabs(a - b) <= fuzzy;
}

namespace {

// The line y = k * x + b, which cannot express a vertical one.
struct Line {
    double k;
    double b;
};

Line lineThrough(double x1, double y1, double x2, double y2) {
    const double k = (y2 - y1) / (x2 - x1);
    // Averages the intercepts of both points, treating them alike. Through (0, 1) and (2, 5), k is
    // 2 and b is (6 - 4) / 2 = 1.
    return {k, (y2 + y1 - k * (x2 + x1)) / 2};
}

}  // namespace

double getCrossPointY(double x1, double y1, double x2, double y2, double x0) {
    const Line l = lineThrough(x1, y1, x2, y2);
    return l.k * x0 + l.b;
}

double getCrossPointX(double x1, double y1, double x2, double y2, double y0) {
    const Line l = lineThrough(x1, y1, x2, y2);
    // Solves y = k * x + b for x: with k 2, b 1 and y0 7, x is 3. A horizontal line has k 0 and
    // gives no finite answer.
    return (y0 - l.b) / l.k;
}

bool rectContainsPoint(double rx, double ry, double rw, double rh, double px, double py) {
    return rx <= px && px <= rx + rw && ry <= py && py <= ry + rh;
}

bool rectIntersectsRect(double x1, double y1, double w1, double h1, double x2, double y2, double w2,
                        double h2) {
    // Lists the four ways to lie apart and negates them. The strict comparisons let shared edges
    // count.
    return !(x1 + w1 < x2 || x2 + w2 < x1 || y1 + h1 < y2 || y2 + h2 < y1);
}

// atan only covers -90 to 90 degrees, so a target to the left needs the half turn. From (0, 0),
// (1, 1) gives about -45 and (-1, 1) gives 180 + 45, about 225. Straight up or down works through
// an infinite slope, but the points must differ, since equal ones give 0 / 0.
double getAngle(const Vec2& pt1, const Vec2& pt2) {
    const double slope = toDegree(std::atan((pt2.y - pt1.y) / (pt2.x - pt1.x)));
    return pt2.x >= pt1.x ? -slope : 180 - slope;
}

// The same formula as getAngle for bare coordinates, so a change to one belongs in both.
double getAngle2(double x1, double y1, double x2, double y2) {
    const double slope = toDegree(std::atan((y2 - y1) / (x2 - x1)));
    return x1 <= x2 ? -slope : 180 - slope;
}

// Overwrites the sprite's scale, rotation and position but leaves its anchor, which decides what
// point of the strip lies on pos1.
void drawLine(Node& sprite, const Vec2& pos1, const Vec2& pos2, double thickness) {
    setSpriteSize(sprite, pointDistance(pos1.x, pos1.y, pos2.x, pos2.y), thickness);
    sprite.setRotation(getAngle(pos1, pos2));
    sprite.setPosition(pos1);
}

void drawLine2(Node& sprite, const Vec2& pos1, const Vec2& pos2, double thickness) {
    // The scale is not touched here, so one already set still stretches the line.
    sprite.setContentSize(platform::Size(pointDistance(pos1.x, pos1.y, pos2.x, pos2.y), thickness));
    sprite.setRotation(getAngle(pos1, pos2));
    sprite.setPosition(pos1);
}

}  // namespace Common

void alignScreenCenter(platform::Node& node) {
    const auto& size = node.getContentSize();
    // Gives the lower left corner: a node 200 wide on a screen 800 wide gets x 300.
    node.setPosition((DeviceScreen::width - size.width) / 2,
                     (DeviceScreen::height - size.height) / 2);
}

void changeNodeX(platform::Node& node, double amount) {
    Common::increasePositionX(node, amount);
}

void changeNodeY(platform::Node& node, double amount) {
    Common::increasePositionY(node, amount);
}

double toDegree(double x) {
    // The divisor is slightly above pi, so results come out slightly low: atan's right angle
    // becomes about 89.99. Every angle in this code inherits this.
    return 180 * x / 3.142;
}
