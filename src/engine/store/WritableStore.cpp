#include "engine/store/WritableStore.h"

#include "platform/FileUtils.h"

FileAccesser& WritableStore::accesser() {
    if (!accesser_) {
        const std::string dir = dirOverride_.empty()
                                    ? platform::FileUtils::getInstance().getWritablePath()
                                    : dirOverride_;
        accesser_ = std::make_unique<FileAccesser>(dir + fileName_);
    }
    return *accesser_;
}

void WritableStore::reset(const std::string& writableDir) {
    accesser_.reset();
    dirOverride_ = writableDir;
    if (!dirOverride_.empty() && dirOverride_.back() != '/') {
        dirOverride_ += '/';
    }
}
