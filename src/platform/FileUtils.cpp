/*
 * Turns file names into full paths and reads whole files, with failures reported as empty results
 * and not as exceptions. A lookup joins each search-path entry with the name, in order, and the
 * first regular file wins; reading then works on that full path alone. Names that come from data
 * files take the *DataName* methods, which check the text of the name before the same lookup. The
 * data root, search paths and writable path live in one shared instance, and a changed root or
 * list applies from the next lookup on.
 */
#include "platform/FileUtils.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/LogSink.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') {
        dir += '/';
    }
    return dir;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setDataRoot(const std::string& dir) {
    dataRoot_ = dir.empty() ? std::string(".") : dir;
    // Trailing slashes go, but a lone "/" stays: "/data//" becomes "/data", and the file-system
    // root is not emptied.
    while (dataRoot_.size() > 1 && dataRoot_.back() == '/') {
        dataRoot_.pop_back();
    }
}

void FileUtils::setWritablePath(const std::string& dir) {
    if (dir.empty()) {
        writablePath_.clear();  // back to the default on the next query
        return;
    }
    std::error_code ec;
    // A directory that already exists is no error here.
    fs::create_directories(dir, ec);
    if (ec) {
        platform::logFormat("FileUtils: cannot create writable directory %s: %s", dir.c_str(),
                            ec.message().c_str());
    }
    writablePath_ = withSlash(dir);
}

const std::string& FileUtils::getWritablePath() {
    // An empty path means not yet decided, so the default is looked up on the first query and then
    // kept. This also limits the log line below to one per lookup of the default.
    if (writablePath_.empty()) {
        char* pref = SDL_GetPrefPath("hexpop", "Hexpop");
        if (pref != nullptr) {
            writablePath_ = withSlash(pref);
            // SDL allocated the string, so it has to be released with SDL_free, after the copy is
            // made.
            SDL_free(pref);
        } else {
            platform::logFormat("FileUtils: no preference directory (%s), writing to ./",
                                SDL_GetError());
            writablePath_ = "./";
        }
    }
    return writablePath_;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

// Entries are compared as plain text: removing "img" leaves "img/" in place, though both resolve
// to the same directory.
void FileUtils::removeSearchPath(const std::string& path) {
    std::erase(searchPaths_, path);
}

void FileUtils::resetSearchPaths() {
    searchPaths_ = {""};
}

// The result ends with '/', so a name can be appended directly. With data root "/data", "" gives
// "/data/", "img" gives "/data/img/" and "/mods" gives "/mods/".
std::string FileUtils::resolveEntry(const std::string& entry) const {
    if (isAbsolute(entry)) {
        return withSlash(entry);
    }
    return withSlash(entry.empty() ? dataRoot_ : withSlash(dataRoot_) + entry);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    // An absolute name skips the search paths and is only checked for existence.
    if (isAbsolute(name)) {
        return fileExists(name) ? name : std::string();
    }
    for (const std::string& entry : searchPaths_) {
        std::string full = resolveEntry(entry) + name;
        if (fileExists(full)) {
            return full;
        }
    }
    return {};
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string full = fullPathForFilename(name);
    if (full.empty()) {
        return std::nullopt;
    }
    return readWholeFile(full);
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

// Judges the text alone, without asking whether the file exists. Only whole ".." segments count:
// "a/../b" is refused, while "a..b/c" passes.
bool FileUtils::isSafeDataName(const std::string& name) {
    if (name.empty() || isAbsolute(name)) {
        return false;
    }
    // The segment walk below splits at '/' only, so a backslash could hide a separator from it; a
    // NUL would end the name early in C calls.
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // With `<=`, the empty segment after a trailing '/' is visited too; comparing at position
    // size() is still valid for a string.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForDataName(const std::string& name) const {
    if (!isSafeDataName(name)) {
        platform::logFormat("FileUtils: refused unsafe name \"%s\"", name.c_str());
        return {};
    }
    return fullPathForFilename(name);
}

std::optional<std::string> FileUtils::getDataFromDataName(const std::string& name) const {
    if (!isSafeDataName(name)) {
        platform::logFormat("FileUtils: refused unsafe name \"%s\"", name.c_str());
        return std::nullopt;
    }
    return getDataFromFile(name);
}

// Only the missing file is logged here, because readWholeFileChecked has already logged the other
// failures.
std::optional<std::string> FileUtils::readWholeFile(const std::string& fullPath) {
    FileRead read = readWholeFileChecked(fullPath);
    if (read.status == ReadStatus::Missing) {
        logFormat("FileUtils: cannot read %s: no such file", fullPath.c_str());
    }
    if (read.status != ReadStatus::Ok) {
        return std::nullopt;
    }
    return std::move(read.data);
}

FileUtils::FileRead FileUtils::readWholeFileChecked(const std::string& fullPath) {
    // The status starts as Failed, so the early returns below that set nothing report a failure.
    FileRead result;
    std::error_code ec;
    const auto size = fs::file_size(fullPath, ec);
    if (ec == std::errc::no_such_file_or_directory) {
        result.status = ReadStatus::Missing;  // the caller decides whether that is worth a line
        return result;
    }
    if (ec) {
        logFormat("FileUtils: cannot read %s: %s", fullPath.c_str(), ec.message().c_str());
        return result;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > kMaxFileSize) {
        logFormat("FileUtils: %s is too large (%llu bytes, limit %llu)", fullPath.c_str(),
                  static_cast<unsigned long long>(size),
                  static_cast<unsigned long long>(kMaxFileSize));
        result.status = ReadStatus::TooLarge;
        return result;
    }
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        logFormat("FileUtils: cannot open %s", fullPath.c_str());
        return result;
    }
    std::string data;
    data.resize(static_cast<size_t>(size));
    in.read(data.data(), static_cast<std::streamsize>(size));
    // If the file shrank after its size was taken, fewer bytes arrive; cutting to the count read
    // drops the zero filler.
    data.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        logFormat("FileUtils: read error on %s", fullPath.c_str());
        return result;
    }
    // The file may have grown since its size was taken; the cap still holds.
    char extra[4096];
    // The last, partial block makes read fail but still has a count, so both are tested: 5000
    // extra bytes come as 4096, then 904, then 0, which ends the loop. The data can pass the cap
    // by at most one block before it is refused.
    while (in.read(extra, sizeof extra) || in.gcount() > 0) {
        data.append(extra, static_cast<size_t>(in.gcount()));
        if (data.size() > kMaxFileSize) {
            logFormat("FileUtils: %s grew past the size limit while read", fullPath.c_str());
            result.status = ReadStatus::TooLarge;
            return result;
        }
    }
    if (in.bad()) {
        logFormat("FileUtils: read error on %s", fullPath.c_str());
        return result;
    }
    result.status = ReadStatus::Ok;
    // Moved in only now, so `data` stays empty for every status but Ok.
    result.data = std::move(data);
    return result;
}

std::optional<uint64_t> FileUtils::getFileSize(const std::string& fullPath) {
    std::error_code ec;
    const auto size = fs::file_size(fullPath, ec);
    if (ec) {
        return std::nullopt;
    }
    return static_cast<uint64_t>(size);
}

// An existing file at `to` is replaced. A move between file systems fails and is logged.
bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        platform::logFormat("FileUtils: cannot rename %s to %s: %s", from.c_str(), to.c_str(),
                            ec.message().c_str());
        return false;
    }
    return true;
}

// False for directories and also when the path cannot be examined; the error code form keeps that
// from throwing.
bool FileUtils::fileExists(const std::string& fullPath) {
    std::error_code ec;
    return fs::is_regular_file(fullPath, ec);
}

}  // namespace platform
