#pragma once
// A downloaded level package on disk: where it is written, and how a whole
// download becomes an installed package (digest checked, unpacked into its
// directory, saved under its name). A step that fails leaves everything as
// it was, except that the download itself is removed.

#include <string>

#include "progression/package/PackageReply.h"

namespace PackageFiles {

// Largest package file accepted (its digest is taken over the whole file).
inline constexpr unsigned long long kMaxPackageBytes = 64ull * 1024 * 1024;

struct Paths {
    // Where the download is written: hidden (no package file name starts
    // with '.'), beside the file it becomes.
    std::string download;
    std::string file;       // the writable directory followed by the file name
    std::string directory;  // the writable directory, the digest, '/'
};

// `writableDir` ends with '/'.
Paths pathsFor(const std::string& writableDir, const PackageReply::Install& install);

// Installs the whole download at `paths.download`; false with `error` set when
// the digest differs, the archive is refused or a file cannot be written.
bool install(const Paths& paths, const PackageReply::Install& install, std::string& error);

// Removes what a failed download left.
void discardDownload(const Paths& paths);

}  // namespace PackageFiles
