#include "engine/store/UserDefault.h"

#include <memory>

#include "platform/FileUtils.h"

namespace UserDefault {

namespace {

struct State {
    std::unique_ptr<FileAccesser> accesser;
    std::string dirOverride;
    std::map<std::string, std::function<void()>> beforeFlush;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

FileAccesser& accesser() {
    auto& s = state();
    if (!s.accesser) {
        const std::string dir = s.dirOverride.empty()
                                    ? platform::FileUtils::getInstance().getWritablePath()
                                    : s.dirOverride;
        s.accesser = std::make_unique<FileAccesser>(dir + kFileName);
    }
    return *s.accesser;
}

nlohmann::json getKeyValue(const std::string& key, const nlohmann::json& fallback) {
    return accesser().getKeyValue(key, fallback);
}

void setKeyValue(const std::string& key, nlohmann::json value) {
    accesser().setKeyValue(key, std::move(value));
}

bool flush() {
    // Copied: a writer may set writers while it runs.
    const auto writers = state().beforeFlush;
    for (const auto& [name, writer] : writers) {
        writer();
    }
    return accesser().flush();
}

void setBeforeFlush(const std::string& name, std::function<void()> writer) {
    if (writer) {
        state().beforeFlush[name] = std::move(writer);
    } else {
        state().beforeFlush.erase(name);
    }
}

void resetForTesting(const std::string& writableDir) {
    auto& s = state();
    s.accesser.reset();
    s.beforeFlush.clear();
    s.dirOverride = writableDir;
    if (!s.dirOverride.empty() && s.dirOverride.back() != '/') {
        s.dirOverride += '/';
    }
}

}  // namespace UserDefault
