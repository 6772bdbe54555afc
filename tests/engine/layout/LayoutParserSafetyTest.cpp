// Layout files are outside data: broken, huge or deep files and bad records
// are logged and skipped, never a crash, and ids resolve within the file
// being parsed only.

#include <random>
#include <stdexcept>

#include "engine/LayoutFixture.h"
#include "engine/core/Common.h"

namespace {

using json = nlohmann::json;

// Feeds the parser files and records with a known defect, then checks both what was still built
// and which log line tells of the rest.
class LayoutParserSafetyTest : public LayoutFixture {
protected:
    // Makes a complete, valid record, so that a test can spoil one value and know that the outcome
    // comes from it. Id and parent are json values because layouts may use numbers or texts as
    // ids; the default parent 1 is the root.
    static json node(json id, const std::string& name, json parent = 1) {
        return {{"type", "Node"}, {"id", id},     {"parent", parent}, {"name", name},
                {"width", 10},    {"height", 10}, {"zorder", 0},      {"visible", true}};
    }
};

TEST_F(LayoutParserSafetyTest, BrokenFilesYieldNoRoot) {
    struct Case {
        const char* file;
        std::string content;
        const char* log;
    };
    // The 300 opening brackets are never closed, so the text is both very deep and unfinished;
    // either way no root may come out of it.
    std::string deep;
    for (int i = 0; i < 300; ++i) {
        deep += "[";
    }
    // A null log means that the decoder refuses the content itself and only the missing root is
    // checked. The last entry is one byte over the size limit, the smallest file that has to be
    // refused for its size.
    const Case cases[] = {
        {"bad.json", "{\"type\": \"Layer\", \"id\": 1,", nullptr},
        {"bad.mp", "\xde\xff\xff", nullptr},
        {"deep.json", deep, nullptr},
        {"list.json", "[1, 2, 3]", "holds no root record"},
        {"layout.xml", "<layout/>", "neither json nor mp"},
        {"huge.json", std::string(Common::kMaxSceneFileBytes + 1, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dir.write(c.file, c.content);
        // Without this, a line logged for an earlier case could satisfy the check of a later one.
        logs.clear();
        EXPECT_EQ(UiLayoutParser::parse(c.file), nullptr);
        // The decoder prints its own refusals; the parser's are checked here.
        if (c.log != nullptr) {
            EXPECT_TRUE(logged(c.log));
        }
    }
    EXPECT_EQ(UiLayoutParser::parse("missing.json"), nullptr);
    EXPECT_TRUE(logged("cannot find missing.json"));
}

TEST_F(LayoutParserSafetyTest, MessagePackLayoutsBuildLikeJson) {
    const json layout = rootWith(json::array({node(2, "packed")}));
    // The same json value is written in the binary form, so a difference in the result could come
    // only from the reading. The byte count is kept because the log line is expected to name it.
    const auto bytes = json::to_msgpack(layout);
    dir.write("packed.mp", std::string(bytes.begin(), bytes.end()));
    auto root = UiLayoutParser::parse("packed.mp");
    ASSERT_TRUE(root);
    // Layouts are read through Common::loadSceneFile, which names what it read.
    EXPECT_TRUE(logged("read file: packed.mp " + std::to_string(bytes.size())));
    EXPECT_EQ(ObjectCreator::getObjectByName("packed")->getParent(), root.get());
}

TEST_F(LayoutParserSafetyTest, DeepRecordTreesAreCutAtTheCap) {
    json top = rootWith(json::array());
    json* at = &top;
    // Builds a chain of 100 records with the ids 2 to 101, each the single child of the one
    // before. The pointer moves down to the newest record and stays valid, because an array is not
    // changed again once it has been stepped into.
    for (int i = 2; i < 2 + 100; ++i) {
        (*at)["children"] = json::array({node(i, "n" + std::to_string(i), i - 1)});
        at = &(*at)["children"][0];
    }
    auto root = parseJson("deeprecords.json", top);
    ASSERT_TRUE(root);
    EXPECT_TRUE(ObjectCreator::getObjectByName("n2"));
    // The root is at depth 1 and record n2 at depth 2, so the number in a name equals its depth.
    // The record at the cap is still built, and the next one is the first to be cut.
    EXPECT_TRUE(
        ObjectCreator::getObjectByName("n" + std::to_string(UiLayoutParser::kMaxRecordDepth)));
    EXPECT_FALSE(
        ObjectCreator::getObjectByName("n" + std::to_string(UiLayoutParser::kMaxRecordDepth + 1)));
    EXPECT_TRUE(logged("records nested deeper than"));
}

TEST_F(LayoutParserSafetyTest, BadRecordsAreSkippedWithALogLine) {
    json strange = node(5, "strange");
    strange["type"] = "NoSuchKind";
    // The parent's kind is unknown, but its children are walked all the same. This one therefore
    // gets built and then finds no node with the id 5.
    strange["children"] = json::array({node(6, "orphan", 5)});
    json wrongTypes = node(7, "wrongTypes");
    // The fields hold a text, a list, an object or a number where another kind of value belongs.
    // Such a field is treated as absent and does not cost the record its node.
    wrongTypes.update({{"width", "wide"},
                       {"zorder", "top"},
                       {"AnchorPointX", json::array()},
                       {"PositionTypeX", "posx"},
                       {"posx", json::object()},
                       {"PositionTypeY", 12},
                       {"ActionSequenceId", 3}});
    json badChildren = node(8, "badChildren");
    badChildren["children"] = "not a list";
    // Mixes entries that are not objects at all with spoiled records and a sprite that has nothing
    // but a type, so one parse has to get past them one after another.
    const json layout = rootWith(
        json::array({42, "text", nullptr, strange, wrongTypes, badChildren, {{"type", "Sprite"}}}));
    auto root = parseJson("records.json", layout);
    ASSERT_TRUE(root);
    EXPECT_TRUE(logged("not an object"));
    EXPECT_TRUE(logged("unknown type \"NoSuchKind\""));
    EXPECT_TRUE(logged("children that are not a list"));
    // The child of a record that made nothing is left detached but registered.
    auto orphan = ObjectCreator::getObjectByName("orphan");
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->getParent(), nullptr);
    EXPECT_TRUE(logged("parent 5 of record 6 not found; left detached"));
    auto wrong = ObjectCreator::getObjectByName("wrongTypes");
    ASSERT_TRUE(wrong);
    // The node is attached although most of its values were unusable, and its x stays at 0 because
    // an object is no number for posx.
    EXPECT_EQ(wrong->getParent(), root.get());
    EXPECT_EQ(wrong->getPositionX(), 0);
}

TEST_F(LayoutParserSafetyTest, AbsentValuesAreReportedOncePerCommandAndFile) {
    json noSize = node(4, "noSize");
    // One size is missing and the other is a text; the log line names both, so the two cases are
    // handled alike.
    noSize.erase("width");
    noSize["height"] = "tall";
    auto root =
        parseJson("absent.json", rootWith(json::array({node(2, "a"), node(3, "b"), noSize})));
    ASSERT_TRUE(root);
    int angleLines = 0;
    for (const auto& line : logs) {
        // The comparison gives 0 or 1, so the sum is the number of matching lines. None of the
        // three records has an angle, yet a single line with the count 3 is expected instead of
        // three lines.
        angleLines += line.find("x angle left unchanged") != std::string::npos;
    }
    EXPECT_EQ(angleLines, 1);
    EXPECT_TRUE(logged("absent.json: 3 x angle left unchanged"));
    EXPECT_TRUE(logged("record 4 has no number for width and height"));
    // The node keeps its size.
    EXPECT_EQ(ObjectCreator::getObjectByName("noSize")->getContentSize(), platform::Size());
}

TEST_F(LayoutParserSafetyTest, IdsResolveWithinTheFileBeingParsed) {
    auto first = parseJson("first.json", rootWith(json::array({node(50, "other")}), 40));
    ASSERT_TRUE(first);
    json child = node(2, "child", 50);  // id 50 belongs to first.json only
    // Only the horizontal placement refers to the foreign id. The vertical one uses a plain number
    // and has to work although the other axis fails.
    json placed = node(3, "placed");
    placed.update({{"PositionTypeX", "RightWithNode"},
                   {"RightWithNode", 0},
                   {"PosXOtherId", 50},
                   {"PositionTypeY", "posy"},
                   {"posy", 100}});
    auto second = parseJson("second.json", rootWith(json::array({child, placed})));
    ASSERT_TRUE(second);
    EXPECT_EQ(ObjectCreator::getObjectByName("child")->getParent(), nullptr);
    EXPECT_TRUE(logged("parent 50 of record 2 not found; left detached"));
    auto p = ObjectCreator::getObjectByName("placed");
    EXPECT_EQ(p->getPositionX(), 0);  // unplaced horizontally
    EXPECT_EQ(p->getPositionY(), 100);
    EXPECT_TRUE(logged("reference 50 not found; not placed"));
    // The node of the first file must not have gained the child of the second one, even though the
    // id 50 matches.
    EXPECT_EQ(ObjectCreator::getObjectByName("other")->getChildrenCount(), 0u);
    // Outside a parse the shared registry answers again.
    EXPECT_EQ(ObjectCreator::getObjectById(50), ObjectCreator::getObjectByName("other"));
}

TEST_F(LayoutParserSafetyTest, AFactoryThatThrowsSkipsItsRecord) {
    // The exception is thrown from inside the factory, in the middle of a parse. The parser has to
    // catch it, log its text and go on with the next record, which is why a plain node follows.
    LayoutFactory::registerKind(
        "XLineNode", [](const json&) -> platform::Node::Ptr { throw std::runtime_error("boom"); });
    json line = node(2, "line");
    line["type"] = "XLineNode";
    auto root = parseJson("throw.json", rootWith(json::array({line, node(3, "after")})));
    ASSERT_TRUE(root);
    EXPECT_EQ(ObjectCreator::getObjectByName("line"), nullptr);
    EXPECT_TRUE(ObjectCreator::getObjectByName("after"));
    EXPECT_TRUE(logged("boom"));
}

TEST_F(LayoutParserSafetyTest, MangledLayoutsNeverCrash) {
    // Several values are extreme before a single byte is changed: sizes of -1 and -2, 1e12
    // particles and a picture that does not exist. Damage that leaves the text readable therefore
    // still leads the build into unusual paths.
    const json layout = rootWith(json::array(
        {node(2, "a"),
         {{"type", "Sprite"},
          {"id", 3},
          {"parent", 2},
          {"img", "box.png"},
          {"width", -1},
          {"height", 50},
          {"PositionTypeX", "AlignCenterXWithNode"},
          {"PosXOtherId", 2}},
         {{"type", "XExplosionNode"}, {"id", 4}, {"parent", 1}, {"TotalParticle", 1e12}},
         {{"type", "RepeatSprite"},
          {"id", 5},
          {"parent", 1},
          {"img", "nothing.png"},
          {"width", -2},
          {"height", -1}}}));
    const std::string text = layout.dump();
    // The fixed seed gives the same damage in each run, so a failing round can be repeated.
    std::mt19937 rng(1234);
    for (int round = 0; round < 200; ++round) {
        std::string mangled = text;
        for (int k = 0; k < 4; ++k) {
            // Values below 128 keep the text plain ASCII, so a change hits the grammar or a value
            // and not the character encoding. The packed form below may take any byte value.
            mangled[rng() % mangled.size()] = static_cast<char>(rng() % 128);
        }
        UiLayoutParser::parseData(mangled, "json", "mangled.json");
        // Packing again gives the round an undamaged copy, so the changes do not pile up from one
        // round to the next.
        const auto packed = json::to_msgpack(layout);
        std::string bytes(packed.begin(), packed.end());
        bytes[rng() % bytes.size()] = static_cast<char>(rng());
        UiLayoutParser::parseData(bytes, "mp", "mangled.mp");
    }
    // The returned roots are not looked at, since a mangled layout may or may not build. The test
    // passes when all the calls have come back.
    SUCCEED();
}

}  // namespace
