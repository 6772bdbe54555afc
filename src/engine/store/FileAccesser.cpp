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

    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        return;  // first run: the file is made on the first flush
    }
    auto bytes = platform::FileUtils::readWholeFile(path_);
    if (bytes && bytes->empty()) {
        return;
    }
    if (bytes) {
        if (auto object = decode(*bytes)) {
            content_ = std::move(*object);
            return;
        }
    }
    // Keep the unreadable file for inspection instead of overwriting it at the
    // next flush, and start from the empty object.
    const std::string bad = path_ + ".bad";
    if (Common::renameFile(path_, bad)) {
        xlog("FileAccesser: " + path_ + " is unreadable, moved to " + bad +
             "; starting from empty data");
    } else {
        xlog("FileAccesser: " + path_ + " is unreadable and could not be moved aside" +
             "; starting from empty data");
    }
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
    // Texts with broken UTF-8 are written with replacement characters rather
    // than failing the whole save.
    const std::string text =
        content_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
