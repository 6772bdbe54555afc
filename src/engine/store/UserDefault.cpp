#include "engine/store/UserDefault.h"

#include "engine/store/WritableStore.h"

namespace UserDefault {

namespace {

WritableStore& store() {
    static WritableStore s(kFileName);
    return s;
}

}  // namespace

FileAccesser& accesser() {
    return store().accesser();
}

nlohmann::json getKeyValue(const std::string& key, const nlohmann::json& fallback) {
    return accesser().getKeyValue(key, fallback);
}

void setKeyValue(const std::string& key, nlohmann::json value) {
    accesser().setKeyValue(key, std::move(value));
}

bool flush() {
    return accesser().flush();
}

void resetForTesting(const std::string& writableDir) {
    store().reset(writableDir);
}

}  // namespace UserDefault
