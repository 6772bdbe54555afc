#pragma once
// The social store: what the game knows of the social log-in between runs,
// kept in "SocialData.json" in the writable directory, apart from the
// player's saved data but of the same encrypted form (FileAccesser). Keys:
// "facebookislogin" (the log-in flag), "playerfacebookinfo" (the player's
// record as delivered, removed at log-out), "facebookfriendsinfo" (the
// friends list, never removed) and "playerfacebookicon" + a social id (that
// person's picture as Base64, never removed).
//
// The file is read on the first access of a run; every setter writes its key
// and flushes at once. The decoded player record and friends list are kept
// after the first read; each setter drops its kept copy.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/FileAccesser.h"
#include "platform/Texture.h"

namespace SocialUserDefault {

inline constexpr const char* kFileName = "SocialData.json";
inline constexpr const char* KEY_LOGIN = "facebookislogin";
inline constexpr const char* KEY_PLAYER = "playerfacebookinfo";
inline constexpr const char* KEY_FRIENDS = "facebookfriendsinfo";
inline constexpr const char* KEY_ICON_PREFIX = "playerfacebookicon";

bool isFacebookLogin();  // false when absent
void setFacebookLogin(bool islogin);

// The decoded player record, or nothing (also when the stored text is not a
// valid record, logged).
std::optional<nlohmann::json> getFacebookInfo();
// Stores the record's text; nothing removes the key (the log-out).
void setFacebookInfo(const std::optional<std::string>& info);
std::optional<std::string> getFacebookId();

std::optional<nlohmann::json> getFacebookFriendsInfo();
void setFacebookFriendsInfo(const std::string& friendsinfo);
// The first stored friend with that id.
std::optional<nlohmann::json> getFacebookFriendInfoById(const std::string& sid);

void saveUserIcon(const std::string& userid, const std::string& picturedata);
std::optional<std::string> getUserIcon(const std::string& userid);
// A new texture of the player's stored picture, or null when there is no
// player record, no picture or the picture is not usable (logged).
std::shared_ptr<platform::Texture2D> getFacebookIcon();

nlohmann::json getKeyValue(const std::string& key, const nlohmann::json& fallback = nullptr);
void setKeyValue(const std::string& key, nlohmann::json value);
bool flush();
FileAccesser& accesser();

// Tests: forget the store and its kept copies (unflushed changes are dropped)
// and open the next one in `writableDir`, or in the platform's writable
// directory when empty.
void resetForTesting(const std::string& writableDir = "");

}  // namespace SocialUserDefault
