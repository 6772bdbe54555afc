#pragma once
// One encrypted key-value store file: a JSON object, encrypted as a whole with
// the store cipher, read on first use and kept in memory, written back on
// demand through "<file>.tmp" so a cut-off write never harms the old file.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class FileAccesser {
public:
    static std::shared_ptr<FileAccesser> create(const std::string& path);
    explicit FileAccesser(std::string path);

    // Reads the file unless already read. A missing or empty file is the empty
    // object; a file that does not decrypt to a JSON object is moved aside to
    // "<file>.bad" (logged) and the store starts from the empty object.
    void lazyLoadFile();

    // The stored value, or `fallback` when the key is absent. A stored false is false.
    nlohmann::json getKeyValue(const std::string& key, const nlohmann::json& fallback = nullptr);
    // Sets the value in memory; a null value removes the key.
    void setKeyValue(const std::string& key, nlohmann::json value);
    // Writes the whole object if the store was loaded (nothing otherwise):
    // "<file>.tmp", fsync, rename onto the file, fsync the directory. False
    // (logged) when the file could not be replaced; the old file then stays.
    bool flush();

    const std::string& path() const { return path_; }
    const std::string& tmppath() const { return tmppath_; }
    bool loaded() const { return loaded_; }
    const nlohmann::json& content() const { return content_; }

private:
    std::string path_;
    std::string tmppath_;
    bool loaded_ = false;
    nlohmann::json content_ = nlohmann::json::object();
};
