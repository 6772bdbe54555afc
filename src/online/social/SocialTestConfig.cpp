/*
 * Answers lookups from one JSON object that the first Get reads from disk and a function-local
 * static then keeps. A failed read yields an empty object, which is kept like any other, so the
 * file is not tried again until resetForTesting clears it.
 */
#include "online/social/SocialTestConfig.h"

#include <optional>

#include "engine/core/Common.h"
#include "engine/core/DataDecoder.h"
#include "platform/FileUtils.h"

namespace SocialTestConfig {

namespace {

struct State {
    // Unset means not read yet; an empty object means read, but without settings.
    std::optional<nlohmann::json> content;
    std::string overridePath;
};

State& state() {
    static State s;
    return s;
}

nlohmann::json read() {
    const State& s = state();
    const std::string path =
        s.overridePath.empty() ? platform::FileUtils::getInstance().getDataRoot() + "/" + kFileName
                               : s.overridePath;
    auto text = platform::FileUtils::readWholeFile(path);
    if (!text) {
        xlog("SocialTestConfig: no " + std::string(kFileName) +
             " in the data root; the simulated social network has no settings");
        return nlohmann::json::object();
    }
    auto content = DataDecoder::decodeJson(*text, kFileName);
    if (!content || !content->is_object()) {
        xlog("SocialTestConfig: " + path + " is not a JSON object; no settings");
        return nlohmann::json::object();
    }
    return *content;
}

}  // namespace

nlohmann::json Get(const std::string& key, const nlohmann::json& fallback) {
    State& s = state();
    if (!s.content) {
        s.content = read();
    }
    auto it = s.content->find(key);
    // A key that is present with a null value gives that null, not the fallback.
    return it == s.content->end() ? fallback : *it;
}

void resetForTesting(const std::string& path) {
    State& s = state();
    s.content.reset();
    s.overridePath = path;
}

}  // namespace SocialTestConfig
