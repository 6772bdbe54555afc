#pragma once
// Unpacks a zip archive into a directory, all or nothing.
//
// Every entry is checked before it is written (ArchiveEntryRule): one refused
// entry refuses the whole archive. Entries are written into a fresh hidden
// directory beside the destination, with libarchive's checks against writing
// through symbolic links and ".." segments, without owners, permissions or
// times from the archive (files 0644, directories 0755); only when the whole
// archive unpacked does that directory take the destination's place. On any
// failure the destination is as it was and nothing is left behind; what an
// interrupted run left beside the destination is cleared by the next one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct ArchiveLimits {
    size_t maxEntries = 10'000;
    // Bytes unpacked over all files (caps what a small archive can expand to).
    uint64_t maxTotalBytes = 256ull * 1024 * 1024;
};

enum class ArchiveFailure {
    None,
    Unreadable,        // not a zip archive, or damaged
    RefusedEntry,      // an entry that may not be unpacked (path, link, device)
    TooLarge,          // more entries or bytes than the limits allow
    WriteFailed,       // the disk refused a write or the final rename
    DestinationTaken,  // the destination exists and replacing it was not asked for
};

const char* archiveFailureName(ArchiveFailure failure);

struct ArchiveResult {
    ArchiveFailure failure = ArchiveFailure::None;
    std::string error;  // readable; names the entry when one is at fault
    size_t files = 0;   // regular files written
    uint64_t bytes = 0;

    bool ok() const { return failure == ArchiveFailure::None; }
};

// Unpacks the zip archive `archiveFile` so that its files end up under
// `destDir` with their relative paths. With `replace` an existing destination
// is replaced as a whole; without it an existing destination is an error.
// `destDir` may end with '/'; its parent directory must exist.
ArchiveResult unpackArchive(const std::string& archiveFile, const std::string& destDir,
                            bool replace, const ArchiveLimits& limits = {});
// The same for an archive held in memory.
ArchiveResult unpackArchiveFromMemory(std::string_view bytes, const std::string& destDir,
                                      bool replace, const ArchiveLimits& limits = {});

}  // namespace platform
