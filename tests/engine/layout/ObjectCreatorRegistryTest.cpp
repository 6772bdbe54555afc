// The shared registries (by id and by name), the factory registry, and what
// becomes of detached records.

#include "engine/LayoutFixture.h"
#include "engine/layout/ObjectOperator.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

namespace {

using json = nlohmann::json;

// Parses small layouts and then asks the shared registries which node answers to an id or a name.
// The tests build records with node(), wrap them with rootWith() and parse them into a root that
// owns the tree. The registries do not own nodes, so an entry is found only while the root or
// another pointer keeps its node alive. Ids and names are shared by all parsed layouts, and a
// later entry replaces an earlier one. Factories and the action starter have to be registered
// before the parse that is to use them.
class ObjectCreatorRegistryTest : public LayoutFixture {
protected:
    // A null parent leaves the key out altogether, which makes a detached record. By default the
    // node names id 1, the id of the usual root.
    static json node(json id, const std::string& name, json parent = 1) {
        json r = {{"type", "Node"}, {"id", id},    {"name", name},   {"width", 10},
                  {"height", 10},   {"zorder", 0}, {"visible", true}};
        if (!parent.is_null()) {
            r["parent"] = parent;
        }
        return r;
    }
};

TEST_F(ObjectCreatorRegistryTest, ALaterRecordTakesTheNameOver) {
    auto root = parseJson(
        "a.json", rootWith(json::array({node(2, "dup"), node(3, "dup"), node(4, "unknown")})));
    ASSERT_TRUE(root);
    auto byId3 = ObjectCreator::getObjectById(3);
    EXPECT_EQ(ObjectCreator::getObjectByName("dup"), byId3);
    // "unknown" is no name; the root is never entered by name.
    EXPECT_EQ(ObjectCreator::getObjectByName("unknown"), nullptr);
    EXPECT_EQ(ObjectCreator::getObjectByName("root"), nullptr);
    EXPECT_EQ(ObjectCreator::getObjectById(1), root);

    // A second file naming "dup" again takes it over too.
    auto root2 = parseJson("b.json", rootWith(json::array({node(20, "dup")}), 10));
    EXPECT_EQ(ObjectCreator::getObjectByName("dup"), ObjectCreator::getObjectById(20));
    // Node 20 names parent 1 in its record too, yet the first root keeps just nodes 2, 3 and 4: a
    // parse hangs nothing into an earlier layout.
    EXPECT_EQ(root->getChildrenCount(), 3u);
}

TEST_F(ObjectCreatorRegistryTest, RenameMovesTheEntry) {
    auto root = parseJson("r.json", rootWith(json::array({node(2, "A"), node(3, "unknown")})));
    auto a = ObjectCreator::getObjectByName("A");
    ObjectOperator::changeValue({{"name", "name"}, {"id", 2}, {"value", "B"}});
    EXPECT_EQ(ObjectCreator::getObjectByName("A"), nullptr);
    EXPECT_EQ(ObjectCreator::getObjectByName("B"), a);
    // The lookup from node to name has to follow the rename as well, or the two directions would
    // disagree.
    EXPECT_EQ(ObjectCreator::getNameByObject(*a), "B");
    // A node without an entry stays without one.
    ObjectOperator::changeValue({{"name", "name"}, {"id", 3}, {"value", "C"}});
    EXPECT_EQ(ObjectCreator::getObjectByName("C"), nullptr);
    // Renaming onto a taken name takes it over.
    ObjectCreator::enterInNamedPool("D", ObjectCreator::getObjectById(3));
    // Node 3 had to be entered as "D" by hand above, because a rename moves an entry but never
    // creates one.
    ObjectOperator::changeValue({{"name", "name"}, {"id", 2}, {"value", "D"}});
    EXPECT_EQ(ObjectCreator::getObjectByName("D"), a);
}

TEST_F(ObjectCreatorRegistryTest, RegistriesSkipFreedNodes) {
    auto root = parseJson("f.json", rootWith(json::array({node(2, "gone")})));
    ASSERT_TRUE(ObjectCreator::getObjectByName("gone"));
    ObjectCreator::deleteById(2);  // detaches with cleanup: the last owner lets go
    EXPECT_EQ(ObjectCreator::getObjectById(2), nullptr);
    EXPECT_EQ(ObjectCreator::getObjectByName("gone"), nullptr);
    root.reset();  // the whole layout freed
    EXPECT_EQ(ObjectCreator::getObjectById(1), nullptr);
    EXPECT_TRUE(ObjectCreator::namedNodes().empty());
}

TEST_F(ObjectCreatorRegistryTest, DetachedRecordsLiveAsLongAsTheirRoot) {
    auto root = parseJson("d.json", rootWith(json::array({node(2, "loose", nullptr)})));
    auto loose = ObjectCreator::getObjectByName("loose");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->getParent(), nullptr);
    // The weak pointer watches the node without owning it. Once loose is reset, only what hangs on
    // the root can keep the node alive.
    std::weak_ptr<platform::Node> weak = loose;
    loose.reset();
    EXPECT_FALSE(weak.expired());
    root.reset();
    // The check comes after the sweep, so the test does not promise that the record goes with
    // root.reset() alone.
    LayoutInfo::sweep();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ObjectCreatorRegistryTest, ParsingTheSameFileTwiceMakesASecondSet) {
    const json layout = rootWith(json::array({node(2, "child")}));
    auto first = parseJson("twice.json", layout);
    auto firstChild = ObjectCreator::getObjectByName("child");
    // Parses the file of the first call again. first stays held, so both sets live side by side
    // while id 1 and "child" move on to the second.
    auto second = UiLayoutParser::parse("twice.json");
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    auto secondChild = ObjectCreator::getObjectByName("child");
    EXPECT_NE(firstChild, secondChild);
    EXPECT_EQ(secondChild->getParent(), second.get());
    EXPECT_EQ(firstChild->getParent(), first.get());
    EXPECT_EQ(ObjectCreator::getObjectById(1), second);
}

// A class that a record asks for: made as that class from the start.
class Panel : public platform::Layer {
public:
    static std::shared_ptr<Panel> create() { return std::make_shared<Panel>(); }
};

TEST_F(ObjectCreatorRegistryTest, FactoriesMakeNodesAsTheirClass) {
    int made = 0;
    LayoutFactory::registerClass("Panel", [&](const json&) {
        ++made;
        return Panel::create();
    });
    LayoutFactory::bindName("boundPanel", "Panel");
    LayoutFactory::registerKind("XLineNode",
                                [](const json&) { return platform::Sprite::create(); });
    json byClass = node(2, "byClass");
    byClass["type"] = "Layer";
    byClass["class"] = "Panel";
    json byName = node(3, "boundPanel");
    byName["type"] = "Layer";
    json missingClass = node(4, "missingClass");
    missingClass["class"] = "NoSuchClass";
    json line = node(5, "line");
    line["type"] = "XLineNode";
    auto root = parseJson("cls.json", rootWith(json::array({byClass, byName, missingClass, line})));
    // Two of the four records reach the Panel factory: byClass through its "class" key, and
    // boundPanel through the name bound above, without such a key.
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<Panel>(ObjectCreator::getObjectByName("byClass")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Panel>(ObjectCreator::getObjectByName("boundPanel")));
    // An unknown class falls back to the kind's node, logged.
    auto plain = ObjectCreator::getObjectByName("missingClass");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(std::dynamic_pointer_cast<Panel>(plain));
    EXPECT_TRUE(logged("no class NoSuchClass"));
    EXPECT_TRUE(
        std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName("line")));
    // The flag follows the record's type: the factory returned a plain Sprite and the node still
    // counts as a line node.
    EXPECT_TRUE(info(ObjectCreator::getObjectByName("line")).isLineNode);
}

TEST_F(ObjectCreatorRegistryTest, ActionPassGoesThroughTheInstalledStarter) {
    json withAction = node(2, "anim");
    withAction["ActionSequenceId"] = 7;
    withAction["delayPlayTime"] = 0.5;
    json none = node(3, "still");
    none["ActionSequenceId"] = "none";
    const json layout = rootWith(json::array({withAction, none}));
    // No starter: nothing happens.
    ASSERT_TRUE(parseJson("act.json", layout));

    std::vector<std::pair<platform::Node::Ptr, json>> started;
    ObjectCreator::setActionStarter([&](const platform::Node::Ptr& n, const json& request) {
        started.emplace_back(n, request);
    });
    UiLayoutParser::parse("act.json");
    ASSERT_EQ(started.size(), 1u);
    // The root of the second parse was not kept, so it is the pointer in started that keeps "anim"
    // alive for this lookup.
    EXPECT_EQ(started[0].first, ObjectCreator::getObjectByName("anim"));
    EXPECT_EQ(started[0].second["ActionSequenceId"], 7);
    EXPECT_EQ(started[0].second["delayPlayTime"], 0.5);
    EXPECT_EQ(started[0].second["id"], 2);
}

}  // namespace
