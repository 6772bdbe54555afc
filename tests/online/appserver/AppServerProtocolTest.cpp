// The app server's wire form without the network: how requests are written
// (the empty-list rule the server relies on) and which replies pass.

#include "online/appserver/AppServerProtocol.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
namespace P = AppServerProtocol;

// The rule goes below the top level too: the empty "tags" list inside a friend also becomes {},
// while the non-empty "friends" list around it stays a list.
TEST(AppServerProtocol, EmptyListsAreWrittenAsEmptyObjects) {
    struct Case {
        json request;
        std::string written;
    };
    const Case cases[] = {
        {P::putLevelScore("p1", json::array()), R"({"levelinfos":{},"sid":"p1"})"},
        {P::putFriends("p1", json::array()), R"({"friends":{},"sid":"p1"})"},
        {P::putFriends("p1",
                       json::array({{{"sid", "f1"}, {"name", "Fay"}, {"tags", json::array()}}})),
         R"({"friends":[{"name":"Fay","sid":"f1","tags":{}}],"sid":"p1"})"},
        {P::getMail("p1"), R"({"sid":"p1"})"},
    };
    // Whole strings can be compared because nlohmann::json keeps object keys sorted, which is why
    // "friends" comes before "sid" whatever order the request was built in.
    for (const Case& c : cases) {
        EXPECT_EQ(P::writeRequest(c.request), c.written);
    }
}

TEST(AppServerProtocol, RequestsCarryTheirFields) {
    EXPECT_EQ(P::getRank("p1", 7), json({{"sid", "p1"}, {"level", 7}}));
    EXPECT_EQ(P::getFriendsMaxLevel("p1"), json({{"sid", "p1"}}));
    // The time ends in .25, which a double stores exactly, so equality is a fair check here.
    EXPECT_EQ(P::sendMail("p1", "f1", "T", "M", 1, 1700000000.25),
              json({{"from", "p1"},
                    {"to", "f1"},
                    {"title", "T"},
                    {"message", "M"},
                    {"type", 1},
                    {"sendtime", 1700000000.25}}));
    // Level scores keep their order and only "level" and "score".
    const json infos =
        json::array({{{"level", 2}, {"score", 40}, {"stars", 3}}, {{"level", 1}, {"score", 10}}});
    // "stars" is dropped from the first entry, and level 2 stays ahead of level 1: the entries are
    // trimmed but not sorted.
    EXPECT_EQ(P::putLevelScore("p1", infos)["levelinfos"],
              json::array({{{"level", 2}, {"score", 40}}, {{"level", 1}, {"score", 10}}}));
}

// The check takes a JSON value, so the same digits pass as a text and fail as a number. The bound
// is inclusive: kMaxIdBytes bytes pass and one more fails.
TEST(AppServerProtocol, IdsAreNonEmptyTextsOfBoundedLength) {
    EXPECT_TRUE(P::isValidId("100004512"));
    EXPECT_TRUE(P::isValidId("../../etc/passwd"));  // opaque: never a file name
    EXPECT_FALSE(P::isValidId(""));
    EXPECT_FALSE(P::isValidId(100004512));
    EXPECT_FALSE(P::isValidId(nullptr));
    EXPECT_TRUE(P::isValidId(std::string(P::kMaxIdBytes, 'a')));
    EXPECT_FALSE(P::isValidId(std::string(P::kMaxIdBytes + 1, 'a')));
}

// A bad entry costs just itself, not the whole reply. Of the nine entries three survive: f1, f2
// and f9. The others fall to an id that is no text, a level of 0, a level given as text, a
// fractional score, a missing score, or not being an object.
TEST(AppServerProtocol, MaxLevelReplyKeepsWellFormedEntries) {
    const json reply = json::parse(R"([
        {"sid": "f1", "maxlevel": 4, "score": 300},
        {"sid": "f2", "maxlevel": 2.0, "score": 120.0},
        {"sid": 3, "maxlevel": 4, "score": 1},
        {"sid": "f4", "maxlevel": 0, "score": 1},
        {"sid": "f5", "maxlevel": "4", "score": 1},
        {"sid": "f6", "maxlevel": 4, "score": 1.5},
        {"sid": "f7", "maxlevel": 4},
        "f8",
        {"sid": "f9", "maxlevel": 9, "score": 90, "extra": true}
    ])");
    const auto checked = P::checkMaxLevelReply(reply);
    ASSERT_TRUE(checked);
    // The unknown "extra" member is gone from f9. nlohmann::json treats 2 and 2.0 as equal, so f2
    // matches whichever number type the check keeps.
    EXPECT_EQ(*checked, json::parse(R"([
        {"sid": "f1", "maxlevel": 4, "score": 300},
        {"sid": "f2", "maxlevel": 2, "score": 120},
        {"sid": "f9", "maxlevel": 9, "score": 90}
    ])"));
    // A reply that is not a list at all is refused as a whole, which differs from a list whose
    // entries are dropped.
    for (const char* wrong : {"{}", "null", "\"text\"", "3"}) {
        EXPECT_FALSE(P::checkMaxLevelReply(json::parse(wrong))) << wrong;
    }
}

TEST(AppServerProtocol, RankReplyNeedsItsLevelAndList) {
    const auto checked = P::checkRankReply(json::parse(R"({"level": 3, "rank": [
        {"sid": "f1", "name": "Fay", "score": 500},
        {"sid": "f2", "score": 400},
        {"sid": "f3", "name": "Finn", "score": 300}]})"));
    ASSERT_TRUE(checked);
    EXPECT_EQ((*checked)["level"], 3);
    // f2 has no name and is dropped, so f3 moves up to index 1 and the order of the rest is kept.
    ASSERT_EQ((*checked)["rank"].size(), 2u);
    EXPECT_EQ((*checked)["rank"][1]["sid"], "f3");
    // The outer shape is strict: "level" must be there as a number and "rank" as a list. One flaw
    // in either refuses the reply, even though a flawed entry inside the list does not.
    for (const char* wrong : {R"([])", R"({"level": 3})", R"({"rank": []})",
                              R"({"level": "3", "rank": []})", R"({"level": 3, "rank": {}})"}) {
        EXPECT_FALSE(P::checkRankReply(json::parse(wrong))) << wrong;
    }
}

// Entries are kept for being texts, without a look inside: "x" stays although it is not JSON,
// while the number 7 and the bare object are dropped.
TEST(AppServerProtocol, MailReplyIsAListOfTexts) {
    const auto checked = P::checkMailReply(json::parse(R"(["{\"id\": 1}", 7, {"id": 2}, "x"])"));
    ASSERT_TRUE(checked);
    EXPECT_EQ(*checked, json::parse(R"(["{\"id\": 1}", "x"])"));
    EXPECT_FALSE(P::checkMailReply(json::parse(R"({"mail": []})")));
}

}  // namespace
