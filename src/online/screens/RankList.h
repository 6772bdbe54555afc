#pragma once
// The ranking of one level as the strip draws it: the three virtual players
// chosen for the level, the friends' scores from the app server and the
// player ("Me"), highest score first. Pure rules over small value types, so
// the order can be checked without a screen.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace RankList {

// How many virtual players a level shows.
inline constexpr int kVirtualPlayersPerLevel = 3;
inline constexpr const char* kMeName = "Me";

struct Entry {
    std::string name;
    long long score = 0;
    // Absent for "Me" while the player has no social id.
    std::optional<std::string> sid;
    bool isVirtualInfo = false;
};

struct List {
    int level = 0;
    std::vector<Entry> rank;
};

// The positions (from 1) of the virtual players file chosen for a level.
struct Choice {
    std::vector<int> positions;
    bool drawn = false;  // new: to be stored
};
// The stored positions when they are as many distinct positions of a file
// of `count` players as the level shows (three, or all of a shorter file);
// else that many drawn afresh, each uniformly among the positions not drawn
// yet (`randomInt(lo, hi)`, both inclusive).
Choice choosePositions(const nlohmann::json& stored, int count,
                       const std::function<int(int lo, int hi)>& randomInt);

// Appends each server entry ({"sid", "name", "score"}) whose id is not in
// the list yet, in reply order (an id already present keeps its first
// entry); then every entry without an id leaves the list.
void addServerEntries(List& list, const nlohmann::json& rank);

// The player takes a place: with an id, the entries without one leave
// first; "Me" is appended unless an entry of the same id is there (an absent
// id matching an entry without one). Then highest score first, equal scores
// in their order.
void placeMe(List& list, const Entry& me);

}  // namespace RankList
