#include "progression/package/PackageFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/FileUtils.h"
#include "platform/archive/ArchiveExtractor.h"
#include "platform/crypto/Digest.h"

namespace PackageFiles {

Paths pathsFor(const std::string& writableDir, const PackageReply::Install& install) {
    Paths p;
    p.download = writableDir + "." + install.fileName + ".download";
    p.file = writableDir + install.fileName;
    p.directory = writableDir + install.md5 + "/";
    return p;
}

bool install(const Paths& paths, const PackageReply::Install& install, std::string& error) {
    const auto bytes = platform::FileUtils::readWholeFile(paths.download);
    if (!bytes) {
        error = "the downloaded file cannot be read";
        discardDownload(paths);
        return false;
    }
    const std::string digest = platform::crypto::md5Hex(*bytes);
    if (digest != install.md5) {
        error = "the downloaded file's digest " + digest + " is not " + install.md5;
        discardDownload(paths);
        return false;
    }
    if (install.compressed) {
        // An offered package replaces an older copy of the same directory.
        const auto unpacked = platform::unpackArchive(paths.download, paths.directory, true);
        if (!unpacked.ok()) {
            error = std::string("the package was not unpacked (") +
                    platform::archiveFailureName(unpacked.failure) + "): " + unpacked.error;
            discardDownload(paths);
            return false;
        }
    }
    if (!platform::FileUtils::renameFile(paths.download, paths.file)) {
        error = "the package cannot be saved as " + paths.file;
        discardDownload(paths);
        return false;
    }
    return true;
}

void discardDownload(const Paths& paths) {
    std::error_code ec;
    std::filesystem::remove(paths.download, ec);
    std::filesystem::remove(paths.download + ".part", ec);
}

}  // namespace PackageFiles
