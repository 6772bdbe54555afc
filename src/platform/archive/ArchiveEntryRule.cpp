/*
 * Judges an archive entry from its header alone, returning the first reason to refuse it or
 * nullopt. The name is tested first because the later messages quote it.
 */
#include "platform/archive/ArchiveEntryRule.h"

#include <archive_entry.h>

#include "platform/FileUtils.h"

namespace platform {

bool isSafeEntryPath(std::string_view path) {
    // The same rule as for names that data files give for other files.
    return FileUtils::isSafeDataName(std::string(path));
}

std::optional<std::string> entryRefusal(archive_entry* entry) {
    const char* name = archive_entry_pathname(entry);
    if (name == nullptr) {
        return std::string("an entry without a readable name");
    }
    const std::string path(name);
    if (!isSafeEntryPath(path)) {
        return "\"" + path + "\": the path leaves the package directory";
    }
    // Tested apart from the file type, as a hard link can be marked as a regular file.
    if (archive_entry_hardlink(entry) != nullptr) {
        return "\"" + path + "\": a hard link";
    }
    // Either sign is enough: a link target or the link type.
    if (archive_entry_symlink(entry) != nullptr || archive_entry_filetype(entry) == AE_IFLNK) {
        return "\"" + path + "\": a symbolic link";
    }
    const auto type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR) {
        return "\"" + path + "\": neither a file nor a directory";
    }
    return std::nullopt;
}

}  // namespace platform
