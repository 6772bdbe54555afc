#pragma once
// The functions the social network's side calls by their fixed names, on the
// game thread: the Android side through the bridge, the desktop simulation
// (SocialOnPC) directly, so the rest of the game cannot tell them apart.
// Each passes its result to the handler in its slot (SocialAndroid.h).
//
// Records arrive as JSON texts and are checked before they are kept
// (SocialRecords); a player record or friends list that arrives while the
// stored log-in flag is clear is dropped, so a result after a log-out changes
// nothing. Pictures are made into textures on a later scheduler tick, in
// arrival order, through the event "createfacebookicon".

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Texture.h"

// Sets the stored log-in flag, calls the log-in success slot and, on Android,
// asks for the player's information.
void FacebookLoginSuccess();
// 0.2 s later, calls the log-in failure handler registered now with `reason`.
void FacebookLoginError(const nlohmann::json& reason);
// The player's record: stored, passed on, then on Android the friends and the
// player's picture are asked for.
void GetPlayerInfoComplete(const std::string& info);
void GetPlayerInfoError(const nlohmann::json& reason);
// The friends list: stored, passed on, then on Android each friend's picture
// is asked for, in list order.
void GetFacebookAppFriendsInfoComplete(const std::string& friendsinfo);
void GetFacebookAppFriendsInfoError(const nlohmann::json& reason);
// A picture record {"sid", "facebookicon"}.
void GetFacebookIconComplete(const std::string& iconinfo);
void ShareFacebookMessageSuccess();
void ShareFacebookMessageFail(const nlohmann::json& reason);
void SendRequestSuccess(const nlohmann::json& type);
void SendRequestError();

namespace SocialCallback {

inline constexpr const char* EVENT_CREATE_ICON = "createfacebookicon";
inline constexpr double kLoginErrorDelay = 0.2;
inline constexpr double kIconDelay = 0.0001;

// The texture made from the last picture of `sid`, owned by the pool (null
// when none was made).
std::shared_ptr<platform::Texture2D> pooledTexture(const std::string& sid);

// Tests: empties the picture pool.
void resetForTesting();

}  // namespace SocialCallback
