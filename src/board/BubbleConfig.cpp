/*
 * Sorts the decoded configuration into single names and name lists, which the getters then look up
 * by key. One shared instance is built on first use and kept, even if nothing could be read; it
 * then simply has no special bubbles. The combined list of special names is built later, when
 * first requested, and cached inside the instance.
 */
#include "board/BubbleConfig.h"

#include <cstdio>
#include <memory>
#include "platform/LogSink.h"

namespace {

using json = nlohmann::json;

// The key alone decides the expected shape: these must hold arrays, and every other key must hold
// a string.
constexpr const char* kListKeys[] = {
    "NormalBubble",          "PoisonousBubble",    "CureBubble",
    "DiffSize_NormalBubble", "DiffSize_IceBubble", "DiffSize_TaskBubble",
};

void logLine(const std::string& text) {
    platform::logLine("BubbleConfig: " + text);
}

struct InstanceState {
    BubbleConfig::Source source;
    std::unique_ptr<BubbleConfig> config;
};

InstanceState& state() {
    static InstanceState s;
    return s;
}

}  // namespace

// Faults are logged and cost only the entry concerned. For "CureBubble": ["a.png", 5] the list
// keeps "a.png" and drops the number.
BubbleConfig::BubbleConfig(const json& content) {
    if (!content.is_object()) {
        logLine("content is not a JSON object; no special bubbles configured");
        return;
    }
    for (const auto& [key, value] : content.items()) {
        bool isList = false;
        for (const char* listKey : kListKeys) {
            isList = isList || key == listKey;
        }
        if (isList) {
            if (!value.is_array()) {
                logLine("\"" + key + "\" is not a list; ignored");
                continue;
            }
            std::vector<std::string> names;
            for (const auto& item : value) {
                if (item.is_string()) {
                    names.push_back(item.get<std::string>());
                } else {
                    logLine("an entry of \"" + key + "\" is not a name; skipped");
                }
            }
            lists_.emplace(key, std::move(names));
        } else if (value.is_string()) {
            singles_.emplace(key, value.get<std::string>());
        } else {
            logLine("\"" + key + "\" is not a name; ignored");
        }
    }
}

// A failed read is cached as an empty configuration, so the source is not asked again until
// resetInstance().
const BubbleConfig& BubbleConfig::getInstance() {
    InstanceState& s = state();
    if (!s.config) {
        std::optional<json> content;
        if (s.source) {
            content = s.source();
        }
        if (content) {
            s.config = std::make_unique<BubbleConfig>(*content);
        } else {
            logLine("bubbleconfig.json could not be read; no special bubbles configured");
            s.config = std::make_unique<BubbleConfig>();
        }
    }
    return *s.config;
}

// Does not touch a configuration already built; a source installed after the first getInstance()
// takes effect only after resetInstance().
void BubbleConfig::setSource(Source source) {
    state().source = std::move(source);
}

bool BubbleConfig::hasSource() {
    return static_cast<bool>(state().source);
}

// Destroys the instance, so references obtained earlier from getInstance() or its lists must not
// be used afterwards.
void BubbleConfig::resetInstance() {
    state().config.reset();
}

std::optional<std::string> BubbleConfig::single(std::string_view key) const {
    auto it = singles_.find(key);
    if (it == singles_.end()) {
        return std::nullopt;
    }
    return it->second;
}

// A missing key returns a reference to one static empty list, so callers can always iterate and
// the reference does not dangle.
const std::vector<std::string>& BubbleConfig::list(std::string_view key) const {
    static const std::vector<std::string> kEmpty;
    auto it = lists_.find(key);
    return it == lists_.end() ? kEmpty : it->second;
}

// Const callers share the cached list, which works because `specials_` is mutable. Names are
// appended in order without removing duplicates: with only "Honey" = "h.png" and "CureBubble" =
// ["c.png", "d.png"] the result is h.png, c.png, d.png.
const std::vector<std::string>& BubbleConfig::getSpecialBubbles() const {
    if (specials_) {
        return *specials_;
    }
    std::vector<std::string> specials;
    for (const auto& name :
         {getRainbowBubble(), getHoneyBubble(), getStoneBubble(), getSpikeBubble(),
          getTransparentBubble(), getLightningBubble(), getSameColorBubble(),
          getPoisonTransparent(), getNullColorBubble(), getInfectBubble(), getBombBubble(),
          getEmptyBubble(), getSupportBubble(), getGiftBubble(), getInfectHoneyBubble()}) {
        if (name) {
            specials.push_back(*name);
        }
    }
    // The pointers are never null, since list() falls back to its static empty vector; a missing
    // list adds nothing.
    for (const auto* names : {&getPoisonousBubble(), &getCureBubble(), &getDiffSize_TaskBubble(),
                              &getDiffSize_IceBubble(), &getDiifSize_NormalBubble()}) {
        specials.insert(specials.end(), names->begin(), names->end());
    }
    specials_ = std::move(specials);
    return *specials_;
}
