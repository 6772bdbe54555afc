#include "engine/store/UserDefault.h"

#include "engine/store/WritableStore.h"

namespace UserDefault {

namespace {

struct State {
    WritableStore store{kFileName};
    std::map<std::string, std::function<void()>> beforeFlush;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

FileAccesser& accesser() {
    return state().store.accesser();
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
    state().beforeFlush.clear();
    state().store.reset(writableDir);
}

}  // namespace UserDefault
