#pragma once
// Which archive entries may be unpacked: regular files and directories under
// relative paths without ".." segments or backslashes. Links, devices, pipes and sockets are
// refused, whatever their path.

#include <optional>
#include <string>
#include <string_view>

struct archive_entry;

namespace platform {

// A path that stays below the directory it is unpacked into: not empty, not
// absolute, no ".." segment, no backslash.
bool isSafeEntryPath(std::string_view path);

// Why the entry may not be unpacked, or nothing when it may.
std::optional<std::string> entryRefusal(archive_entry* entry);

}  // namespace platform
