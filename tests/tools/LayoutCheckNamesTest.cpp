// The layout checker as the build runs it: scene folders, a source tree whose
// name lookups are scanned, and the table of expected names.

#include "../../tools/layoutcheck/LayoutCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TempDir.h"

namespace {

using json = nlohmann::json;
using layoutcheck::LayoutCheck;
using layoutcheck::SourceScan;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l + "\n";
    }
    return out;
}

// True when a line contains the given part, wherever that line stands in the list; an empty list
// gives false.
bool hasLine(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines) {
        if (l.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Builds a root with one node per name. The root has id 1, so the nodes count from 2: {"a", "b"}
// gives ids 2 and 3, both with parent 1. Zero width and height are enough, as the size rule asks
// only for numbers.
json layoutNamed(std::vector<std::string> names) {
    json children = json::array();
    int id = 2;
    for (const auto& n : names) {
        children.push_back({{"type", "Node"},
                            {"id", id++},
                            {"parent", 1},
                            {"name", n},
                            {"width", 0},
                            {"height", 0}});
    }
    return {{"type", "Layer"}, {"id", 1}, {"isRootLayer", true}, {"children", children}};
}

// Gives each test its own temporary tree with a scene folder, a src folder and the table of names.
// Tests write their files first and call run() last, since the checker reads everything from disk.
class LayoutCheckNames : public ::testing::Test {
protected:
    void SetUp() override {
        // Creates the scene folder even when a test writes no layout; the file itself is not
        // counted as one.
        dir.write("scene/.keep", "");
        // An empty table is the default; a test that needs names overwrites it.
        writeTable({{"layouts", json::object()}});
    }

    void writeTable(const json& table) { dir.write("expected_names.json", table.dump()); }
    void writeLayout(const std::string& file, const json& layout) {
        dir.write("scene/" + file, layout.dump());
    }
    void writeSource(const std::string& file, const std::string& text) {
        dir.write("src/" + file, text);
    }

    layoutcheck::CheckReport run() {
        layoutcheck::CheckInputs in;
        in.sceneDirs = {dir.file("scene")};
        in.sourceDir = dir.file("src");
        // Put in front of the path below the source folder in messages, which gives
        // "src/level/Bar.cpp:3".
        in.sourcePrefix = "src/";
        in.namesTable = dir.file("expected_names.json");
        // Makes sure the source folder exists for tests that write no source file.
        dir.write("src/.keep", "");
        return LayoutCheck::run(in);
    }

    TempDir dir;
};

TEST_F(LayoutCheckNames, EmptySceneFolderPassesAndNotesPendingLayouts) {
    // The JSON library turns a braced list of pairs that start with a string into an object, and a
    // plain list of strings into an array. The table thus maps a file name to its list of names.
    writeTable({{"layouts", {{"GameScene.json", {"Go", "BottomLine"}}}}});
    writeSource("level/GameScene.cpp", "auto go = ObjectCreator::getObjectByName(\"Go\");\n");
    // A layout that is listed but absent gives a note, not an error, and its listed names still
    // cover the lookup of "Go" in the source.
    const auto report = run();
    EXPECT_TRUE(report.ok()) << joined(report.errors);
    EXPECT_EQ(report.layoutCount, 0u);
    EXPECT_EQ(report.requestCount, 1u);
    EXPECT_TRUE(hasLine(report.notes, "GameScene.json does not exist yet: 2 expected names"));
}

TEST_F(LayoutCheckNames, NameTheCodeAsksForInNoLayoutAndNoTableFails) {
    writeLayout("GameScene.json", layoutNamed({"Go"}));
    writeSource("level/Bar.cpp",
                "void f() {\n"
                "    auto a = ObjectCreator::getObjectByName(\"Go\");\n"
                "    ButtonHelper::enableButtonByName(\n"
                "        \"PlayButton\");\n"
                "}\n");
    const auto report = run();
    ASSERT_EQ(report.errors.size(), 1u) << joined(report.errors);
    EXPECT_EQ(report.errors[0],
              "src/level/Bar.cpp:3: enableButtonByName(\"PlayButton\") names no record of any "
              "layout file, and expected_names.json does not list it (add it under the layout it "
              "belongs to)");
}

TEST_F(LayoutCheckNames, ExpectedNameMissingFromItsLayoutFails) {
    writeTable({{"layouts", {{"GameScene.json", {"Go", "BottomLine"}}}}});
    // "DropLine" is in the layout but not in the table, which is no fault: the table lists what
    // must be there, not all that may be.
    writeLayout("GameScene.json", layoutNamed({"Go", "DropLine"}));
    writeSource("level/GameScene.cpp",
                "double y = ObjectCreator::getObjectByName(\"BottomLine\")->getPositionY();\n");
    const auto report = run();
    // The missing name is also asked for in the source, yet it is reported once, with the place of
    // the request added to the message.
    ASSERT_EQ(report.errors.size(), 1u) << joined(report.errors);
    EXPECT_EQ(report.errors[0],
              "GameScene.json: no record named \"BottomLine\" (expected_names.json lists it; "
              "asked for at src/level/GameScene.cpp:1)");
}

TEST_F(LayoutCheckNames, NameInAnotherLayoutThanTheTableSaysFails) {
    writeTable({{"layouts", {{"GameScene.json", {"Go"}}}}});
    // The name does exist in the other layout, but an entry in the table is satisfied only by the
    // file it is listed under.
    writeLayout("GameScene.json", layoutNamed({}));
    writeLayout("WorldScene.json", layoutNamed({"Go"}));
    const auto report = run();
    EXPECT_TRUE(hasLine(report.errors, "GameScene.json: no record named \"Go\""))
        << joined(report.errors);
}

TEST_F(LayoutCheckNames, UnplacedNamesAndTableLookupsAreHonoured) {
    // "unplaced" maps names that belong to no layout to a reason, and "lookups" adds functions
    // whose calls are scanned as well.
    writeTable({{"layouts", json::object()},
                {"unplaced", {{"pageIndex", "no screen builds it"}, {"pagePoint", "likewise"}}},
                {"lookups", {"layoutSprite"}}});
    // Three requests are found: one through a lookup known by default and two through the added
    // one, where a space before the bracket makes no difference. Only "currentIndex" is listed
    // nowhere, so it alone is an error.
    writeSource("engine/widgets/PageIndex.cpp",
                "auto n = ObjectCreator::getObjectByName(\"pageIndex\");\n"
                "auto p = layoutSprite(\"pagePoint\");\n"
                "auto q = layoutSprite (\"currentIndex\");\n");
    const auto report = run();
    EXPECT_EQ(report.requestCount, 3u);
    ASSERT_EQ(report.errors.size(), 1u) << joined(report.errors);
    EXPECT_NE(
        report.errors[0].find("src/engine/widgets/PageIndex.cpp:3: layoutSprite(\"currentIndex\")"),
        std::string::npos)
        << report.errors[0];
}

TEST_F(LayoutCheckNames, BrokenLayoutFilesAndTableAreReported) {
    // Cut off in the middle of the object, so parsing has to fail.
    dir.write("scene/Bad.json", "{\"type\": \"Layer\", ");
    // 0xc1 is the one byte value that MessagePack never uses, so it cannot start a value.
    dir.write("scene/Bad.mp", "\xc1\xc1");
    dir.write("scene/notes.txt", "not a layout");
    json dup = layoutNamed({"a", "b"});
    // Changes the second node's id from 3 to 2, the id of the first.
    dup["children"][1]["id"] = 2;
    writeLayout("Dup.json", dup);
    // Replaces the default table with one whose entry is a string where a list is expected.
    dir.write("expected_names.json", "{\"layouts\": {\"A.json\": \"Go\"}}");
    const auto report = run();
    // Files that fail to parse are counted too, while the text file is not: Bad.json, Bad.mp and
    // Dup.json make three. The checks after this one show that one fault does not keep the others
    // from being reported.
    EXPECT_EQ(report.layoutCount, 3u);
    EXPECT_TRUE(hasLine(report.errors, "Bad.json: not valid JSON")) << joined(report.errors);
    EXPECT_TRUE(hasLine(report.errors, "Bad.mp: not valid MessagePack"));
    EXPECT_TRUE(hasLine(report.errors, "Dup.json: id 2 is used twice"));
    EXPECT_TRUE(hasLine(report.errors, "expected_names.json: the names of A.json are not a list"));
}

TEST_F(LayoutCheckNames, MessagePackLayoutIsChecked) {
    writeTable({{"layouts", {{"LoadingScene.mp", {"bar"}}}}});
    const auto bytes = json::to_msgpack(layoutNamed({"bar"}));
    // Built from the byte range rather than from a C string, because the binary data may contain
    // zero bytes.
    dir.write("scene/LoadingScene.mp", std::string(bytes.begin(), bytes.end()));
    const auto report = run();
    EXPECT_TRUE(report.ok()) << joined(report.errors);
    EXPECT_EQ(report.layoutCount, 1u);
}

TEST(LayoutCheckScan, CommentsAreIgnoredAndLiteralsKept) {
    // Apart from the plain lookups, the lines hold traps: calls inside comments, an escaped string
    // and a raw string, and a lone quote in a comment that must not open a string. A variable as
    // argument gives no name, and neither does "skillbar_", which is only the first part of one.
    const std::string code =
        "// getObjectByName(\"inLineComment\")\n"
        "/* getObjectByName(\"inBlock\")\n"
        "   still comment */ auto a = getObjectByName(\"real\");\n"
        "auto s = \"getObjectByName(\\\"inString\\\")\"; // \"\n"
        "auto r = R\"x(getObjectByName(\"inRaw\"))x\";\n"
        "auto v = getObjectByName(name);\n"
        "auto w = getObjectByName(\"esc\\\"aped\");\n"
        "LayoutFactory::bindName(\"GameDialog\", \"Dialog\");\n"
        "auto p = getObjectByName(\"skillbar_\" + std::to_string(i));\n";
    const auto found = SourceScan::scanText(code, "x.cpp", SourceScan::defaultLookups());
    std::vector<std::string> names;
    std::vector<int> lines;
    for (const auto& r : found) {
        names.push_back(r.name);
        lines.push_back(r.line);
    }
    // The escaped quote arrives unescaped, and bindName gives its first argument only.
    EXPECT_EQ(names, (std::vector<std::string>{"real", "esc\"aped", "GameDialog"}));
    EXPECT_EQ(lines, (std::vector<int>{3, 7, 8}));
}

}  // namespace
