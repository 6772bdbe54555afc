// The data-text printer of the development tools.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/devtools/PrettyPrint.h"

namespace {

using nlohmann::json;

struct PrintCase {
    const char* name;
    json table;
    std::string text;
};

class DevToolsPrettyPrintTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(DevToolsPrettyPrintTest, Prints) {
    EXPECT_EQ(PrettyPrint(GetParam().table), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DevToolsPrettyPrintTest,
    ::testing::Values(
        PrintCase{"Empty", json::object(), "return {\n}"},
        // Booleans, numbers, texts, then tables; by key within a kind.
        PrintCase{"SortedByKindThenKey",
                  json{{"zeta", "z"},
                       {"alpha", "a"},
                       {"on", true},
                       {"count", 3},
                       {"big", 2.5},
                       {"inner", {{"k", 1}}},
                       {"off", false}},
                  "return {\n\toff = false;\n\ton = true;\n\tbig = 2.5;\n\tcount = 3;\n"
                  "\talpha = \"a\";\n\tzeta = \"z\";\n\tinner = {\n\t\tk = 1;\n\t};\n}"},
        PrintCase{"KeysThatAreNotNames", json{{"with space", 1}, {"1st", 2}, {"_ok9", 3}, {"", 4}},
                  "return {\n\t[\"\"] = 4;\n\t[\"1st\"] = 2;\n\t_ok9 = 3;\n"
                  "\t[\"with space\"] = 1;\n}"},
        PrintCase{
            "ListsOnOneLine",
            json{{"list", {1, "two", true}}, {"empty", json::array()}, {"none", json::object()}},
            "return {\n\tempty = {};\n\tlist = {1, \"two\", true};\n\tnone = {};\n}"},
        PrintCase{"ListHoldingATableIsABlock", json{{"l", json::array({1, {{"a", 1}}})}},
                  "return {\n\tl = {\n\t\t1;\n\t\t{\n\t\t\ta = 1;\n\t\t};\n\t};\n}"},
        // Sorting puts texts after numbers: a position that no longer
        // continues the run keeps its key, so the text reads back the same.
        PrintCase{"TopLevelListKeepsPositions", json::array({"a", 1, "b", 2}),
                  "return {\n\t[2] = 1;\n\t[4] = 2;\n\t\"a\";\n\t[3] = \"b\";\n}"},
        // Null leaves a gap: the rest is no plain list any more.
        PrintCase{"NullIsLeftOut", json{{"l", {1, nullptr, 3}}, {"gone", nullptr}},
                  "return {\n\tl = {\n\t\t1;\n\t\t[3] = 3;\n\t};\n}"},
        PrintCase{"OnlyNullsIsEmpty", json{{"l", json::array({nullptr})}},
                  "return {\n\tl = {};\n}"},
        PrintCase{"TextsAreEscaped", json{{"t", "say \"hi\"\\\n\tend\x01"}},
                  "return {\n\tt = \"say \\\"hi\\\"\\\\\\n\\tend\\001\";\n}"},
        PrintCase{"DeepNesting", json{{"a", {{"b", {{"c", {{"d", "x"}}}}}}}},
                  "return {\n\ta = {\n\t\tb = {\n\t\t\tc = {\n\t\t\t\td = \"x\";\n"
                  "\t\t\t};\n\t\t};\n\t};\n}"},
        PrintCase{"NotATable", json(5), "return {\n}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
