/*
 * Answers questions about a level from one decoded JSON list kept in a shared DataModule. Lookups
 * run down a chain, from the list to the level's element to one key, and each step gives null when
 * the one before found nothing. The public getters turn that null, or a value of the wrong type,
 * into an absent optional, and hand out copies. getLevelConfig takes a stricter path: it validates
 * the whole entry first and converts the numbers only afterwards. The test functions replace the
 * shared content.
 */
#include "level/LevelConfigUtil.h"

#include <iostream>
#include <limits>

#include "engine/core/Common.h"

using nlohmann::json;

// Answers from the fields already filled in, while getStarScore looks in the JSON again.
std::optional<int> LevelConfig::starScore(int starCount) const {
    switch (starCount) {
        case 1:
            return start1;
        case 2:
            return start2;
        case 3:
            return start3;
        default:
            return std::nullopt;
    }
}

namespace LevelConfigUtil {
namespace {

// Made on first use and shared by all lookups in this file.
DataModule& module() {
    static DataModule m;
    return m;
}

// The returned pointer looks into the shared module, so it must not be kept across
// setContentForTesting or reset.
const json* levels() {
    DataModule& m = module();
    if (!m.isLoad) {
        Common::lazyInitJson(m, kFileName);
        if (m.content && !m.content->is_array()) {
            std::cerr << "LevelConfigUtil: " << kFileName
                      << " is not a list of levels; no level is configured" << std::endl;
        }
    }
    // Tested on each call, because the log line above appears only on the pass that loads.
    if (!m.content || !m.content->is_array()) {
        return nullptr;
    }
    return &*m.content;
}

const json* entry(int level) {
    const json* all = levels();
    // Levels count from 1 and elements from 0: with 3 elements, level 3 reads index 2, while
    // levels 0 and 4 give null. Testing for less than 1 keeps the subtraction below from wrapping
    // round.
    if (!all || level < 1 || static_cast<std::size_t>(level) > all->size()) {
        return nullptr;
    }
    return &(*all)[static_cast<std::size_t>(level - 1)];
}

const json* member(int level, const char* key) {
    const json* e = entry(level);
    // An element that is a number, a string or null has no keys, so any key asked of it is absent.
    if (!e || !e->is_object()) {
        return nullptr;
    }
    auto it = e->find(key);
    return it == e->end() ? nullptr : &*it;
}

std::optional<int> intMember(int level, const char* key) {
    const json* v = member(level, key);
    // Only whole JSON numbers count: 900 is taken, while 900.0 and "900" are treated as absent.
    if (!v || !v->is_number_integer()) {
        return std::nullopt;
    }
    return v->get<int>();
}

// A key whose value is JSON null is still present here and comes back as a null json, not as an
// absent optional.
std::optional<json> anyMember(int level, const char* key) {
    const json* v = member(level, key);
    return v ? std::optional<json>(*v) : std::nullopt;
}

}  // namespace

std::optional<json> getLevel(int level) {
    const json* e = entry(level);
    return e ? std::optional<json>(*e) : std::nullopt;
}

std::size_t getLevelCount() {
    const json* all = levels();
    return all ? all->size() : 0;
}

std::optional<int> getStart1Score(int level) {
    return intMember(level, "start1");
}

std::optional<int> getStart2Score(int level) {
    return intMember(level, "start2");
}

std::optional<int> getStart3Score(int level) {
    return intMember(level, "start3");
}

std::optional<int> getStarScore(int starCount, int level) {
    switch (starCount) {
        case 1:
            return getStart1Score(level);
        case 2:
            return getStart2Score(level);
        case 3:
            return getStart3Score(level);
        default:
            return std::nullopt;
    }
}

std::optional<int> getBubbleCount(int level) {
    return intMember(level, "bc");
}

std::optional<std::string> getBackground(int level) {
    const json* v = member(level, "background");
    if (!v || !v->is_string()) {
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<std::vector<std::string>> getBulletColor(int level) {
    const json* v = member(level, "bulletcolor");
    if (!v || !v->is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const json& c : *v) {
        // Elements that are not strings are skipped and the order is kept: ["a", 5, "b"] gives a,
        // b. An empty list gives an empty vector, which differs from an absent one.
        if (c.is_string()) {
            out.push_back(c.get<std::string>());
        }
    }
    return out;
}

std::optional<json> getBackgroundTop(int level) {
    return anyMember(level, "top");
}

std::optional<json> getBackgroundColor(int level) {
    return anyMember(level, "color");
}

std::optional<json> getCoinByStar(int level, int star) {
    const json* v = member(level, "coin");
    // Stars count from 1: with [10, 20, 30], star 2 gives 20 and star 4 gives nothing.
    if (!v || !v->is_array() || star < 1 || static_cast<std::size_t>(star) > v->size()) {
        return std::nullopt;
    }
    return (*v)[static_cast<std::size_t>(star - 1)];
}

// Stops at the first problem and returns its text, worded to follow "refused: " in the log line of
// getLevelConfig.
std::optional<std::string> validate(const json& e) {
    if (!e.is_object()) {
        return "its entry is not an object";
    }
    for (const char* key : {"start1", "start2", "start3", "bc"}) {
        auto it = e.find(key);
        if (it == e.end() || !it->is_number_integer()) {
            return std::string("\"") + key + "\" is missing or not a whole number";
        }
        // Read as long long so that the range is tested before anything narrows to int; 3000000000
        // is refused here instead of being cut down.
        const long long v = it->get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return std::string("\"") + key + "\" is out of range";
        }
    }
    // Indexing a const json needs the key to exist, which the loop above has proved for these
    // keys.
    const long long s1 = e["start1"].get<long long>();
    const long long s2 = e["start2"].get<long long>();
    const long long s3 = e["start3"].get<long long>();
    if (s3 <= 0) {
        return "its third-star score is " + std::to_string(s3) + ", not above 0";
    }
    // Equal scores are refused too: 100, 100, 200 fails, while 0, 100, 200 passes because only the
    // third has to be above 0.
    if (!(s1 < s2 && s2 < s3)) {
        return "its star scores " + std::to_string(s1) + ", " + std::to_string(s2) + ", " +
               std::to_string(s3) + " do not rise";
    }
    const long long bc = e["bc"].get<long long>();
    if (bc <= 0) {
        return "it has no shots";
    }
    if (bc > kMaxShots) {
        return "its " + std::to_string(bc) + " shots are more than " + std::to_string(kMaxShots);
    }
    // The key may be missing, but a present null is refused. The elements are not checked, since
    // getBulletColor drops those that are not strings.
    if (auto it = e.find("bulletcolor"); it != e.end() && !it->is_array()) {
        return "\"bulletcolor\" is not a list";
    }
    return std::nullopt;
}

std::optional<LevelConfig> getLevelConfig(int level) {
    const json* e = entry(level);
    std::optional<std::string> why;
    if (!e) {
        why = "it has no entry in " + std::string(kFileName);
    } else {
        // Must come before the conversions below, which rely on the keys being present and within
        // int.
        why = validate(*e);
    }
    if (why) {
        std::cerr << "LevelConfigUtil: level " << level << " refused: " << *why << std::endl;
        return std::nullopt;
    }
    LevelConfig c;
    c.start1 = (*e)["start1"].get<int>();
    c.start2 = (*e)["start2"].get<int>();
    c.start3 = (*e)["start3"].get<int>();
    c.bc = (*e)["bc"].get<int>();
    // validate does not look at the background, so a missing one or one that is not a string
    // becomes empty text and the level still loads.
    c.background = getBackground(level).value_or("");
    c.bulletcolor = getBulletColor(level);
    return c;
}

void setContentForTesting(const json& content) {
    DataModule& m = module();
    // Marks the module as loaded, so levels() uses the given content and does not go to the file.
    m.isLoad = true;
    m.content = content;
}

void reset() {
    module() = DataModule{};
}

}  // namespace LevelConfigUtil
