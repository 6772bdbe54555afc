#pragma once
// One encrypted key-value store file: a JSON object, encrypted as a whole with
// the store cipher, read on first use and kept in memory, written back on
// demand through "<file>.tmp" so a cut-off write never harms the old file.
//
// What a read that fails does to the file:
//  - missing or empty: the empty object; the file is made on the first flush;
//  - it does not decrypt or decode to a JSON object (a damaged store): it is
//    moved aside to a name of its own ("<file>.bad", then "<file>.1.bad", ...,
//    so an earlier one is kept) and the store starts from the empty object;
//  - it cannot be read now (permissions, an I/O error, larger than the
//    reader takes): the file is left as it is and, for the rest of the run,
//    the store refuses to flush, so the player's data in it is never
//    overwritten by an empty store. The same when moving a damaged file
//    aside fails.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class FileAccesser {
public:
    static std::shared_ptr<FileAccesser> create(const std::string& path);
    explicit FileAccesser(std::string path);

    // Reads the file unless already read (see above for failures).
    void lazyLoadFile();

    // The stored value, or `fallback` when the key is absent. A stored false is false.
    nlohmann::json getKeyValue(const std::string& key, const nlohmann::json& fallback = nullptr);
    // Sets the value in memory; a null value removes the key.
    void setKeyValue(const std::string& key, nlohmann::json value);
    // Writes the whole object if the store was loaded (nothing otherwise):
    // "<file>.tmp", fsync, rename onto the file, fsync the directory. False
    // (logged) when the file could not be replaced, when the store refuses to
    // write this run, or when the encrypted store would be larger than the
    // reader takes back; the old file then stays.
    bool flush();

    const std::string& path() const { return path_; }
    const std::string& tmppath() const { return tmppath_; }
    bool loaded() const { return loaded_; }
    // False once a read failed in a way that must not be overwritten.
    bool writable() const { return writable_; }
    const nlohmann::json& content() const { return content_; }

private:
    void setAside();
    void refuseWrites(const std::string& why);

    std::string path_;
    std::string tmppath_;
    bool loaded_ = false;
    bool writable_ = true;
    bool refusalLogged_ = false;
    nlohmann::json content_ = nlohmann::json::object();
};
