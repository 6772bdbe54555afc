/*
 * Builds one level's ranking in memory, with no screen or storage involved. choosePositions
 * settles which virtual players a level shows, while addServerEntries and placeMe change the
 * caller's list in place. The server step drops entries without an id, so placeMe has to run after
 * it to put back a player who has none; placeMe is also the step that sorts.
 */
#include "online/screens/RankList.h"

#include <algorithm>
#include <set>

namespace RankList {

namespace {

bool validStored(const nlohmann::json& stored, int count, std::size_t want) {
    if (!stored.is_array() || stored.size() != want) {
        return false;
    }
    std::set<long long> seen;
    for (const nlohmann::json& p : stored) {
        if (!p.is_number_integer()) {
            return false;
        }
        // Read wide before the range check: 4294967297 narrowed to int could pass as 1.
        const long long v = p.get<long long>();
        if (v < 1 || v > count || !seen.insert(v).second) {
            return false;
        }
    }
    return true;
}

bool hasSid(const List& list, const std::optional<std::string>& sid) {
    // Two absent ids compare equal, so a "Me" without an id counts as present once one such entry
    // is in the list.
    return std::any_of(list.rank.begin(), list.rank.end(),
                       [&sid](const Entry& e) { return e.sid == sid; });
}

void dropWithoutSid(List& list) {
    std::erase_if(list.rank, [](const Entry& e) { return !e.sid; });
}

}  // namespace

Choice choosePositions(const nlohmann::json& stored, int count,
                       const std::function<int(int lo, int hi)>& randomInt) {
    const std::size_t want =
        static_cast<std::size_t>(std::clamp(count, 0, kVirtualPlayersPerLevel));
    Choice choice;
    if (validStored(stored, count, want)) {
        for (const nlohmann::json& p : stored) {
            choice.positions.push_back(p.get<int>());
        }
        return choice;
    }
    std::vector<int> left;
    for (int p = 1; p <= count; ++p) {
        left.push_back(p);
    }
    // want never exceeds count, so left cannot run empty here. From {1, 2, 3, 4}, index 1 takes
    // position 2 and leaves {1, 3, 4}; index 1 again then takes 3.
    while (choice.positions.size() < want) {
        const int at = randomInt(0, static_cast<int>(left.size()) - 1);
        const std::size_t i = static_cast<std::size_t>(std::clamp(at, 0, int(left.size()) - 1));
        choice.positions.push_back(left[i]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    choice.drawn = true;
    return choice;
}

void addServerEntries(List& list, const nlohmann::json& rank) {
    if (rank.is_array()) {
        for (const nlohmann::json& e : rank) {
            if (!e.is_object()) {
                continue;
            }
            auto sid = e.find("sid");
            if (sid == e.end() || !sid->is_string() || hasSid(list, sid->get<std::string>())) {
                continue;
            }
            Entry entry;
            entry.sid = sid->get<std::string>();
            auto name = e.find("name");
            entry.name = name != e.end() && name->is_string() ? name->get<std::string>() : "";
            auto score = e.find("score");
            entry.score = score != e.end() && score->is_number() ? score->get<long long>() : 0;
            list.rank.push_back(std::move(entry));
        }
    }
    dropWithoutSid(list);
}

void placeMe(List& list, const Entry& me) {
    if (me.sid) {
        dropWithoutSid(list);
    }
    // An entry already there stays as it is, its old score included.
    if (!hasSid(list, me.sid)) {
        list.rank.push_back(me);
    }
    std::stable_sort(list.rank.begin(), list.rank.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });
}

}  // namespace RankList
