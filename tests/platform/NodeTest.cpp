/*
 * Checks the scene-tree node: child order, life-cycle events, scheduled callbacks, transforms and
 * drawing order. The fixture calls onEnter() on a root by hand, so whatever is added under it
 * starts running at once. Events and draws are recorded as strings in shared lists and compared
 * whole, so an extra, missing or misplaced one fails the test. Several tests remove nodes from
 * inside their own callbacks, where references matter: they hold raw or weak pointers so as not to
 * keep a node alive by accident. In the transform tests y grows upwards and positive rotation is
 * clockwise.
 */
#include "platform/Node.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Director.h"
#include "platform/Renderer.h"

namespace platform {
namespace {

// Records its draws (name and opacity) into a shared log.
class RecordingNode : public Node {
public:
    // The log is borrowed and must outlive the node; the tests declare it before the nodes.
    RecordingNode(std::string name, std::vector<std::string>* log) : log_(log) {
        setName(std::move(name));
    }
    void draw(Renderer&, const AffineTransform&, double opacity) override {
        log_->push_back(getName());
        lastOpacity = opacity;
    }
    // -1 is no real opacity, so it marks a node that was never drawn.
    double lastOpacity = -1;

private:
    std::vector<std::string>* log_;
};

class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dummy video driver lets SDL run without a display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        root = Node::create();
        root->onEnter();  // stands in for the running scene
    }
    void TearDown() override {
        // The tree goes first, while the Director that its nodes schedule with still exists. The
        // purge then gives the next test a fresh one.
        root.reset();
        Director::purge();
    }

    // A node logging its events as "<name>:enter" and so on.
    Node::Ptr logged(const std::string& name) {
        auto n = Node::create();
        n->setName(name);
        // The handler is stored in the node itself, so capturing the shared pointer would make the
        // node own itself and never die. The raw pointer is good for as long as the handler can be
        // called.
        Node* raw = n.get();
        n->setNodeEventHandler([this, raw](NodeEvent e) {
            const char* what = e == NodeEvent::Enter  ? "enter"
                               : e == NodeEvent::Exit ? "exit"
                                                      : "cleanup";
            events.push_back(raw->getName() + ":" + what);
        });
        return n;
    }

    static std::vector<std::string> names(const Node& n) {
        std::vector<std::string> out;
        for (const auto& c : n.getChildren()) {
            out.push_back(c->getName());
        }
        return out;
    }

    Node::Ptr root;
    std::vector<std::string> events;
};

// Compares within 1e-9, since sines, cosines and inverted transforms do not give exact decimals.
void expectNear(const Vec2& actual, const Vec2& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

// --- tree order ---

TEST_F(NodeTest, ChildrenSortByZOrderThenArrival) {
    struct Add {
        const char* name;
        int z;
    };
    // The order of adding is mixed on purpose: "b" and "e" share -1 and "a", "c", "f" share 0, so
    // a sort that is not stable would show.
    const std::vector<Add> adds = {{"a", 0}, {"b", -1}, {"c", 0}, {"d", 1}, {"e", -1}, {"f", 0}};
    for (const auto& add : adds) {
        auto n = Node::create();
        n->setName(add.name);
        root->addChild(n, add.z);
    }
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "e", "a", "c", "f", "d"}));

    // A reordered child goes after the siblings already at its new z-order.
    root->reorderChild(root->getChildByName("a"), 0);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "e", "c", "f", "a", "d"}));
    root->getChildByName("d")->setLocalZOrder(-1);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "e", "d", "c", "f", "a"}));
    // Setting the same z-order again keeps the place.
    root->getChildByName("b")->setLocalZOrder(-1);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "e", "d", "c", "f", "a"}));
}

TEST_F(NodeTest, TagsNamesAndAddChildDefaults) {
    auto tagged = Node::create();
    // The third argument is a tag when it is a number and a name when it is a string.
    root->addChild(tagged, 3, 42);
    auto named = Node::create();
    root->addChild(named, 0, std::string("panel"));
    auto plain = Node::create();
    plain->setLocalZOrder(7);
    root->addChild(plain);  // keeps its own z-order
    EXPECT_EQ(root->getChildByTag(42), tagged);
    EXPECT_EQ(root->getChildByName("panel"), named);
    EXPECT_EQ(root->getChildByTag(99), nullptr);
    EXPECT_EQ(plain->getLocalZOrder(), 7);
    // The z-order set before adding is used for sorting: 7 puts this child after the tagged one at
    // 3.
    EXPECT_EQ(root->getChildren().back(), plain);
    EXPECT_EQ(tagged->getParent(), root.get());
}

TEST_F(NodeTest, RefusesChildrenThatWouldBreakTheTree) {
    auto a = Node::create();
    auto b = Node::create();
    root->addChild(a);
    a->addChild(b);
    // The four calls that follow must leave the tree as it was. A second parent would put "b" into
    // two child lists, and a cycle would make any walk down the tree endless and let nodes keep
    // each other alive.
    auto other = Node::create();
    other->addChild(b);  // already has a parent
    b->addChild(a);      // would make a cycle
    a->addChild(a);      // itself
    root->addChild(nullptr);
    EXPECT_EQ(b->getParent(), a.get());
    EXPECT_EQ(a->getParent(), root.get());
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

// --- life cycle ---

TEST_F(NodeTest, EventsRunParentFirstThenChildren) {
    auto parent = logged("p");
    parent->addChild(logged("a"));
    parent->addChild(logged("b"));
    parent->getChildren()[0]->addChild(logged("a1"));
    EXPECT_TRUE(events.empty());  // nothing runs outside a running tree

    root->addChild(parent);
    // The order is depth first: "a1" enters before its parent's sibling "b".
    EXPECT_EQ(events, (std::vector<std::string>{"p:enter", "a:enter", "a1:enter", "b:enter"}));
    EXPECT_TRUE(parent->getChildren()[0]->getChildren()[0]->isRunning());

    events.clear();
    root->removeChild(parent);
    // The whole subtree exits before the first cleanup, so at its cleanup each node finds the
    // others already stopped.
    EXPECT_EQ(events,
              (std::vector<std::string>{"p:exit", "a:exit", "a1:exit", "b:exit", "p:cleanup",
                                        "a:cleanup", "a1:cleanup", "b:cleanup"}));
    EXPECT_FALSE(parent->isRunning());
    EXPECT_EQ(parent->getParent(), nullptr);

    events.clear();
    // The subtree enters again after a cleanup, which shows that cleanup leaves the event handlers
    // in place. Removing it with false then gives exits and no cleanups.
    root->addChild(parent);
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(events, (std::vector<std::string>{"p:enter", "a:enter", "a1:enter", "b:enter",
                                                "p:exit", "a:exit", "a1:exit", "b:exit"}));
}

TEST_F(NodeTest, HandlerRemovingItsOwnNodeIsSafe) {
    // The tree holds the only reference; the node dies inside its handler's call chain.
    auto child = logged("c");
    // The weak pointer tells whether the node has died without keeping it alive.
    std::weak_ptr<Node> weak = child;
    Node* raw = child.get();
    child->setNodeEventHandler([raw](NodeEvent e) {
        if (e == NodeEvent::Enter) {
            raw->removeFromParent();
        }
    });
    // Adding fires Enter, and the handler takes the node out again while addChild() is still at
    // work. The local pointer carries the node through that call; once it is reset, an expired
    // weak pointer shows that nothing else held on.
    root->addChild(child);
    child.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(NodeTest, HandlerRemovingASiblingDuringExit) {
    auto parent = logged("p");
    auto a = logged("a");
    auto b = logged("b");
    parent->addChild(a);
    parent->addChild(b);
    root->addChild(parent);
    Node* rawB = b.get();
    a->setNodeEventHandler([this, rawB](NodeEvent e) {
        events.push_back(std::string("a:") + (e == NodeEvent::Exit ? "exit" : "other"));
        if (e == NodeEvent::Exit) {
            rawB->removeFromParent();
        }
    });
    // From here the parent's child list holds the only lasting reference to "b", so removing it in
    // the middle of the walk tests both the walk and the lifetime of "b". Its logging handler
    // still reads its name at cleanup.
    b.reset();
    events.clear();
    // Removed with false, so "p" and "a" get no cleanup. The single cleanup in the list comes from
    // the handler's own removal of "b".
    root->removeChild(parent, false);
    // b left (with its exit and cleanup) while a exited; it does not exit twice.
    EXPECT_EQ(events, (std::vector<std::string>{"p:exit", "a:exit", "b:exit", "b:cleanup"}));
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"a"}));
}

TEST_F(NodeTest, ChildRemovingItselfDuringRemoveAllChildren) {
    // These references keep the nodes alive, so that their state can be read after the removal.
    std::vector<Node::Ptr> kids;
    for (const char* n : {"a", "b", "c"}) {
        kids.push_back(logged(n));
        root->addChild(kids.back());
    }
    events.clear();
    Node* rawB = kids[1].get();
    // This handler logs the exit only. The list therefore shows that "b" does not exit a second
    // time when the loop comes back to it, and that "c" is not skipped once "b" has left the list.
    kids[1]->setNodeEventHandler([this, rawB](NodeEvent e) {
        if (e == NodeEvent::Exit) {
            events.push_back("b:exit");
            rawB->removeFromParentAndCleanup(false);
        }
    });
    root->removeAllChildren();
    // Each child is finished in turn, exit and then cleanup, before the next one starts.
    EXPECT_EQ(events,
              (std::vector<std::string>{"a:exit", "a:cleanup", "b:exit", "c:exit", "c:cleanup"}));
    EXPECT_EQ(root->getChildrenCount(), 0u);
    for (const auto& k : kids) {
        EXPECT_EQ(k->getParent(), nullptr);
        EXPECT_FALSE(k->isRunning());
    }
}

TEST_F(NodeTest, ScheduledCallbackRemovingItsNode) {
    auto child = Node::create();
    std::weak_ptr<Node> weak = child;
    int fired = 0;
    Node* raw = child.get();
    // An interval of 0 fires on every update. The callback is scheduled before the node joins the
    // tree and still runs once it is there.
    child->schedule(
        [raw, &fired](double) {
            ++fired;
            raw->removeFromParent();
        },
        0);
    root->addChild(child);
    // Now only the tree holds the node, so the callback drops the last lasting reference to the
    // node whose callback is running.
    child.reset();
    Scheduler& s = Director::getInstance().getScheduler();
    s.update(1.0 / 60);
    // The second update would count again, or touch a dead node, if the entry had been left
    // behind.
    s.update(1.0 / 60);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(NodeTest, DyingNodeLeavesNoSchedulerState) {
    Scheduler& s = Director::getInstance().getScheduler();
    ScheduleHandle handle = 0;
    const void* address = nullptr;
    {
        auto n = Node::create();
        root->addChild(n);
        handle = n->schedule([](double) {}, 1);
        n->pause();
        address = n.get();
        n->removeFromParentAndCleanup(false);  // keeps its entries until it dies
        EXPECT_TRUE(s.isScheduled(handle));
    }
    EXPECT_FALSE(s.isScheduled(handle));
    // The address serves as a key and is never followed. A pause mark left behind could otherwise
    // apply to a later node created at the same address.
    EXPECT_FALSE(s.isTargetPaused(address));
}

TEST_F(NodeTest, DestroyingANodeAfterPurgeLeavesTheDirectorGone) {
    auto n = Node::create();
    root->addChild(n);
    n->schedule([](double) {}, 1);
    // Removal without cleanup leaves the callback scheduled, so the node still has something to
    // give back when it dies. Its destructor must then not bring a new Director to life just to do
    // so.
    root->removeAllChildrenWithCleanup(false);
    root.reset();
    Director::purge();
    n.reset();
    EXPECT_FALSE(Director::hasInstance());
}

TEST_F(NodeTest, PauseAndResumeRecursive) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    root->addChild(parent);
    int parentFired = 0, childFired = 0;
    parent->schedule([&](double) { ++parentFired; }, 0);
    child->schedule([&](double) { ++childFired; }, 0);
    Scheduler& s = Director::getInstance().getScheduler();

    parent->pause();  // only the node itself
    s.update(0.1);
    EXPECT_EQ(parentFired, 0);
    EXPECT_EQ(childFired, 1);
    EXPECT_TRUE(parent->isPaused());

    parent->pauseRecursive();
    s.update(0.1);
    EXPECT_EQ(childFired, 1);

    // The parent was paused twice, alone and with its subtree, and a single resume sets it going:
    // pauses are not counted.
    parent->resumeRecursive();
    s.update(0.1);
    EXPECT_EQ(parentFired, 1);
    EXPECT_EQ(childFired, 2);
    EXPECT_FALSE(child->isPaused());
}

// --- transforms ---

struct TransformCase {
    // One row of the table: a node's settings, a point in its own space, and where that point and
    // the bounding box must land in the parent's space.
    const char* name;
    Vec2 position;
    Vec2 anchor;
    bool ignoreAnchor;
    double scaleX, scaleY;
    double rotation;
    Vec2 local;
    Vec2 expected;  // in the parent's space
    Rect box;       // bounding box in the parent's space
};

// A point is measured from the anchor, scaled, turned, then moved to the position. For "90
// clockwise: right goes down", (100, 25) less the anchor (50, 25) is (50, 0), which turns to (0,
// -50) and lands on (200, 250). When the anchor is ignored for the position it is added back at
// the end: at scale 2, (0, 0) becomes (-100, -50), and adding (50, 25) and (10, 20) gives (-40,
// -5).
TEST_F(NodeTest, NodeToParentTransform) {
    // 100 x 50 nodes throughout.
    const std::vector<TransformCase> cases = {
        {"anchor centre",
         {200, 300},
         {0.5, 0.5},
         false,
         1,
         1,
         0,
         {0, 0},
         {150, 275},
         {150, 275, 100, 50}},
        {"anchor maps to position",
         {200, 300},
         {0.5, 0.5},
         false,
         1,
         1,
         0,
         {50, 25},
         {200, 300},
         {150, 275, 100, 50}},
        {"anchor lower-left",
         {10, 20},
         {0, 0},
         false,
         1,
         1,
         0,
         {100, 50},
         {110, 70},
         {10, 20, 100, 50}},
        {"scale about anchor",
         {200, 300},
         {0.5, 0.5},
         false,
         2,
         2,
         0,
         {0, 0},
         {100, 250},
         {100, 250, 200, 100}},
        {"mirror x",
         {200, 300},
         {0.5, 0.5},
         false,
         -1,
         1,
         0,
         {0, 0},
         {250, 275},
         {150, 275, 100, 50}},
        {"90 clockwise: right goes down",
         {200, 300},
         {0.5, 0.5},
         false,
         1,
         1,
         90,
         {100, 25},
         {200, 250},
         {175, 250, 50, 100}},
        {"90 clockwise: top goes right",
         {200, 300},
         {0.5, 0.5},
         false,
         1,
         1,
         90,
         {50, 50},
         {225, 300},
         {175, 250, 50, 100}},
        {"-90 is anticlockwise",
         {0, 0},
         {0, 0},
         false,
         1,
         1,
         -90,
         {10, 0},
         {0, 10},
         {-50, 0, 50, 100}},
        {"45 clockwise",
         {0, 0},
         {0, 0},
         false,
         1,
         1,
         45,
         {10, 0},
         {10 / std::sqrt(2.0), -10 / std::sqrt(2.0)},
         {0, -100 / std::sqrt(2.0), 150 / std::sqrt(2.0), 150 / std::sqrt(2.0)}},
        {"ignore anchor: lower-left at position",
         {10, 20},
         {0.5, 0.5},
         true,
         1,
         1,
         0,
         {0, 0},
         {10, 20},
         {10, 20, 100, 50}},
        {"ignore anchor: still scales about it",
         {10, 20},
         {0.5, 0.5},
         true,
         2,
         2,
         0,
         {0, 0},
         {-40, -5},
         {-40, -5, 200, 100}},
        {"ignore anchor: still turns about it",
         {10, 20},
         {0.5, 0.5},
         true,
         1,
         1,
         90,
         {100, 25},
         {60, -5},
         {35, -5, 50, 100}},
    };
    for (const auto& c : cases) {
        auto n = Node::create();
        n->setContentSize(Size(100, 50));
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->ignoreAnchorPointForPosition(c.ignoreAnchor);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        expectNear(n->getNodeToParentTransform().apply(c.local), c.expected, c.name);
        // The box is built around the turned or mirrored corners and keeps a positive size:
        // "mirror x" sends the lower-left corner to x 250, yet the box starts at 150.
        Rect box = n->getBoundingBox();
        expectNear(box.origin, c.box.origin, std::string(c.name) + " box origin");
        expectNear(Vec2(box.size.width, box.size.height), Vec2(c.box.size.width, c.box.size.height),
                   std::string(c.name) + " box size");
    }
}

// Converts after every setter, so a transform kept from before the change would show. With the
// anchor at (1, 1) and a size of 10, x is 5 - 10 + 1 = -4; at size 20 it is 5 - 20 + 1 = -14.
TEST_F(NodeTest, TransformFollowsPropertyChanges) {
    auto n = Node::create();
    n->setContentSize(Size(10, 10));
    expectNear(n->convertToWorldSpace({1, 1}), {1, 1}, "start");
    n->setPosition(5, 0);
    expectNear(n->convertToWorldSpace({1, 1}), {6, 1}, "moved");
    n->setAnchorPoint({1, 1});
    expectNear(n->convertToWorldSpace({1, 1}), {-4, -9}, "anchored");
    n->setContentSize(Size(20, 20));
    expectNear(n->convertToWorldSpace({1, 1}), {-14, -19}, "resized");
}

TEST_F(NodeTest, WorldAndNodeSpaceRoundTrips) {
    // A chain with rotation, uneven scale, anchors and an anchor-ignoring layer.
    auto layer = Node::create();
    layer->setContentSize(Size(540, 960));
    layer->setAnchorPoint({0.5, 0.5});
    layer->ignoreAnchorPointForPosition(true);
    layer->setPosition(30, -40);
    layer->setScale(0.75);
    auto panel = Node::create();
    panel->setContentSize(Size(200, 120));
    panel->setAnchorPoint({0.25, 0.75});
    panel->setPosition(270, 480);
    panel->setRotation(30);
    panel->setScaleX(1.5);
    // A negative scale mirrors the panel as well. No scale in the chain is 0, so the transform can
    // be inverted.
    panel->setScaleY(-0.5);
    auto icon = Node::create();
    icon->setContentSize(Size(40, 40));
    icon->setAnchorPoint({0.5, 0.5});
    icon->setPosition(20, 100);
    icon->setRotation(-115);
    layer->addChild(panel);
    panel->addChild(icon);

    for (const Vec2& p : {Vec2(0, 0), Vec2(123.5, -7), Vec2(540, 960)}) {
        expectNear(icon->convertToWorldSpace(icon->convertToNodeSpace(p)), p, "world round trip");
        expectNear(icon->convertToNodeSpace(icon->convertToWorldSpace(p)), p, "local round trip");
        expectNear(icon->convertToWorldSpaceAR(icon->convertToNodeSpaceAR(p)), p, "AR round trip");
    }
    // The world transform is the chain of parent transforms.
    const Vec2 local(3, 4);
    // The innermost transform is applied first: icon to panel, panel to layer, layer to world.
    const Vec2 chained = layer->getNodeToParentTransform().apply(
        panel->getNodeToParentTransform().apply(icon->getNodeToParentTransform().apply(local)));
    expectNear(icon->convertToWorldSpace(local), chained, "chain");
    // AR forms measure from the anchor: the anchor is the local AR origin.
    const Vec2 anchorWorld = icon->convertToWorldSpace(icon->getAnchorPointInPoints());
    expectNear(icon->convertToWorldSpaceAR({0, 0}), anchorWorld, "AR origin");
    expectNear(icon->convertToNodeSpaceAR(anchorWorld), {0, 0}, "AR back");
}

TEST_F(NodeTest, NestedRotationInWorldSpace) {
    auto parent = Node::create();
    parent->setPosition(100, 100);
    parent->setRotation(90);
    auto child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);
    // The parent's quarter turn sends the child's offset (10, 0) to (0, -10), so it lands on (100,
    // 90); 5 up inside the child becomes 5 to the right.
    expectNear(child->convertToWorldSpace({0, 0}), {100, 90}, "child origin");
    expectNear(child->convertToWorldSpace({0, 5}), {105, 90}, "child up goes right");
}

// --- drawing order and opacity ---

TEST_F(NodeTest, VisitDrawsNegativeChildrenThenSelfThenTheRest) {
    std::vector<std::string> log;
    auto parent = std::make_shared<RecordingNode>("self", &log);
    // Added out of z-order, each with a child of its own, to show that a whole subtree is drawn
    // before the next sibling.
    for (auto [name, z] : std::vector<std::pair<std::string, int>>{
             {"zero", 0}, {"minus", -1}, {"plus", 2}, {"hidden", 1}, {"minus2", -2}}) {
        auto c = std::make_shared<RecordingNode>(name, &log);
        c->addChild(std::make_shared<RecordingNode>(name + ".child", &log));
        parent->addChild(c, z);
    }
    // Hiding a node hides its subtree: neither "hidden" nor "hidden.child" may appear in the log.
    parent->getChildByName("hidden")->setVisible(false);
    Renderer renderer;  // not opened: recording nodes draw nothing
    parent->visit(renderer, AffineTransform::identity(), 1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"minus2", "minus2.child", "minus", "minus.child",
                                             "self", "zero", "zero.child", "plus", "plus.child"}));
}

TEST_F(NodeTest, OpacityCascadesWhenEnabled) {
    std::vector<std::string> log;
    auto parent = std::make_shared<RecordingNode>("p", &log);
    auto child = std::make_shared<RecordingNode>("c", &log);
    auto grandchild = std::make_shared<RecordingNode>("g", &log);
    parent->addChild(child);
    child->addChild(grandchild);
    // 51 / 255 is 0.2, and the child's 128 / 255 brings it to about 0.1. The grandchild is fully
    // opaque itself, so it shows what it inherits. Nothing here switches the cascade on, so it is
    // the default.
    parent->setOpacity(51);  // 0.2
    child->setOpacity(128);
    Renderer renderer;
    parent->visit(renderer, AffineTransform::identity(), 1.0);
    EXPECT_NEAR(parent->lastOpacity, 0.2, 1e-9);
    EXPECT_NEAR(child->lastOpacity, 0.2 * 128 / 255.0, 1e-9);
    EXPECT_NEAR(grandchild->lastOpacity, 0.2 * 128 / 255.0, 1e-9);

    // Only the parent stops passing its opacity on. The child falls back to its own 128 / 255,
    // about 0.5, and still hands that to the grandchild.
    parent->setCascadeOpacityEnabled(false);
    parent->visit(renderer, AffineTransform::identity(), 1.0);
    EXPECT_NEAR(child->lastOpacity, 128 / 255.0, 1e-9);
    EXPECT_NEAR(grandchild->lastOpacity, 128 / 255.0, 1e-9);
}

}  // namespace
}  // namespace platform
