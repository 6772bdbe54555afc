/*
 * Parses small property lists with plist::parse and checks either the JSON value that comes back
 * or the refusal. One test reads a single dictionary of mixed values back key by key. The other
 * runs a table of broken inputs and captures stdout around each, since a refusal must also be
 * logged. wrap() supplies the XML shell, except in the rows where the shell itself is wrong or
 * absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PropertyList.h"

namespace platform {
namespace {

std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
}

TEST(SpriteFramePlistTest, ValuesBecomeJson) {
    auto v = plist::parse(
        wrap("<dict><key>name</key><string>a &amp; b</string>"
             "<key>count</key><integer>42</integer><key>big</key><integer>-9000000000</integer>"
             "<key>ratio</key><real>0.25</real><key>realInInteger</key><integer>2.5</integer>"
             "<key>yes</key><true/><key>no</key><false/>"
             "<key>list</key><array><integer>1</integer><string>x</string><dict/></array>"
             "<key>blob</key><data>AAEC</data><key>empty</key><string/>"
             "<key>count</key><integer>43</integer></dict>"),
        "test");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["name"], "a & b");
    EXPECT_TRUE((*v)["count"].is_number_integer());
    EXPECT_EQ((*v)["count"], 43);  // a repeated key keeps its last value
    // -9000000000 does not fit in 32 bits, so this fails if integers are narrowed on the way.
    EXPECT_EQ((*v)["big"], -9000000000LL);
    EXPECT_DOUBLE_EQ((*v)["ratio"].get<double>(), 0.25);
    // A fraction inside an integer element is kept as 2.5, neither cut to 2 nor refused.
    EXPECT_DOUBLE_EQ((*v)["realInInteger"].get<double>(), 2.5);
    EXPECT_EQ((*v)["yes"], true);
    EXPECT_EQ((*v)["no"], false);
    EXPECT_EQ((*v)["list"], nlohmann::json::parse(R"([1, "x", {}])"));
    // Data elements stay as their base64 text; nothing decodes them.
    EXPECT_EQ((*v)["blob"], "AAEC");
    EXPECT_EQ((*v)["empty"], "");
}

TEST(SpriteFramePlistTest, MalformedListsAreRefused) {
    // Nests two arrays more than kMaxDepth, so the document is well formed and only its depth can
    // be the reason for refusal.
    std::string deep;
    for (int i = 0; i < plist::kMaxDepth + 2; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < plist::kMaxDepth + 2; ++i) {
        deep += "</array>";
    }
    struct Case {
        const char* name;
        std::string xml;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"not XML", "{ \"frames\": {} }"},
        {"unclosed", wrap("<dict><key>a</key><string>b</string>")},
        {"no plist element", "<dict/>"},
        {"empty plist", "<plist></plist>"},
        {"value without key", wrap("<dict><string>b</string></dict>")},
        {"two keys in a row", wrap("<dict><key>a</key><key>b</key><true/></dict>")},
        {"key at the end", wrap("<dict><key>a</key></dict>")},
        {"unknown element", wrap("<dict><key>a</key><float>1</float></dict>")},
        {"bad integer", wrap("<integer>twelve</integer>")},
        {"bad real", wrap("<real></real>")},
        {"too deep", wrap(deep)},
    };
    for (const auto& c : cases) {
        // Capturing anew for each row makes every refusal log for itself; one earlier message
        // cannot satisfy later rows.
        testing::internal::CaptureStdout();
        EXPECT_FALSE(plist::parse(c.xml, "case")) << c.name;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("case"), std::string::npos)
            << c.name << ": the log names the file";
    }
}

}  // namespace
}  // namespace platform
