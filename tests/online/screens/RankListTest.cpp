// The ranking's order rules: the virtual players chosen for a level, the
// server's entries and the player's own place.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "online/screens/RankList.h"

namespace {

using nlohmann::json;
using RankList::Entry;

// Checks how a level's ranking is put together from virtual players, server entries and the
// player, on plain data without a scene or server. Server entries are appended as they come and
// placing Me puts the list in order, so a list is ready to show only after Me is placed. The
// choice of virtual players is tested apart, with the random draw replaced by a function whose
// picks are known.
Entry entry(const std::string& name, long long score, std::optional<std::string> sid,
            bool isVirtual = false) {
    return Entry{name, score, std::move(sid), isVirtual};
}

// Keeps the list's own order, so comparing the names checks the order as well as who is in it.
std::vector<std::string> names(const RankList::List& list) {
    std::vector<std::string> out;
    for (const Entry& e : list.rank) {
        out.push_back(e.name);
    }
    return out;
}

// The three virtual players of a level with thresholds 600, 1100 and 1600.
RankList::List virtualsOfLevel3() {
    // Lowest score first, the reverse of the order expected after placing, so the tests also show
    // that placing sorts.
    return {3,
            {entry("Ruby", 600, "virtual_1", true), entry("Hugo", 1100, "virtual_2", true),
             entry("Nora", 1600, "virtual_3", true)}};
}

TEST(RankListTest, MeTakesItsPlaceByScore) {
    struct Case {
        const char* name;
        Entry me;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"never played: last", entry("Me", 0, std::nullopt), {"Nora", "Hugo", "Ruby", "Me"}},
        {"between two thresholds", entry("Me", 1200, "p1"), {"Nora", "Me", "Hugo", "Ruby"}},
        {"above every threshold", entry("Me", 9000, "p1"), {"Me", "Nora", "Hugo", "Ruby"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since placing changes the list itself.
        RankList::List list = virtualsOfLevel3();
        RankList::placeMe(list, c.me);
        EXPECT_EQ(names(list), c.order);
        // Placing again adds no second Me.
        RankList::placeMe(list, c.me);
        EXPECT_EQ(list.rank.size(), 4u);
    }
}

TEST(RankListTest, WithAnIdMeReplacesTheEntryWithoutOneAndAServerEntryOfItsId) {
    RankList::List list = virtualsOfLevel3();
    RankList::placeMe(list, entry("Me", 0, std::nullopt));
    ASSERT_EQ(list.rank.size(), 4u);
    // Logged in now: the Me without an id leaves.
    RankList::placeMe(list, entry("Me", 700, "p1"));
    EXPECT_EQ(names(list), (std::vector<std::string>{"Nora", "Hugo", "Me", "Ruby"}));
    // The server's entry of the player's own id stands in for Me.
    RankList::List fromServer{3, {}};
    RankList::addServerEntries(fromServer,
                               json::array({{{"sid", "p1"}, {"name", "Pat"}, {"score", 650}}}));
    RankList::placeMe(fromServer, entry("Me", 700, "p1"));
    // The id p1 is already in the list, so no second entry is added for the player.
    EXPECT_EQ(names(fromServer), (std::vector<std::string>{"Pat"}));
}

TEST(RankListTest, ServerEntriesJoinOncePerIdAndAVirtualPlayersIdKeepsItsEntry) {
    RankList::List list = virtualsOfLevel3();
    RankList::placeMe(list, entry("Me", 0, std::nullopt));
    // Fay joins with 1500. The entry with virtual_2 is dropped because Hugo holds that id, the
    // second f1 because the first one stays, and the last because it has no id.
    RankList::addServerEntries(list, json::array({
                                         {{"sid", "f1"}, {"name", "Fay"}, {"score", 1500}},
                                         {{"sid", "virtual_2"}, {"name", "Impostor"}, {"score", 5}},
                                         {{"sid", "f1"}, {"name", "Fay again"}, {"score", 99}},
                                         {{"name", "No id"}, {"score", 3}},
                                     }));
    // The entry without an id (Me) left with the reply; it comes back when placed.
    EXPECT_EQ(names(list), (std::vector<std::string>{"Nora", "Hugo", "Ruby", "Fay"}));
    RankList::placeMe(list, entry("Me", 0, std::nullopt));
    // Fay stood last after joining, and only placing Me moves her by her 1500 to between 1600 and
    // 1100.
    EXPECT_EQ(names(list), (std::vector<std::string>{"Nora", "Fay", "Hugo", "Ruby", "Me"}));
}

TEST(RankListTest, StoredPositionsAreKeptOnlyWhenTheyStillFitTheFile) {
    struct Case {
        const char* name;
        json stored;
        int count;
        bool kept;
        std::size_t want;
    };
    // Stored positions count from 1 and must be distinct numbers within the file, as many as the
    // smaller of three and the file's players. So {2, 1} is too few for a file of eight but
    // complete for a file of two.
    const Case cases[] = {
        {"three distinct in range", json::array({4, 1, 6}), 8, true, 3},
        {"nothing stored", json(), 8, false, 3},
        {"a position beyond the file", json::array({2, 9, 1}), 8, false, 3},
        {"a position twice", json::array({2, 2, 1}), 8, false, 3},
        {"two of three", json::array({2, 1}), 8, false, 3},
        {"not numbers", json::array({"1", "2", "3"}), 8, false, 3},
        {"a file of two players", json::array({1, 2, 3}), 2, false, 2},
        {"the two of a file of two", json::array({2, 1}), 2, true, 2},
        {"an empty file", json::array({1, 2, 3}), 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Always the first of the positions left, so the draw is known.
        const RankList::Choice choice =
            RankList::choosePositions(c.stored, c.count, [](int lo, int) { return lo; });
        EXPECT_EQ(choice.drawn, !c.kept);
        ASSERT_EQ(choice.positions.size(), c.want);
        if (c.kept) {
            // Kept positions also keep their stored order: {4, 1, 6} is not sorted.
            EXPECT_EQ(json(choice.positions), c.stored);
        }
        std::set<int> distinct(choice.positions.begin(), choice.positions.end());
        EXPECT_EQ(distinct.size(), c.want);
        for (int p : choice.positions) {
            EXPECT_GE(p, 1);
            EXPECT_LE(p, c.count);
        }
    }
}

TEST(RankListTest, EachDrawPicksAmongThePositionsNotDrawnYet) {
    // Records the bounds handed to each draw.
    std::vector<std::pair<int, int>> ranges;
    // The last position left each time.
    const RankList::Choice choice = RankList::choosePositions(json(), 5, [&](int lo, int hi) {
        ranges.emplace_back(lo, hi);
        return hi;
    });
    EXPECT_EQ(choice.positions, (std::vector<int>{5, 4, 3}));
    // The bounds are inclusive indices from 0 into the positions still left. Of 1 to 5, index 4
    // gives 5; of the four left, index 3 gives 4; then index 2 gives 3. A drawn position is out of
    // the next range, so none can come twice.
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));
}

}  // namespace
