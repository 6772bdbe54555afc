#pragma once
// The game's one saved-data store: the file "GameConfig.json" in the writable
// directory. The store is created on first use and read on the first get or
// set; changes stay in memory until a flush.

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/FileAccesser.h"

namespace UserDefault {

inline constexpr const char* kFileName = "GameConfig.json";

// The stored value, or `fallback` when the key is absent.
nlohmann::json getKeyValue(const std::string& key, const nlohmann::json& fallback = nullptr);
// A null value removes the key. Memory only until flush.
void setKeyValue(const std::string& key, nlohmann::json value);
// Writes the store back; false (logged) when the file could not be replaced.
// The writers set below run first.
bool flush();
// A module that keeps a value of the store in memory between saves (the
// report cache) puts it into the store here; every flush calls the writers
// first. One writer per name; an empty one removes it.
void setBeforeFlush(const std::string& name, std::function<void()> writer);

FileAccesser& accesser();

// Tests: forget the store (unflushed changes are dropped) and its writers, and
// open the next one
// in `writableDir` (ending with '/'), or in the platform's writable directory
// when empty.
void resetForTesting(const std::string& writableDir = "");

}  // namespace UserDefault
