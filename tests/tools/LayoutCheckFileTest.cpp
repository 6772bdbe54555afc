// The per-file rules of the layout checker on a fixture layout: the good file
// passes, and each broken variant fails with a message naming the record and
// the fault.

#include "../../tools/layoutcheck/LayoutFileCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

using json = nlohmann::json;

// A file that cannot be opened leaves the text empty, and json::parse throws on that, so a wrong
// path fails the test instead of yielding an empty layout.
json readJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// Reads the fixture anew on every call, so each test can alter its copy without touching
// another's.
json goodLayout() {
    return readJson(HEXPOP_SOURCE_DIR "/tests/tools/fixtures/layoutcheck_good.json");
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l + "\n";
    }
    return out;
}

TEST(LayoutCheckFile, GoodFixturePassesAndListsItsNames) {
    // The checker gets the parsed layout; the file name is only a label that its messages can
    // start with.
    const auto report = layoutcheck::LayoutFileCheck::check("Good.json", goodLayout());
    EXPECT_TRUE(report.errors.empty()) << joined(report.errors);
    // The root layer and "unknown" are never entered under a name; a detached
    // record is.
    EXPECT_EQ(report.names,
              (std::set<std::string>{"TopBarNode", "Go", "basepoint", "PauseDialog"}));
}

TEST(LayoutCheckFile, GoldenScreenFixturePasses) {
    const auto report = layoutcheck::LayoutFileCheck::check(
        "test_screen.json", readJson(HEXPOP_SOURCE_DIR "/tests/engine/fixtures/test_screen.json"));
    EXPECT_TRUE(report.errors.empty()) << joined(report.errors);
    EXPECT_EQ(report.names.count("fountain"), 1u);
}

// One fault: breakIt edits a fresh copy of the good layout in place, and message has to appear
// somewhere inside the single error that results. Part of the text is enough, so some cases leave
// out the file name at its front.
struct BrokenCase {
    const char* label;
    std::function<void(json& root)> breakIt;
    const char* message;  // expected part of the one error
};

// These three helpers find records by position, not by name or id, so reordering the fixture's
// children would put the faults into other records. They reach record 2, its first child with the
// text id "3", and record 4.
json& topBar(json& root) {
    return root["children"][0];
}
json& go(json& root) {
    return root["children"][0]["children"][0];
}
json& basepoint(json& root) {
    return root["children"][1];
}

// Messages print ids as the file holds them: the number 4 appears bare and the text "3" in quotes.
// Comparison ignores that difference, so the ids 4 and "4" count as a repeat.
const BrokenCase kBroken[] = {
    {"parent missing", [](json& r) { basepoint(r)["parent"] = 99; },
     "Good.json: record 4 \"basepoint\": parent 99 is not a record of this file"},
    {"parent created later", [](json& r) { topBar(r)["parent"] = 4; },
     "record 2 \"TopBarNode\": parent 4 is created after it"},
    {"parent of the wrong kind", [](json& r) { go(r)["parent"] = json::array({2}); },
     "record \"3\" \"Go\": parent [2] is not a record of this file"},
    {"horizontal reference missing", [](json& r) { basepoint(r)["PosXOtherId"] = 77; },
     "record 4 \"basepoint\": PosXOtherId 77 (RightWithNode) is not a record of this file"},
    {"vertical reference missing", [](json& r) { go(r)["PosYOtherId"] = "nope"; },
     "PosYOtherId \"nope\" (BottomWithNode) is not a record of this file"},
    {"relative placement without reference", [](json& r) { topBar(r).erase("PosYOtherId"); },
     "record 2 \"TopBarNode\": AlignTopWithNode needs PosYOtherId, which is missing"},
    {"id repeated", [](json& r) { r["children"][2]["id"] = 2; },
     "id 2 is used twice: record 2 \"TopBarNode\" and record 2 \"PauseDialog\""},
    {"id repeated as text", [](json& r) { r["children"][2]["id"] = "4"; },
     "id 4 is used twice: record 4 \"basepoint\" and record \"4\" \"PauseDialog\""},
    {"id missing", [](json& r) { r["children"][2].erase("id"); }, "\"PauseDialog\": has no id"},
    {"children not a list", [](json& r) { r["children"][2]["children"] = json::object(); },
     "record 6 \"PauseDialog\": children is not an array"},
    {"child not a record", [](json& r) { topBar(r)["children"].push_back(7); },
     "child 2 of record 2 \"TopBarNode\" is not a record"},
    {"kind unknown", [](json& r) { basepoint(r)["type"] = "Picture"; },
     "record 4 \"basepoint\": type \"Picture\" is no kind of the layout format"},
    {"kind missing", [](json& r) { basepoint(r).erase("type"); },
     "record 4 \"basepoint\": has no type"},
    {"size missing", [](json& r) { go(r).erase("height"); },
     "record \"3\" \"Go\": a Sprite needs width and height as numbers"},
    {"size not a number", [](json& r) { topBar(r)["width"] = "wide"; },
     "record 2 \"TopBarNode\": a Node needs width and height as numbers"},
    {"detached button without size",
     [](json& r) {
         // Without a parent key the record is detached, and without a name the message has only
         // its id to show. A button needs its size even then, unlike other detached kinds.
         r["children"].push_back({{"type", "XButton"}, {"id", 8}, {"BtnBackground", "b.png"}});
     },
     "record 8: a XButton needs width and height as numbers"},
};

class LayoutCheckBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(LayoutCheckBroken, FailsWithTheFault) {
    json layout = goodLayout();
    GetParam().breakIt(layout);
    const auto report = layoutcheck::LayoutFileCheck::check("Good.json", layout);
    // Exactly one error is required, so a fault must not set off follow-up messages from other
    // rules. It is an ASSERT because the next line reads errors[0].
    ASSERT_EQ(report.errors.size(), 1u) << joined(report.errors);
    EXPECT_NE(report.errors[0].find(GetParam().message), std::string::npos) << report.errors[0];
}

// GoogleTest accepts only letters, digits and underscores in these names, so "id repeated as text"
// becomes "id_repeated_as_text". Labels have to stay distinct after that replacement.
INSTANTIATE_TEST_SUITE_P(Faults, LayoutCheckBroken, ::testing::ValuesIn(kBroken),
                         [](const auto& info) {
                             std::string name = info.param.label;
                             for (char& c : name) {
                                 // The cast is needed because std::isalnum is undefined for
                                 // negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// An empty array is valid JSON but no record, so the check has to stop at the top with a single
// error.
TEST(LayoutCheckFile, TopThatIsNoRecordFails) {
    const auto report = layoutcheck::LayoutFileCheck::check("A.json", json::array());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("A.json: the top of the file is not a record"),
              std::string::npos);
}

// Builds a chain of 4999 nested nodes below the root. Ids run upwards, each parent is the record
// just above and sizes are present, so depth is the only rule broken. One error in total also
// shows that the levels below the limit are not reported one by one.
TEST(LayoutCheckFile, TreeDeeperThanTheBuildTakesFailsWithoutRecursingOn) {
    json root = {{"type", "Layer"}, {"id", 0}, {"isRootLayer", true}};
    json* at = &root;
    for (int i = 1; i < 5000; ++i) {
        (*at)["children"] = json::array(
            {{{"type", "Node"}, {"id", i}, {"parent", i - 1}, {"width", 0}, {"height", 0}}});
        // Step down only after the child is stored in the tree: the pointer has to refer to that
        // stored record, not to the temporary it came from. Later assignments change only what
        // lies below it, so it stays valid.
        at = &(*at)["children"][0];
    }
    const auto report = layoutcheck::LayoutFileCheck::check("Deep.json", root);
    ASSERT_EQ(report.errors.size(), 1u) << joined(report.errors);
    EXPECT_NE(report.errors[0].find("nested deeper than 64"), std::string::npos);
}

// What needs no size: the root, a detached record of any kind but the
// button, and the bitmap label, which takes no base step.
TEST(LayoutCheckFile, RecordsThatTakeNoBaseStepNeedNoSize) {
    json layout = goodLayout();
    // The sprite has no parent and is therefore detached, while the label added next has a parent
    // and is spared because of its kind.
    layout["children"].push_back({{"type", "Sprite"}, {"id", 9}, {"img", "a.png"}});
    layout["children"].push_back(
        {{"type", "XBMPLabel"}, {"id", 10}, {"parent", 1}, {"fontfile", "d.json"}});
    const auto report = layoutcheck::LayoutFileCheck::check("Good.json", layout);
    EXPECT_TRUE(report.errors.empty()) << joined(report.errors);
}

// A record's action sequence must be one the action data holds, with its delay.
TEST(LayoutCheckFile, ActionSequenceIdsNameSequencesOfTheActionData) {
    // Sequence ids are held as text, so the number 7 in a layout has to match "7" here.
    const std::set<std::string> sequences = {"1", "7"};
    json layout = goodLayout();
    // The accepted forms: a known id with a delay, where 0 counts as present, and "none", which
    // needs no delay.
    go(layout)["ActionSequenceId"] = 7;
    go(layout)["delayPlayTime"] = 0;
    topBar(layout)["ActionSequenceId"] = "none";
    EXPECT_TRUE(
        layoutcheck::LayoutFileCheck::check("Good.json", layout, &sequences).errors.empty());

    // Each record now breaks one rule: 42 has a delay but is unknown, while 7 is known but loses
    // its delay. That makes two errors, searched in the joined text so that their order does not
    // matter.
    basepoint(layout)["ActionSequenceId"] = 42;
    basepoint(layout)["delayPlayTime"] = 0.5;
    go(layout).erase("delayPlayTime");
    const auto report = layoutcheck::LayoutFileCheck::check("Good.json", layout, &sequences);
    ASSERT_EQ(report.errors.size(), 2u) << joined(report.errors);
    EXPECT_NE(
        joined(report.errors).find("record \"3\" \"Go\": ActionSequenceId 7 needs a delayPlayTime"),
        std::string::npos);
    EXPECT_NE(
        joined(report.errors)
            .find(
                "record 4 \"basepoint\": ActionSequenceId 42 names no sequence of the action data"),
        std::string::npos);
}

}  // namespace
