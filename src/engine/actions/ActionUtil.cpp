/*
 * Runs curved flights from one node to another, plus small helpers to detach or hide a node. Both
 * public flights hand fly a rule that picks the control point; fly applies it in world space,
 * converts the result into the space of the flying node's parent and runs a quadratic Bezier
 * there. The path is worked out once at launch, so it does not follow a target that moves later.
 */
#include "engine/actions/ActionUtil.h"

#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"
#include "platform/CompositeActions.h"
#include "platform/InstantActions.h"
#include "platform/IntervalActions.h"

namespace ActionUtil {

namespace {

using platform::Vec2;

using ControlRule = std::function<Vec2(const Vec2& s, const Vec2& e)>;

std::shared_ptr<platform::Action> fly(const platform::Node::Ptr& from,
                                      const platform::Node::Ptr& to, double seconds,
                                      std::function<void()> callback, const ControlRule& rule,
                                      const char* what) {
    if (!from || !to || !from->getParent() || !to->getParent()) {
        xlog(std::string("ActionUtil.") + what +
             ": both nodes need a parent; the node stays where it is");
        return nullptr;
    }
    platform::Node& space = *from->getParent();
    // The nodes may hang under different parents, so their positions are compared in world space.
    // The curve sets the flying node's position, which is relative to its own parent, so the end
    // and control points are converted back into that space.
    const Vec2 s = space.convertToWorldSpace(from->getPosition());
    const Vec2 e = to->getParent()->convertToWorldSpace(to->getPosition());
    const Vec2 end = space.convertToNodeSpace(e);
    const Vec2 control = space.convertToNodeSpace(rule(s, e));

    auto move = platform::QuadBezierTo::create(seconds, from->getPosition(), control, end);
    if (!callback) {
        return from->runAction(move);
    }
    return from->runAction(platform::Sequence::create(move, platform::CallFunc::create(callback)));
}

}  // namespace

// Half a screen towards the target, or away from it when that would pass the edge. With a width of
// 640 and a target at 500, a start at 100 gives 420; a start at 400 would give 720 and so gets 80.
Vec2 sidewaysControlPoint(const Vec2& s, const Vec2& e, double screenWidth) {
    const double half = screenWidth / 2;
    double x = 0;
    if (s.x > e.x) {
        x = s.x - half < 0 ? s.x + half : s.x - half;
    } else {
        x = s.x + half > screenWidth ? s.x - half : s.x + half;
    }
    return Vec2(x, s.y);
}

// The same choice on the y axis; equal heights take the upward branch. With distance 200 and
// height 960, climbing from 300 gives 500, while 900 would reach 1100 and so gets 700.
Vec2 verticalControlPoint(const Vec2& s, const Vec2& e, double distance, double screenHeight) {
    double y = 0;
    if (s.y > e.y) {
        y = s.y - distance < 0 ? s.y + distance : s.y - distance;
    } else {
        y = s.y + distance > screenHeight ? s.y - distance : s.y + distance;
    }
    return Vec2(s.x, y);
}

std::shared_ptr<platform::Action> NodeFlyToNode(const platform::Node::Ptr& from,
                                                const platform::Node::Ptr& to, double seconds,
                                                std::function<void()> callback) {
    return fly(
        from, to, seconds, std::move(callback),
        [](const Vec2& s, const Vec2& e) {
            return sidewaysControlPoint(s, e, DeviceScreen::width);
        },
        "NodeFlyToNode");
}

std::shared_ptr<platform::Action> NodeFlyToNodeY(const platform::Node::Ptr& from,
                                                 const platform::Node::Ptr& to, double seconds,
                                                 double distance, std::function<void()> callback) {
    return fly(
        from, to, seconds, std::move(callback),
        [distance](const Vec2& s, const Vec2& e) {
            return verticalControlPoint(s, e, distance, DeviceScreen::height);
        },
        "NodeFlyToNodeY");
}

void removeSelf(const platform::Node::Ptr& node) {
    if (node) {
        node->removeFromParentAndCleanup(false);
    }
}

void hideSelf(const platform::Node::Ptr& node) {
    if (node) {
        node->setVisible(false);
    }
}

}  // namespace ActionUtil
