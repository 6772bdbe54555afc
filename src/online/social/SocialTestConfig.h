#pragma once
// The desktop build's social test settings, "socialtest.json": one JSON object
// whose keys say how the simulated social network answers ("NetworkConnect",
// "LoginSuccess", "FacebookPlayerInfo", "FriendsInfo", "UserIconData",
// "LoginFailReason", "LoginTimeDelay", the invite and mail keys and
// "PurchaseItemSuccess").
//
// Like "setup.json" the file is read from the shipped data root only, never
// through the search paths, so a downloaded package cannot steer it. The
// shipped data root holds none: a desktop trial brings its own in a copied
// data root. A missing file, or one that is not a JSON object, reads as no
// settings (logged once).

#include <string>

#include <nlohmann/json.hpp>

namespace SocialTestConfig {

inline constexpr const char* kFileName = "socialtest.json";

// The value under `key`, or `fallback` when the key is absent. The file is
// read on the first call and kept.
nlohmann::json Get(const std::string& key, const nlohmann::json& fallback = nullptr);

// Tests: forget the file read, and read `path` (a full path) next, or the
// shipped root's file again when empty.
void resetForTesting(const std::string& path = "");

}  // namespace SocialTestConfig
