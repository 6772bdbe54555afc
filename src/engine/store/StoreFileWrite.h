#pragma once
// Durable replacement of a small file: the data goes to a temporary file that
// is synced and closed before it is renamed onto the target, and the directory
// is synced after the rename, so a crash or a full disk never leaves a
// half-written target.

#include <string>
#include <string_view>

namespace StoreFile {

// Writes `data` to `tmppath` (replacing any file there), fsyncs and closes it,
// renames it onto `path` and fsyncs the directory. On a failed write the
// temporary file is removed and `path` is untouched. False (logged) on any
// failure.
bool replaceDurably(const std::string& path, const std::string& tmppath, std::string_view data);

}  // namespace StoreFile
