// The rules a reply's digest and address must meet before anything is
// fetched or named after them.

#include "progression/package/PackageReply.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using nlohmann::json;

// The query is cut at the first '?', so "Level-Pack_2.v3.zip?a=1?b=2" keeps just the part before
// "?a". The saved-data names are refused in either case and with ".tmp" added, while
// GameConfig.jsonx is a different name and passes.
TEST(PackageReply, TheFileNameIsTheLastPathPieceBeforeTheQuery) {
    const struct {
        const char* url;
        std::optional<std::string> name;
    } cases[] = {
        {"http://h/a/pkg.zip?sig=1", "pkg.zip"},
        {"https://h/pkg.zip", "pkg.zip"},
        {"http://h/x/Level-Pack_2.v3.zip?a=1?b=2", "Level-Pack_2.v3.zip"},
        {"http://h/pkg.zip?next=/other.zip", "other.zip"},  // the last '/' counts
        {"http://h/ab", "ab"},
        {"http://h/a", std::nullopt},  // at least two characters
        {"http://h/", std::nullopt},
        {"http://h/?x=1", std::nullopt},
        {"http://h/..", std::nullopt},
        {"http://h/.", std::nullopt},
        {"http://h/.profile", std::nullopt},
        {"http://h/a b.zip", std::nullopt},
        {"http://h/a%2F..zip", std::nullopt},
        {"http://h/pkg.zip#top", std::nullopt},
        {"http://h/GameConfig.json", std::nullopt},
        {"http://h/gameconfig.json.tmp", std::nullopt},
        {"http://h/SocialData.json", std::nullopt},
        {"http://h/GameConfig.jsonx", "GameConfig.jsonx"},
        {"no-slash", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PackageReply::packageFileName(c.url), c.name) << c.url;
    }
    // 255 characters is the longest name accepted; the next check shows that one more is refused,
    // not shortened.
    EXPECT_EQ(PackageReply::packageFileName("http://h/" + std::string(255, 'a')),
              std::string(255, 'a'));
    EXPECT_EQ(PackageReply::packageFileName("http://h/" + std::string(256, 'a')), std::nullopt);
}

TEST(PackageReply, TheDigestIsExactly32HexDigitsLowerCased) {
    const std::string hex = "0123456789abcdef0123456789ABCDEF";
    EXPECT_EQ(PackageReply::packageDigest(hex), "0123456789abcdef0123456789abcdef");
    // In order: 31 digits, 33 digits, six digits, a final 'g', empty text, a number, null, and a
    // valid digest wrapped in a list. The last three must give nothing instead of throwing.
    for (const json& bad : {json(hex.substr(1)), json(hex + "0"), json("ab12cd"),
                            json("0123456789abcdef0123456789abcdeg"), json(""), json(12345),
                            json(nullptr), json::array({hex})}) {
        EXPECT_EQ(PackageReply::packageDigest(bad), std::nullopt) << bad.dump();
    }
}

TEST(PackageReply, OnlyWebAddressesAreFetched) {
    // The scheme is compared without regard to case.
    for (const char* url : {"http://h/p.zip", "HTTPS://h/p.zip"}) {
        EXPECT_TRUE(PackageReply::isWebAddress(url)) << url;
    }
    // "httpx" begins like a web scheme and "http:/h" lacks a slash, so matching the first letters
    // would not be enough.
    for (const char* url :
         {"file:///etc/passwd", "ftp://h/p.zip", "//h/p.zip", "httpx://h/p", "http:/h/p.zip", ""}) {
        EXPECT_FALSE(PackageReply::isWebAddress(url)) << url;
    }
}

TEST(PackageReply, StracyComesBackAsItCame) {
    const std::string md5(32, 'a');
    // Stracy is carried as JSON of whatever kind, and an explicit null does not block the install.
    for (const json& stracy : {json(7), json("s1"), json::object({{"a", 1}}), json(nullptr)}) {
        json reply = {
            {"IsAvailable", true}, {"Md5", md5}, {"Url", "http://h/p.zip"}, {"Stracy", stracy}};
        const auto decision = PackageReply::decide(reply);
        // std::get throws when the decision holds another alternative, so this has to stop the
        // test first.
        ASSERT_TRUE(std::holds_alternative<PackageReply::Install>(decision)) << stracy.dump();
        EXPECT_EQ(std::get<PackageReply::Install>(decision).stracy, stracy);
        // The reply has no "Compressed" field, which counts as false.
        EXPECT_FALSE(std::get<PackageReply::Install>(decision).compressed);
    }
    EXPECT_EQ(PackageReply::decode(std::string(PackageReply::kMaxReplyBytes + 1, ' ')),
              std::nullopt);
}

}  // namespace
