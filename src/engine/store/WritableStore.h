#pragma once
// One encrypted store file in the writable directory, opened on first use:
// the saved data and the social store each keep one.

#include <memory>
#include <string>

#include "engine/store/FileAccesser.h"

class WritableStore {
public:
    explicit WritableStore(std::string fileName) : fileName_(std::move(fileName)) {}

    // The store on "<writable directory><file name>", made on the first call.
    FileAccesser& accesser();
    // Forgets the store (unflushed changes are dropped); the next one opens
    // in `writableDir` (a trailing '/' is added), or in the platform's
    // writable directory when empty.
    void reset(const std::string& writableDir = "");

private:
    std::string fileName_;
    std::unique_ptr<FileAccesser> accesser_;
    std::string dirOverride_;
};
