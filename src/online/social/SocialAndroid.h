#pragma once
// The social network's Android side, and the app server on every build.
//
// The Facebook work (log-in, log-out, invitations, requests) is asked of the
// engine's activity on the Android side through static bridge calls; it
// answers later by calling the global functions of SocialCallback.h. Their
// results reach the handlers kept in the slots below: one handler a slot, a
// later registration replaces the earlier one, nothing clears a slot.
//
// The six app-server requests go over HTTP on every build, the desktop one
// included (AppServerClient). The time-out and social-type arguments are
// accepted and ignored, as are the ranking's start index and count.

#include <string>

#include <nlohmann/json.hpp>

#include "online/social/SocialTypes.h"

namespace SocialAndroid {

struct Slots {
    Social::Done LoginSuccessCallback;
    Social::Failed LoginFailCallback;
    Social::PlayerInfoHandler GetPlayerInfoSuccess;
    Social::Failed GetPlayerInfoFail;
    Social::FriendsHandler FacebookGetFriendsSuccessCallback;
    Social::Failed FacebookGetFriendsFailCallback;
    Social::IconHandler FacebookGetIconCallback;
    Social::Done FacebookInviteSuccessCb;
    Social::Failed FacebookInviteFailCb;
    Social::RequestTypeHandler sendFacebookRequestSuccessCb;
    Social::Done sendFacebookRequestFailCb;
};
Slots& slots();

void registerFacebookLoginCallback(Social::Done successcb, Social::Failed failcb);
void registerFacebookGetPlayerInfo(Social::PlayerInfoHandler successcb, Social::Failed failcb);
void registerFacebookGetFriends(Social::FriendsHandler successcb, Social::Failed failcb);
void registerFacebookGetIconCallback(Social::IconHandler callback);
void registerFacebookInviteCallback(Social::Done successcb, Social::Failed failcb);
void registersendFacebookRequestCallback(Social::RequestTypeHandler successcb, Social::Done failcb);

// Bridge calls of the engine's activity; their results are not used.
// "facebookLogin" (ZI)V: log-in screens allowed unless re-opening a session.
void facebookLogin(bool allowLoginScreen, int timeout);
// Re-opens the stored session without log-in screens (nothing calls it).
void ensureOpenFacebookSession();
void facebookLogout();                             // "facebookLogout" ()V
void shareMessage();                               // "inviteFacebookFriends" ()V
void requestPlayerInfo();                          // "requestPlayerInfo" ()V
void requestFriendsInfo();                         // "requestFriendsInfo" ()V
void requestFacebookIcon(const std::string& sid);  // (Ljava/lang/String;)V
void sendFacebookRequest(const std::string& friendsId, const std::string& message);

// The app server. A success handler gets the reply text ("putfriends",
// "putlevelscore", "sendmail") or the checked, decoded reply ("getrank",
// "getfriendsmaxlevel", "getmail"); a failure handler gets -1.
void socialPutFriends(const std::string& sid, const nlohmann::json& friends,
                      Social::TextHandler successcb, Social::ServerFailed failcb, int timeout = 0,
                      int socialtype = 0);
void socialPutLevelsInfo(const std::string& sid, const nlohmann::json& levelinfos,
                         Social::TextHandler successcb, Social::ServerFailed failcb,
                         int timeout = 0, int socialtype = 0);
void socialGetRank(const std::string& sid, int level, int startindex, int count,
                   Social::ReplyHandler successcb, Social::ServerFailed failcb, int timeout = 0,
                   int socialtype = 0);
void socialGetPlayerMaxLevel(const std::string& sid, Social::ReplyHandler successcb,
                             Social::ServerFailed failcb, int timeout = 0, int socialtype = 0);
void sendMail(const std::string& fromSid, const std::string& toSid, const std::string& title,
              const std::string& message, int type, double time, Social::TextHandler successcb,
              Social::ServerFailed failcb);
void getMail(const std::string& sid, Social::ReplyHandler successcb, Social::ServerFailed failcb,
             int timeout = 0, int socialtype = 0);

// Tests: empties every slot.
void resetForTesting();

}  // namespace SocialAndroid
