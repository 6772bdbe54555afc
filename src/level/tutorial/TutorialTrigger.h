#pragma once
// When a tutorial starts or completes: the event it listens to and what that
// event must carry. The event name only decides which of the engine's
// handlers listen; the handlers compare the level and, for "DialogShow" and
// "ClickButton", the dialog's or button's name.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct TutorialTrigger {
    std::string event;
    std::optional<int> level;
    std::optional<std::string> dialogname;
    std::optional<std::string> buttonname;

    // Nothing for a value that is not an object. Members of the wrong type
    // are left absent, so a trigger without a whole-number "level" never
    // matches.
    static std::optional<TutorialTrigger> fromJson(const nlohmann::json& value);

    bool matchesLevel(int lvl) const { return level && *level == lvl; }
    bool matchesDialog(int lvl, const std::string& name) const {
        return matchesLevel(lvl) && dialogname && *dialogname == name;
    }
    bool matchesButton(int lvl, const std::string& name) const {
        return matchesLevel(lvl) && buttonname && *buttonname == name;
    }
};
