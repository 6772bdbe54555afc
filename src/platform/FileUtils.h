#pragma once
// File access for the game: an ordered list of search paths under the shipped
// data root, whole-file reads through it, and the writable directory.
//
// A search-path entry that is absolute is used as it is; a relative entry
// (the empty entry included) is taken under the data root. Names that data
// files give for other files must stay inside the search paths: absolute names
// and ".." segments are refused by the *Data* readers with a log line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FileUtils {
public:
    static FileUtils& getInstance();

    // Largest file the whole-file readers return (outside data is capped).
    static constexpr uint64_t kMaxFileSize = 64ull * 1024 * 1024;

    void setDataRoot(const std::string& dir);  // absolute, no trailing '/'
    const std::string& getDataRoot() const { return dataRoot_; }
    void setWritablePath(const std::string& dir);  // created if missing
    // Ends with '/'. Defaults to SDL's per-user preference directory.
    const std::string& getWritablePath();

    // The platform's own entries are present from the start: the data root.
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }
    void addSearchPath(const std::string& path, bool front = false);
    void removeSearchPath(const std::string& path);  // removes every equal entry
    void resetSearchPaths();                         // back to the platform's own entries

    // Full path of the first search-path entry holding `name` (a regular file),
    // or empty. An
    // absolute name is returned as it is when the file exists.
    std::string fullPathForFilename(const std::string& name) const;
    // Whole content of `name` found through the search paths.
    std::optional<std::string> getDataFromFile(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // The same for names taken from data files: refuses unsafe names.
    static bool isSafeDataName(const std::string& name);
    std::string fullPathForDataName(const std::string& name) const;
    std::optional<std::string> getDataFromDataName(const std::string& name) const;

    // Plain file-system operations on full paths.
    static std::optional<std::string> readWholeFile(const std::string& fullPath);
    // The same, telling a missing file (not logged) from one that exists but
    // cannot be read now (permissions, an I/O error) and from one above
    // kMaxFileSize (both logged).
    enum class ReadStatus { Ok, Missing, Failed, TooLarge };
    struct FileRead {
        ReadStatus status = ReadStatus::Failed;
        std::string data;  // the content when Ok
    };
    static FileRead readWholeFileChecked(const std::string& fullPath);
    static std::optional<uint64_t> getFileSize(const std::string& fullPath);
    static bool renameFile(const std::string& from, const std::string& to);
    static bool fileExists(const std::string& fullPath);

private:
    std::string resolveEntry(const std::string& entry) const;

    std::string dataRoot_ = ".";
    std::string writablePath_;
    std::vector<std::string> searchPaths_{""};  // "" = the data root itself
};

}  // namespace platform
