/*
 * Answers questions about boosters from one JSON object that is loaded on first use and shared by
 * the functions here. Lookups pass through `content`, then through `entryOf` for a single booster
 * or `listOf` for a list. Problems come back as fallback values, not errors, and many are logged
 * through a shared set of keys so that repeated calls do not repeat the message. The JSON pointers
 * passed between the helpers point into the shared module and must not be kept across
 * `resetForTesting`.
 */
#include "level/boosters/ChartboosterUtil.h"

#include <optional>
#include <set>

#include "engine/core/Common.h"
#include "engine/store/DataHelper.h"
#include "level/boosters/ToolBar.h"

namespace ChartboosterUtil {

namespace {

struct Catalogue {
    DataModule module;
    // Empty means the file is looked up by `kFileName`; otherwise it is read from this path.
    std::string path;
    // Set at the first look at the content, so the message about an unusable file appears once.
    bool checked = false;
    // Keys of problems already logged, in three forms: a booster name, name and field as in
    // "bombBubble.cost", and "booster:" followed by the text of a list entry.
    std::set<std::string> reported;
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

void logLine(const std::string& text) {
    xlog("ChartboosterUtil: " + text);
}

// Returns null unless the content is a JSON object, which lets callers use `find` on the result
// without testing its type.
const nlohmann::json* content() {
    Catalogue& c = catalogue();
    if (c.path.empty()) {
        Common::lazyInitJson(c.module, kFileName);
    } else {
        Common::lazyInitJsonFromPath(c.module, c.path);
    }
    const bool usable = c.module.content && c.module.content->is_object();
    if (!c.checked) {
        c.checked = true;
        if (!usable) {
            logLine(std::string(kFileName) + " is missing or not a JSON object; no boosters");
        }
    }
    return usable ? &*c.module.content : nullptr;
}

// The booster's entry, logged once per name when it is missing.
const nlohmann::json* entryOf(const std::string& name) {
    const nlohmann::json* c = content();
    if (!c) {
        return nullptr;
    }
    auto it = c->find(name);
    if (it != c->end() && it->is_object()) {
        return &*it;
    }
    // `insert` reports true for a new key alone, so the test and the bookkeeping are one step.
    if (catalogue().reported.insert(name).second) {
        logLine("no entry for the booster \"" + name + "\"; it stays locked");
    }
    return nullptr;
}

// A missing key and a value that is not a string both read as empty, so callers need one test for
// either.
std::string textOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Nullopt covers both a missing entry and a missing number, and each caller picks its own
// fallback.
std::optional<int> numberOf(const std::string& name, const char* key) {
    const nlohmann::json* e = entryOf(name);
    if (!e) {
        return std::nullopt;
    }
    auto it = e->find(key);
    if (it == e->end() || !it->is_number()) {
        if (catalogue().reported.insert(name + "." + key).second) {
            logLine("the booster \"" + name + "\" has no number \"" + key + "\"");
        }
        return std::nullopt;
    }
    // Fractions are cut off, not rounded: 12.9 gives 12.
    return static_cast<int>(it->get<double>());
}

std::string entryText(const std::string& name, const char* key) {
    const nlohmann::json* e = entryOf(name);
    return e ? textOf(*e, key) : std::string();
}

// The lists sit in the same top-level object as the booster entries, beside them under their own
// keys.
const nlohmann::json* listOf(const char* key) {
    const nlohmann::json* c = content();
    if (!c) {
        return nullptr;
    }
    auto it = c->find(key);
    return it != c->end() && it->is_array() ? &*it : nullptr;
}

// A new in-level booster has to be added here as well as to the handlers in
// `GameBooster::initBooster`; without this name, `getBooster` drops its entry.
bool hasInLevelUse(const std::string& name) {
    for (const char* known : {ToolBar::BOOSTER_NAME_CHANGE_COLOR, ToolBar::BOOSTER_NAME_MORE_BUBBLE,
                              ToolBar::BOOSTER_NAME_LONG_LINE, ToolBar::BOOSTER_NAME_LIGHT,
                              ToolBar::BOOSTER_NAME_BOMB}) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

// Counts positions in the raw list, including entries that `getBooster` would skip, so the order
// in the file matters. A short list, a malformed element or an empty name gives the fallback.
std::string nameAt(std::size_t index, const char* fallback) {
    const nlohmann::json* list = listOf("booster");
    if (list && index < list->size() && (*list)[index].is_object()) {
        const std::string name = textOf((*list)[index], "name");
        if (!name.empty()) {
            return name;
        }
    }
    return fallback;
}

}  // namespace

std::string getChartboosterPackageTitle(const std::string& name) {
    return entryText(name, "pkgTile");
}

int getChartboosterPackageCount(const std::string& name) {
    return numberOf(name, "count").value_or(0);
}

std::string getChartboosterPackageExplain(const std::string& name) {
    return entryText(name, "explain");
}

std::string getChartboosterIcon(const std::string& name) {
    return entryText(name, "icon");
}

int getChartboosterEnableLevel(const std::string& name) {
    return numberOf(name, "enablelevel").value_or(kNeverEnabled);
}

// -1 and not 0, so that a price of 0 in the file stays distinct from a missing one.
int getCost(const std::string& name) {
    return numberOf(name, "cost").value_or(-1);
}

std::vector<ToolbarBooster> getBooster() {
    std::vector<ToolbarBooster> result;
    const nlohmann::json* list = listOf("booster");
    if (!list) {
        return result;
    }
    for (const auto& entry : *list) {
        ToolbarBooster b;
        // An entry that is not an object leaves both texts empty and is caught by the same test as
        // an incomplete one.
        if (entry.is_object()) {
            b = {textOf(entry, "name"), textOf(entry, "toolbarholder")};
        }
        if (b.name.empty() || b.toolbarholder.empty() || !hasInLevelUse(b.name)) {
            // The entry's own text is the key, as it may have no name to go by. Later calls skip
            // it silently.
            if (catalogue().reported.insert("booster:" + entry.dump()).second) {
                logLine("tool bar entry " + entry.dump() + " skipped");
            }
            continue;
        }
        result.push_back(std::move(b));
    }
    return result;
}

std::vector<DialogBooster> getBoosterInDialog() {
    std::vector<DialogBooster> result;
    const nlohmann::json* list = listOf("dialogbooster");
    if (!list) {
        return result;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object() || textOf(entry, "name").empty()) {
            continue;
        }
        // Missing holders are let through as empty strings; the name alone decides whether an
        // entry is listed.
        result.push_back({textOf(entry, "name"), textOf(entry, "playdialogholder"),
                          textOf(entry, "overdialogholder")});
    }
    return result;
}

std::string getAuxiliaryLine() {
    return nameAt(1, ToolBar::BOOSTER_NAME_LONG_LINE);
}

std::string getLookMoreBubble() {
    return nameAt(2, ToolBar::BOOSTER_NAME_MORE_BUBBLE);
}

std::optional<int> enableLevelOf(const std::string& name) {
    const int level = getChartboosterEnableLevel(name);
    // Turns the sentinel back into an absent value, so callers need not know the number.
    if (level == kNeverEnabled) {
        return std::nullopt;
    }
    return level;
}

// The module is replaced as well as the path, because a loaded module would keep its old content.
// Clearing the flag and the keys lets the messages appear again.
void resetForTesting(const std::string& path) {
    Catalogue& c = catalogue();
    c.module = DataModule{};
    c.path = path;
    c.checked = false;
    c.reported.clear();
}

}  // namespace ChartboosterUtil
