/*
 * Turns each social operation into one outgoing call and keeps the handlers that wait for answers.
 * Social-network requests become static calls on the engine's activity and hand nothing back; the
 * result functions later look up the handler in the shared slots, so it has to be registered
 * before the answer arrives. App-server requests take another path: they carry their own handlers
 * into AppServerClient and leave the slots alone.
 */
#include "online/social/SocialAndroid.h"

#include "engine/core/CommonBridge.h"
#include "online/appserver/AppServerProtocol.h"

namespace SocialAndroid {

namespace {

// The signature is the JNI descriptor of the Java method and has to match the arguments in number,
// order and type: {true, 30} goes with "(ZI)V", a boolean and an int with no result. The C++
// compiler cannot check this, so the arguments, the signature and the Java method change together.
void callActivity(const std::string& method, const platform::BridgeArgs& args,
                  const std::string& signature) {
    Common::callJavaFunction(Common::kEngineActivityClass, method, args, signature);
}

}  // namespace

// Built on first use and shared by reference, so the registering functions and the result
// functions work on the same object.
Slots& slots() {
    static Slots s;
    return s;
}

// The pair is replaced as a whole: an empty `failcb` drops the earlier failure handler instead of
// keeping it.
void registerFacebookLoginCallback(Social::Done successcb, Social::Failed failcb) {
    slots().LoginSuccessCallback = std::move(successcb);
    slots().LoginFailCallback = std::move(failcb);
}

void registerFacebookGetPlayerInfo(Social::PlayerInfoHandler successcb, Social::Failed failcb) {
    slots().GetPlayerInfoSuccess = std::move(successcb);
    slots().GetPlayerInfoFail = std::move(failcb);
}

void registerFacebookGetFriends(Social::FriendsHandler successcb, Social::Failed failcb) {
    slots().FacebookGetFriendsSuccessCallback = std::move(successcb);
    slots().FacebookGetFriendsFailCallback = std::move(failcb);
}

void registerFacebookGetIconCallback(Social::IconHandler callback) {
    slots().FacebookGetIconCallback = std::move(callback);
}

void registerFacebookInviteCallback(Social::Done successcb, Social::Failed failcb) {
    slots().FacebookInviteSuccessCb = std::move(successcb);
    slots().FacebookInviteFailCb = std::move(failcb);
}

void registersendFacebookRequestCallback(Social::RequestTypeHandler successcb,
                                         Social::Done failcb) {
    slots().sendFacebookRequestSuccessCb = std::move(successcb);
    slots().sendFacebookRequestFailCb = std::move(failcb);
}

void facebookLogin(bool allowLoginScreen, int timeout) {
    callActivity("facebookLogin", {allowLoginScreen, timeout}, "(ZI)V");
}

// The 0 only fills the time-out argument of the shared bridge call.
void ensureOpenFacebookSession() {
    facebookLogin(false, 0);
}

void facebookLogout() {
    callActivity("facebookLogout", {}, "()V");
}

void shareMessage() {
    callActivity("inviteFacebookFriends", {}, "()V");
}

void requestPlayerInfo() {
    callActivity("requestPlayerInfo", {}, "()V");
}

void requestFriendsInfo() {
    callActivity("requestFriendsInfo", {}, "()V");
}

// One bridge call a person: a list of 50 friends leads to 50 calls.
void requestFacebookIcon(const std::string& sid) {
    callActivity("requestFacebookIcon", {sid}, "(Ljava/lang/String;)V");
}

// Both arguments are strings, so swapping them would still fit the signature and go unnoticed.
void sendFacebookRequest(const std::string& friendsId, const std::string& message) {
    callActivity("sendFacebookRequest", {friendsId, message},
                 "(Ljava/lang/String;Ljava/lang/String;)V");
}

void socialPutFriends(const std::string& sid, const nlohmann::json& friends,
                      Social::TextHandler successcb, Social::ServerFailed failcb, int, int) {
    AppServerClient::postText(AppServerProtocol::PUT_FRIENDS,
                              AppServerProtocol::putFriends(sid, friends), std::move(successcb),
                              std::move(failcb));
}

void socialPutLevelsInfo(const std::string& sid, const nlohmann::json& levelinfos,
                         Social::TextHandler successcb, Social::ServerFailed failcb, int, int) {
    AppServerClient::postText(AppServerProtocol::PUT_LEVEL_SCORE,
                              AppServerProtocol::putLevelScore(sid, levelinfos),
                              std::move(successcb), std::move(failcb));
}

// The unnamed arguments are the start index and count, then the time-out and social type. A call
// with level 12, start 0 and count 20 puts only `sid` and 12 into the request.
void socialGetRank(const std::string& sid, int level, int, int, Social::ReplyHandler successcb,
                   Social::ServerFailed failcb, int, int) {
    AppServerClient::postDecoded(
        AppServerProtocol::GET_RANK, AppServerProtocol::getRank(sid, level),
        AppServerProtocol::checkRankReply, std::move(successcb), std::move(failcb));
}

// Although the name speaks of one player, the request sent is the friends' one, built from `sid`
// alone.
void socialGetPlayerMaxLevel(const std::string& sid, Social::ReplyHandler successcb,
                             Social::ServerFailed failcb, int, int) {
    AppServerClient::postDecoded(
        AppServerProtocol::GET_FRIENDS_MAX_LEVEL, AppServerProtocol::getFriendsMaxLevel(sid),
        AppServerProtocol::checkMaxLevelReply, std::move(successcb), std::move(failcb));
}

void sendMail(const std::string& fromSid, const std::string& toSid, const std::string& title,
              const std::string& message, int type, double time, Social::TextHandler successcb,
              Social::ServerFailed failcb) {
    AppServerClient::postText(
        AppServerProtocol::SEND_MAIL,
        AppServerProtocol::sendMail(fromSid, toSid, title, message, type, time),
        std::move(successcb), std::move(failcb));
}

void getMail(const std::string& sid, Social::ReplyHandler successcb, Social::ServerFailed failcb,
             int, int) {
    AppServerClient::postDecoded(AppServerProtocol::GET_MAIL, AppServerProtocol::getMail(sid),
                                 AppServerProtocol::checkMailReply, std::move(successcb),
                                 std::move(failcb));
}

void resetForTesting() {
    // Assigning a fresh struct also covers any slot added later.
    slots() = Slots{};
}

}  // namespace SocialAndroid
