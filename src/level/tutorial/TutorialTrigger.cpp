/*
 * Checks the type of each JSON member before converting it, so an ill-typed member cannot make the
 * conversion throw.
 */
#include "level/tutorial/TutorialTrigger.h"

std::optional<TutorialTrigger> TutorialTrigger::fromJson(const nlohmann::json& value) {
    if (!value.is_object()) {
        return std::nullopt;
    }
    TutorialTrigger t;
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = value.find(key);
        if (it == value.end() || !it->is_string()) {
            return std::nullopt;
        }
        return it->get<std::string>();
    };
    t.event = text("event").value_or("");
    // A number written 5.0 is a float to the JSON library and leaves the level absent; 5 is
    // accepted.
    if (auto it = value.find("level"); it != value.end() && it->is_number_integer()) {
        t.level = it->get<int>();
    }
    t.dialogname = text("dialogname");
    t.buttonname = text("buttonname");
    return t;
}
