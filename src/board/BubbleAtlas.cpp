/*
 * Looks up picture rectangles in a description that is parsed on the first request and then kept
 * in one function-local state. Bad entries are dropped one by one, so the rest of the atlas stays
 * usable. Lookups that find nothing return no value, and the caller draws an empty cell.
 */
#include "board/BubbleAtlas.h"

#include <cstdio>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/DataDecoder.h"
#include "platform/FileUtils.h"

namespace BubbleAtlas {
namespace {

// `loaded` means that a read was tried, not that it succeeded. `reported` holds the names already
// logged as missing.
struct State {
    Source source;
    bool loaded = false;
    std::map<std::string, AtlasRect> frames;
    std::set<std::string> reported;
};

State& state() {
    static State s;
    return s;
}

void logLine(const std::string& text) {
    std::printf("BubbleAtlas: %s\n", text.c_str());
    std::fflush(stdout);
}

// Also yields nothing when `j` is not an object, since find() then returns end(); a malformed
// "frame" is thus skipped like one with missing numbers.
std::optional<double> number(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) {
        return std::nullopt;
    }
    return it->get<double>();
}

void load(State& s) {
    // Set before reading, so a failed read is not repeated on every lookup; reset() allows another
    // try.
    s.loaded = true;
    std::optional<std::string> text =
        s.source ? s.source() : platform::FileUtils::getInstance().getDataFromFile(kFile);
    if (!text) {
        logLine(std::string("\"") + kFile + "\" can't be read; bubbles are drawn empty");
        return;
    }
    // Capped like every data file: a package may supply this one.
    std::optional<nlohmann::json> decoded = DataDecoder::decodeJson(*text, kFile);
    const nlohmann::json root = decoded.value_or(nlohmann::json());
    if (!root.is_object() || !root.contains("frames") || !root["frames"].is_object()) {
        logLine(std::string("\"") + kFile + "\" has no \"frames\" object; bubbles are drawn empty");
        return;
    }
    for (const auto& [name, entry] : root["frames"].items()) {
        if (!entry.is_object() || !entry.contains("frame") || !entry.contains("sourceSize")) {
            logLine("frame \"" + name + "\" is incomplete; skipped");
            continue;
        }
        const auto& f = entry.at("frame");
        const auto& s2 = entry.at("sourceSize");
        auto x = number(f, "x"), y = number(f, "y"), w = number(f, "w"), h = number(f, "h");
        auto sw = number(s2, "w"), sh = number(s2, "h");
        // Sizes must be positive because the sprite scale divides by the untrimmed width.
        if (!x || !y || !w || !h || !sw || !sh || *sw <= 0 || *sh <= 0) {
            logLine("frame \"" + name + "\" has bad numbers; skipped");
            continue;
        }
        s.frames[name] = AtlasRect{platform::Rect(*x, *y, *w, *h), platform::Size(*sw, *sh)};
    }
}

}  // namespace

void setSource(Source source) {
    state().source = std::move(source);
    // Frames from the earlier source must not survive, so the next lookup reads through the new
    // one.
    reset();
}

bool hasSource() {
    return static_cast<bool>(state().source);
}

// Keeps the installed source and clears only what was read and reported.
void reset() {
    State& s = state();
    s.loaded = false;
    s.frames.clear();
    s.reported.clear();
}

std::optional<AtlasRect> getRectWithFileName(const std::string& name) {
    State& s = state();
    if (!s.loaded) {
        load(s);
    }
    auto it = s.frames.find(name);
    if (it == s.frames.end()) {
        // insert() reports true only for a new name, so a picture requested every frame is logged
        // once.
        if (s.reported.insert(name).second) {
            logLine("no frame \"" + name + "\"; drawn empty");
        }
        return std::nullopt;
    }
    return it->second;
}

}  // namespace BubbleAtlas
