#include "platform/archive/ArchiveExtractor.h"

#include <archive_entry.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unordered_map>

#include "platform/archive/ArchiveEntryRule.h"
#include "platform/archive/ArchiveHandles.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// No owners, permissions, times, ACLs, flags or extended attributes from the
// archive; never write through a symbolic link or a ".." segment; never
// overwrite.
// ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS is not set because every path handed
// to the writer is the absolute staging path plus the entry's path; the
// entry's own path is refused when absolute before that (entryRefusal).
constexpr int kExtractFlags = ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                              ARCHIVE_EXTRACT_NO_OVERWRITE;

constexpr size_t kBlockSize = 64 * 1024;

ArchiveResult failed(ArchiveFailure failure, std::string error) {
    ArchiveResult r;
    r.failure = failure;
    r.error = std::move(error);
    return r;
}

std::string errorOf(archive* a) {
    const char* text = archive_error_string(a);
    return text != nullptr ? text : "unknown error";
}

std::string uniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    return std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// A directory that is removed with its contents unless released.
class StagingDir {
public:
    explicit StagingDir(fs::path dir) : dir_(std::move(dir)) {}
    ~StagingDir() {
        if (!dir_.empty()) {
            std::error_code ec;
            fs::remove_all(dir_, ec);
        }
    }
    StagingDir(const StagingDir&) = delete;
    StagingDir& operator=(const StagingDir&) = delete;
    const fs::path& path() const { return dir_; }
    void release() { dir_.clear(); }

private:
    fs::path dir_;
};

// The destination with its parent resolved (no symbolic links in the prefix,
// which the writer's symlink check would refuse), or an empty path.
fs::path resolveDestination(const std::string& destDir, std::string& error) {
    fs::path dest = fs::path(destDir).lexically_normal();
    if (!dest.has_filename()) {
        dest = dest.parent_path();
    }
    if (dest.empty() || !dest.has_filename() || dest.filename() == "." || dest.filename() == "..") {
        error = "no destination directory named in \"" + destDir + "\"";
        return {};
    }
    std::error_code ec;
    const fs::path parent = fs::canonical(fs::absolute(dest, ec).parent_path(), ec);
    if (ec) {
        error = "the destination's parent of \"" + destDir + "\" is not usable: " + ec.message();
        return {};
    }
    return parent / dest.filename();
}

// Copies the current entry's data from the reader to the writer.
ArchiveResult copyData(archive* reader, archive* writer, uint64_t& total,
                       const ArchiveLimits& limits, const std::string& name) {
    std::array<char, kBlockSize> block;
    while (true) {
        const la_ssize_t n = archive_read_data(reader, block.data(), block.size());
        if (n < 0) {
            return failed(ArchiveFailure::Unreadable, "\"" + name + "\": " + errorOf(reader));
        }
        if (n == 0) {
            return {};
        }
        total += static_cast<uint64_t>(n);
        if (total > limits.maxTotalBytes) {
            return failed(ArchiveFailure::TooLarge,
                          "more than " + std::to_string(limits.maxTotalBytes) + " bytes unpacked");
        }
        if (archive_write_data(writer, block.data(), static_cast<size_t>(n)) != n) {
            return failed(ArchiveFailure::WriteFailed, "\"" + name + "\": " + errorOf(writer));
        }
    }
}

// Writes every entry of the opened reader under `staging`.
ArchiveResult unpackEntries(archive* reader, const fs::path& staging, const ArchiveLimits& limits) {
    ArchiveWriter writer(archive_write_disk_new());
    if (!writer || archive_write_disk_set_options(writer.get(), kExtractFlags) != ARCHIVE_OK) {
        return failed(ArchiveFailure::WriteFailed, "the disk writer could not be made");
    }
    ArchiveResult result;
    size_t entries = 0;
    // Each path written so far and whether it is a directory: a name given
    // twice is refused (the writer would keep the first silently), unless both
    // are directories.
    std::unordered_map<std::string, bool> written;
    while (true) {
        archive_entry* entry = nullptr;
        const int r = archive_read_next_header(reader, &entry);
        if (r == ARCHIVE_EOF) {
            break;
        }
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
            return failed(ArchiveFailure::Unreadable, errorOf(reader));
        }
        if (++entries > limits.maxEntries) {
            return failed(ArchiveFailure::TooLarge,
                          "more than " + std::to_string(limits.maxEntries) + " entries");
        }
        if (auto refusal = entryRefusal(entry)) {
            return failed(ArchiveFailure::RefusedEntry, *refusal);
        }
        const std::string name = archive_entry_pathname(entry);
        const bool isFile = archive_entry_filetype(entry) == AE_IFREG;
        std::string key = fs::path(name).lexically_normal().string();
        while (key.size() > 1 && key.back() == '/') {
            key.pop_back();
        }
        const auto [seen, added] = written.emplace(key, !isFile);
        if (!added && (isFile || !seen->second)) {
            return failed(ArchiveFailure::RefusedEntry, "\"" + name + "\": named twice");
        }
        archive_entry_set_perm(entry, isFile ? 0644 : 0755);
        archive_entry_copy_pathname(entry, (staging / name).c_str());
        if (archive_write_header(writer.get(), entry) != ARCHIVE_OK) {
            // The writer's own checks (a link in the way, a name taken twice).
            return failed(ArchiveFailure::RefusedEntry,
                          "\"" + name + "\": " + errorOf(writer.get()));
        }
        if (isFile) {
            ArchiveResult copied = copyData(reader, writer.get(), result.bytes, limits, name);
            if (!copied.ok()) {
                return copied;
            }
            ++result.files;
        }
        if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK) {
            return failed(ArchiveFailure::WriteFailed,
                          "\"" + name + "\": " + errorOf(writer.get()));
        }
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK) {
        return failed(ArchiveFailure::WriteFailed, errorOf(writer.get()));
    }
    return result;
}

// Puts the unpacked staging directory in the destination's place.
ArchiveResult moveIntoPlace(StagingDir& staging, const fs::path& dest, bool replace) {
    std::error_code ec;
    const bool taken = fs::symlink_status(dest, ec).type() != fs::file_type::not_found;
    if (taken && !replace) {
        return failed(ArchiveFailure::DestinationTaken, dest.string() + " exists");
    }
    fs::path aside;
    if (taken) {
        aside = dest.parent_path() / ("." + dest.filename().string() + ".old-" + uniqueSuffix());
        fs::rename(dest, aside, ec);
        if (ec) {
            return failed(ArchiveFailure::WriteFailed,
                          "cannot move " + dest.string() + " aside: " + ec.message());
        }
    }
    fs::rename(staging.path(), dest, ec);
    if (ec) {
        std::error_code back;
        if (!aside.empty()) {
            fs::rename(aside, dest, back);
        }
        return failed(ArchiveFailure::WriteFailed,
                      "cannot move the unpacked files to " + dest.string() + ": " + ec.message());
    }
    staging.release();
    if (!aside.empty()) {
        fs::remove_all(aside, ec);
    }
    return {};
}

// Staging and set-aside directories of this destination left by a run that
// ended half-way; only this module makes names of that form.
void removeLeftovers(const fs::path& dest) {
    const std::string name = "." + dest.filename().string();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dest.parent_path(), ec)) {
        const std::string other = entry.path().filename().string();
        if (other.rfind(name + ".unpack-", 0) == 0 || other.rfind(name + ".old-", 0) == 0) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
        }
    }
}

ArchiveResult unpackWith(const std::function<int(archive*)>& open, const std::string& destDir,
                         bool replace, const ArchiveLimits& limits) {
    std::string error;
    const fs::path dest = resolveDestination(destDir, error);
    if (dest.empty()) {
        return failed(ArchiveFailure::WriteFailed, error);
    }
    std::error_code ec;
    if (!replace && fs::symlink_status(dest, ec).type() != fs::file_type::not_found) {
        return failed(ArchiveFailure::DestinationTaken, dest.string() + " exists");
    }

    ArchiveReader reader(archive_read_new());
    // The seekable reader goes by the central directory, so an archive cut
    // short or with entries that disagree with it is refused.
    if (!reader || archive_read_support_format_zip_seekable(reader.get()) != ARCHIVE_OK) {
        return failed(ArchiveFailure::Unreadable, "the zip reader could not be made");
    }
    if (open(reader.get()) != ARCHIVE_OK) {
        return failed(ArchiveFailure::Unreadable, errorOf(reader.get()));
    }

    removeLeftovers(dest);
    StagingDir staging(dest.parent_path() /
                       ("." + dest.filename().string() + ".unpack-" + uniqueSuffix()));
    fs::remove_all(staging.path(), ec);
    if (!fs::create_directory(staging.path(), ec) || ec) {
        return failed(ArchiveFailure::WriteFailed, "cannot create " + staging.path().string() +
                                                       ": " + (ec ? ec.message() : "it exists"));
    }
    ArchiveResult result = unpackEntries(reader.get(), staging.path(), limits);
    if (!result.ok()) {
        return result;
    }
    ArchiveResult placed = moveIntoPlace(staging, dest, replace);
    if (!placed.ok()) {
        return placed;
    }
    return result;
}

}  // namespace

const char* archiveFailureName(ArchiveFailure failure) {
    switch (failure) {
        case ArchiveFailure::None:
            return "none";
        case ArchiveFailure::Unreadable:
            return "unreadable archive";
        case ArchiveFailure::RefusedEntry:
            return "refused entry";
        case ArchiveFailure::TooLarge:
            return "too large";
        case ArchiveFailure::WriteFailed:
            return "write failed";
        case ArchiveFailure::DestinationTaken:
            return "destination taken";
    }
    return "unknown";
}

ArchiveResult unpackArchive(const std::string& archiveFile, const std::string& destDir,
                            bool replace, const ArchiveLimits& limits) {
    return unpackWith(
        [&](archive* a) { return archive_read_open_filename(a, archiveFile.c_str(), kBlockSize); },
        destDir, replace, limits);
}

ArchiveResult unpackArchiveFromMemory(std::string_view bytes, const std::string& destDir,
                                      bool replace, const ArchiveLimits& limits) {
    return unpackWith(
        [&](archive* a) { return archive_read_open_memory(a, bytes.data(), bytes.size()); },
        destDir, replace, limits);
}

}  // namespace platform
