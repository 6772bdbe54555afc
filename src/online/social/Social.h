#pragma once
// The social facade: every screen reaches the social network (Facebook) and
// the app server through it. On Android the Facebook work goes over the
// bridge (SocialAndroid); on every other build it is simulated from
// "socialtest.json" (SocialOnPC), feeding the same result functions
// (SocialCallback.h). The app-server requests go over HTTP on every build.
//
// Logged in means the stored log-in flag of the social store is set; the flag
// and the player's record are read only through SocialUserDefault, so a
// log-in survives a restart. The facade checks no network: callers test
// isNetworkConnect first and show their own message.
//
// An operation whose precondition fails (a log-in while logged in, a log-out
// or a server request while logged out) is a programming error: it throws
// SocialMisuse, which reaches the top-level fault handler, and does nothing.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "online/social/SocialTypes.h"
#include "platform/Texture.h"

namespace Social {

struct SocialMisuse : std::logic_error {
    using std::logic_error::logic_error;
};

// Android: the device's network state; elsewhere the test key "NetworkConnect".
bool isNetworkConnect();

// Unless `ensureSession`: refused while logged in ("Don't repeatedly call the
// login"). `timeout` (seconds) reaches the Android side only.
void facebookLogin(int timeout, bool ensureSession = false);
// Re-opens the stored session without log-in screens; refused while logged out.
void ensureOpenFacebookSession(int timeout);
// Refused while logged out ("Need FacebookLogin"). Clears the flag, removes
// the player's record, flushes, and calls `successcb` at once; `failcb` is
// never called (the Android side's result is not awaited). On the desktop a
// simulated log-in still pending is cancelled.
void facebookLogout(Done successcb, Done failcb, int timeout);
bool isFacebookLogin();
// The stored player's social id, or nothing.
std::optional<std::string> getPlayerFacebookId();
// A new texture of the stored picture of the player, or null (no caller).
std::shared_ptr<platform::Texture2D> getPlayerFacebookIcon();

// The result handlers, one a slot; a later registration replaces the earlier.
void registerFacebookLoginCallback(Done successcb, Failed failcb);
void registerFacebookGetPlayerInfo(PlayerInfoHandler successcb, Failed failcb);
void registerFacebookGetFriends(FriendsHandler successcb, Failed failcb);
void registerFacebookGetIconCallback(IconHandler callback);
void registerFacebookInviteCallback(Done successcb, Failed failcb);
void registersendFacebookRequestCallback(RequestTypeHandler successcb, Done failcb);

// The app server (AppServerProtocol.h). Time-outs and social types are
// accepted and ignored. All but the first two need a log-in.
void socialPutFriends(const std::string& sid, const nlohmann::json& friends, TextHandler successcb,
                      ServerFailed failcb, int timeout, int socialtype);
void sendMail(const std::string& fromSid, const std::string& toSid, const std::string& title,
              const std::string& message, int type, double time, TextHandler successcb,
              ServerFailed failcb, int timeout, int socialtype);
void getMail(const std::string& sid, ReplyHandler successcb, ServerFailed failcb, int timeout,
             int socialtype);
void socialGetPlayerMaxLevel(const std::string& sid, ReplyHandler successcb, ServerFailed failcb,
                             int timeout, int socialtype);
// `startindex` and `count` are not sent.
void socialGetRank(const std::string& sid, int level, int startindex, int count,
                   ReplyHandler successcb, ServerFailed failcb, int timeout, int socialtype);
void socialPutLevelsInfo(const std::string& sid, const nlohmann::json& levelinfos,
                         TextHandler successcb, ServerFailed failcb, int timeout, int socialtype);
// Android: nothing (no request, no handler called); elsewhere simulated.
void socialGetInviteInfo(const std::string& sid, ReplyHandler successcb, Done failcb, int timeout,
                         int socialtype);
// Android: the invitation screen; elsewhere nothing.
void inviteFriends();

// The desktop test setting under `key` (SocialTestConfig::Get).
nlohmann::json testSetting(const std::string& key, const nlohmann::json& fallback);

// Tests: empties the handler slots, the picture pool and the kept test file,
// and drops the outcome of requests in flight. The social store is reset
// apart (SocialUserDefault::resetForTesting).
void resetForTesting();

}  // namespace Social
