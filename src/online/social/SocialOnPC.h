#pragma once
// The desktop build's social network: simulated from "socialtest.json"
// (SocialTestConfig), optionally after a delay, feeding the same functions
// the Android side calls (SocialCallback.h).
//
// A simulation is registered for its test event once (an earlier
// registration is removed first). A negative delay (the default -1) runs it
// at once and unregisters it; a delay of 0 or more posts the event with that
// delay, cancelling a post still pending.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "online/social/SocialTypes.h"

namespace SocialOnPC {

// "NetworkConnect", default false.
bool isNetworkConnect();
// "FacebookId" (nothing calls it).
std::optional<std::string> getPlayerFacebookId();

// "LoginSuccess" true: the log-in success, then "FacebookPlayerInfo",
// "FriendsInfo" and each picture of "UserIconData"; otherwise the log-in
// error with "LoginFailReason" (default 1). Delay "LoginTimeDelay".
void facebookLogin();
// Unregisters the simulated log-in: one still pending delivers nothing.
void facebookLogout();

// "GetInviteInfoSuccess": `successcb` gets a copy of "InviteInfoData",
// otherwise `failcb` is called. Delay "InviteDelay".
void socialGetInviteInfo(Social::ReplyHandler successcb, Social::Done failcb);
// The same with "GetMailInfoSuccess", "MailInfoData" and "MailDelay" (nothing
// calls it: mail always comes from the app server).
void getMail(Social::ReplyHandler successcb, Social::Done failcb);

}  // namespace SocialOnPC
