/*
 * Serves settings from one JSON object that is loaded by the first getter call and then kept.
 * Every getter goes through member, which loads the file, refuses a root that is not an object and
 * brings the counts into range before any value is handed out. The typed getters then check the
 * type and return copies, so callers hold nothing that a reload could invalidate.
 */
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

// Brings every count of the file into its range (logged).
void keepCountsInRange(nlohmann::json& content) {
    // Missing keys and values that are not numbers are left alone here; GetInt and GetDouble deal
    // with those when asked.
    for (const GameSetup::CountRange& r : GameSetup::countRanges()) {
        auto it = content.find(r.key);
        if (it == content.end() || !it->is_number()) {
            continue;
        }
        const double v = it->get<double>();
        if (std::isfinite(v) && v >= r.min && v <= r.max) {
            continue;
        }
        // With LevelCount kept in 1 to 2000, 0 becomes 1 and 5000 becomes 2000. A value that is
        // not finite takes the upper end, whatever its sign.
        const int kept = std::isfinite(v) && v < r.min ? r.min : r.max;
        xlog(std::string("GameSetup: setting ") + r.key + " " + it->dump() + " is outside " +
             std::to_string(r.min) + " to " + std::to_string(r.max) + "; " + std::to_string(kept) +
             " is used");
        *it = kept;
    }
}

// The returned pointer leads into the loaded content, so it holds only until the module is
// replaced. Null means that the key is missing or that there is no usable content.
const nlohmann::json* member(const std::string& key) {
    State& s = state();
    if (!s.module.isLoad) {
        const std::string path =
            s.overridePath.empty()
                ? platform::FileUtils::getInstance().getDataRoot() + "/" + GameSetup::kFileName
                : s.overridePath;
        Common::lazyInitJsonFromPath(s.module, path);
        // The lookup by key below needs an object, so any other root counts as no content.
        if (s.module.content && !s.module.content->is_object()) {
            xlog("GameSetup: " + path + " is not a JSON object");
            s.module.content.reset();
        }
        if (s.module.content) {
            keepCountsInRange(*s.module.content);
        }
        // Reloading replaces only the module: overridePath survives, and the next request reads
        // the same path again.
        Common::setReloader("GameSetup", [] { state().module = DataModule{}; });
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
    // The range is checked before the cast, because converting a double that does not fit into an
    // int is undefined behaviour.
    if (*d < std::numeric_limits<int>::min() || *d > std::numeric_limits<int>::max()) {
        xlog("GameSetup: setting " + key + " is out of range");
        return std::nullopt;
    }
    // Fractions go down, not towards zero: 2.9 gives 2 and -0.5 gives -1.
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

const std::vector<GameSetup::CountRange>& GameSetup::countRanges() {
    // Wide enough for any real deployment; the shipped values are well inside.
    static const std::vector<CountRange> ranges = {
        {"LevelCount", 1, 2000},        {"WorldSubMapCount", 1, 100},
        {"MapAnimationCount", 0, 500},  {"StarOneLevel", 0, 10},
        {"ShortModeAuxCount", 0, 200},  {"SocialIconNumber", 0, 20},
        {"RankInfoListNumber", 0, 200}, {"mailContainerNumber", 0, 500},
        {"sendContainerCount", 0, 500},
    };
    return ranges;
}

void GameSetup::resetForTesting(const std::string& path) {
    state() = State{};
    state().overridePath = path;
}
