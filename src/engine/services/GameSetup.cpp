#include "engine/services/GameSetup.h"

#include <cmath>
#include <limits>

#include "engine/core/Common.h"
#include "platform/FileUtils.h"

namespace {

struct State {
    DataModule module;
    std::string overridePath;
};

State& state() {
    static State s;
    return s;
}

const nlohmann::json* member(const std::string& key) {
    State& s = state();
    if (!s.module.isLoad) {
        const std::string path =
            s.overridePath.empty()
                ? platform::FileUtils::getInstance().getDataRoot() + "/" + GameSetup::kFileName
                : s.overridePath;
        Common::lazyInitJsonFromPath(s.module, path);
        if (s.module.content && !s.module.content->is_object()) {
            xlog("GameSetup: " + path + " is not a JSON object");
            s.module.content.reset();
        }
    }
    if (!s.module.content) {
        return nullptr;
    }
    auto it = s.module.content->find(key);
    return it == s.module.content->end() ? nullptr : &*it;
}

}  // namespace

std::optional<nlohmann::json> GameSetup::Get(const std::string& key) {
    const nlohmann::json* v = member(key);
    if (v == nullptr) {
        return std::nullopt;
    }
    return *v;
}

std::optional<int> GameSetup::GetInt(const std::string& key) {
    auto d = GetDouble(key);
    if (!d) {
        return std::nullopt;
    }
    if (*d < std::numeric_limits<int>::min() || *d > std::numeric_limits<int>::max()) {
        xlog("GameSetup: setting " + key + " is out of range");
        return std::nullopt;
    }
    return static_cast<int>(std::floor(*d));
}

std::optional<double> GameSetup::GetDouble(const std::string& key) {
    const nlohmann::json* v = member(key);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (!v->is_number()) {
        xlog("GameSetup: setting " + key + " is not a number");
        return std::nullopt;
    }
    return v->get<double>();
}

std::optional<std::string> GameSetup::GetString(const std::string& key) {
    const nlohmann::json* v = member(key);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (!v->is_string()) {
        xlog("GameSetup: setting " + key + " is not a text");
        return std::nullopt;
    }
    return v->get<std::string>();
}

void GameSetup::resetForTesting(const std::string& path) {
    state() = State{};
    state().overridePath = path;
}
