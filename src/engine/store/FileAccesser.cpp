#include "engine/store/FileAccesser.h"

#include <filesystem>
#include <utility>

#include "engine/core/Common.h"
#include "engine/services/Helper.h"
#include "engine/store/StoreFileWrite.h"
#include "platform/FileUtils.h"

namespace {

// Deeper nesting than any saved value needs is taken as a damaged file.
constexpr int kMaxDepth = 64;

// The decrypted object, or nothing when the bytes are not a JSON object.
std::optional<nlohmann::json> decode(const std::string& bytes) {
    auto text = Helper::decryptString(bytes);
    if (!text) {
        return std::nullopt;
    }
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    auto value = nlohmann::json::parse(*text, limit, false);
    if (tooDeep || value.is_discarded() || !value.is_object()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::shared_ptr<FileAccesser> FileAccesser::create(const std::string& path) {
    return std::make_shared<FileAccesser>(path);
}

FileAccesser::FileAccesser(std::string path) : path_(std::move(path)), tmppath_(path_ + ".tmp") {}

void FileAccesser::lazyLoadFile() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    content_ = nlohmann::json::object();

    using Status = platform::FileUtils::ReadStatus;
    platform::FileUtils::FileRead read = platform::FileUtils::readWholeFileChecked(path_);
    switch (read.status) {
        case Status::Missing:
            return;  // first run: the file is made on the first flush
        case Status::Failed:
            refuseWrites("cannot be read now");
            return;
        case Status::TooLarge:
            refuseWrites("is larger than the store reads");
            return;
        case Status::Ok:
            break;
    }
    if (read.data.empty()) {
        return;
    }
    if (auto object = decode(read.data)) {
        content_ = std::move(*object);
        return;
    }
    setAside();
}

// A damaged store is kept for inspection under a name no earlier one has,
// instead of being overwritten at the next flush.
void FileAccesser::setAside() {
    constexpr int kMaxSetAside = 1000;
    for (int n = 0; n < kMaxSetAside; ++n) {
        const std::string bad = n == 0 ? path_ + ".bad" : path_ + "." + std::to_string(n) + ".bad";
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(bad, ec))) {
            continue;
        }
        if (StoreFile::rename(path_, bad)) {
            xlog("FileAccesser: " + path_ + " is damaged, moved to " + bad +
                 "; starting from empty data");
            return;
        }
        break;
    }
    refuseWrites("is damaged and could not be moved aside");
}

void FileAccesser::refuseWrites(const std::string& why) {
    writable_ = false;
    xlog("FileAccesser: " + path_ + " " + why +
         "; it is left as it is and this run saves nothing to it");
}

nlohmann::json FileAccesser::getKeyValue(const std::string& key, const nlohmann::json& fallback) {
    lazyLoadFile();
    auto it = content_.find(key);
    if (it == content_.end() || it->is_null()) {
        return fallback;
    }
    return *it;
}

void FileAccesser::setKeyValue(const std::string& key, nlohmann::json value) {
    lazyLoadFile();
    if (value.is_null()) {
        content_.erase(key);
    } else {
        content_[key] = std::move(value);
    }
}

bool FileAccesser::flush() {
    if (!loaded_) {
        return true;  // nothing read, nothing changed
    }
    if (!writable_) {
        if (!refusalLogged_) {
            xlog("FileAccesser: not saving " + path_ + ": the file could not be read this run");
            refusalLogged_ = true;
        }
        return false;
    }
    // Texts with broken UTF-8 are written with replacement characters rather
    // than failing the whole save.
    const std::string text =
        content_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // What the reader would refuse is never written (the cipher text is as
    // long as the text): the old file stays readable.
    if (text.size() > platform::FileUtils::kMaxFileSize) {
        xlog("FileAccesser: not saving " + path_ + ": " + std::to_string(text.size()) +
             " bytes is more than the store reads back");
        return false;
    }
    auto cipher = Helper::encryptString(text);
    if (!cipher) {
        xlog("FileAccesser: cannot encrypt " + path_ + "; the file is unchanged");
        return false;
    }
    if (!StoreFile::replaceDurably(path_, tmppath_, *cipher)) {
        xlog("FileAccesser: cannot save " + path_ + "; the file is unchanged");
        return false;
    }
    return true;
}
