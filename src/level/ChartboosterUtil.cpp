/*
 * Answers look-ups from a JSON catalogue loaded on first use; absent or wrongly typed parts give
 * empty results instead of exceptions.
 */
#include "level/ChartboosterUtil.h"

#include "engine/Common.h"

namespace ChartboosterUtil {

namespace {

const nlohmann::json* content() {
    // Static, so the pointer returned below stays usable after the call; callers must not free it.
    static DataModule module;
    Common::lazyInitJson(module, "chartbooster.json");
    if (!module.content || !module.content->is_object()) {
        return nullptr;
    }
    return &*module.content;
}

std::string textOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<DialogBooster> getBoosterInDialog() {
    std::vector<DialogBooster> list;
    const nlohmann::json* c = content();
    if (!c) {
        return list;
    }
    auto it = c->find("dialogbooster");
    if (it == c->end() || !it->is_array()) {
        return list;
    }
    for (const auto& entry : *it) {
        // A name that is not a string reads as empty and is skipped too, while the two holders may
        // be empty in a listed entry.
        if (!entry.is_object() || textOf(entry, "name").empty()) {
            continue;
        }
        list.push_back({textOf(entry, "name"), textOf(entry, "playdialogholder"),
                        textOf(entry, "overdialogholder")});
    }
    return list;
}

std::string getChartboosterIcon(const std::string& name) {
    const nlohmann::json* c = content();
    if (!c) {
        return {};
    }
    auto it = c->find(name);
    // Boosters are keyed by name at the top level beside "dialogbooster", so a key holding no
    // object has no icon.
    return it != c->end() && it->is_object() ? textOf(*it, "icon") : std::string();
}

}  // namespace ChartboosterUtil
