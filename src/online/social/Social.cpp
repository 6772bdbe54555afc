/*
 * Offers one set of social calls and passes each on to the Android or the PC side, or to the
 * stored login data. Login state is read from SocialUserDefault, and a number of calls test it
 * before doing anything else. Breaking that rule throws SocialMisuse at the caller, while the
 * handlers passed in are handed on to the side that does the work.
 */
#include "online/social/Social.h"

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/CommonNet.h"
#include "online/social/SocialAndroid.h"
#include "online/social/SocialCallback.h"
#include "online/social/SocialOnPC.h"
#include "online/social/SocialTestConfig.h"
#include "online/social/SocialUserDefault.h"
#include "platform/Director.h"
#include "platform/FileUtils.h"

namespace Social {

namespace {

// Throws before the caller's request is handed on, so a refused call starts nothing and its
// failure handler is not used.
void requireLogin(const char* message = "") {
    if (!isFacebookLogin()) {
        throw SocialMisuse(message);
    }
}

}  // namespace

bool isNetworkConnect() {
    if (isAndroid()) {
        // When Android gives no answer, this counts as offline.
        return Common::isNetworkConnect().value_or(false);
    }
    return SocialOnPC::isNetworkConnect();
}

void facebookLogin(int timeout, bool ensureSession) {
    // A plain login is refused while already logged in; with `ensureSession` the test is skipped,
    // because that call is meant for a player who is logged in.
    if (!ensureSession && isFacebookLogin()) {
        throw SocialMisuse("Don't repeatedly call the login");
    }
    if (isAndroid()) {
        // The flag is inverted on the way: a plain login passes true, a session check false.
        SocialAndroid::facebookLogin(!ensureSession, timeout);
    } else {
        SocialOnPC::facebookLogin();
    }
}

void ensureOpenFacebookSession(int timeout) {
    requireLogin();
    // The true is needed: requireLogin has just established a login, and without it facebookLogin
    // would throw for a repeated one.
    facebookLogin(timeout, true);
}

void facebookLogout(Done successcb, Done /*failcb*/, int /*timeout*/) {
    requireLogin("Need FacebookLogin");
    // The order differs by platform: Android's logout runs before the stored login and player info
    // are cleared, the PC's after.
    if (isAndroid()) {
        SocialAndroid::facebookLogout();
    }
    SocialUserDefault::setFacebookLogin(false);
    SocialUserDefault::setFacebookInfo(std::nullopt);
    if (!isAndroid()) {
        SocialOnPC::facebookLogout();
    }
    // Called before facebookLogout returns and after the stored login is cleared, so the handler
    // already runs in the logged-out state.
    if (successcb) {
        successcb();
    }
}

bool isFacebookLogin() {
    return SocialUserDefault::isFacebookLogin();
}

std::optional<std::string> getPlayerFacebookId() {
    return SocialUserDefault::getFacebookId();
}

std::shared_ptr<platform::Texture2D> getPlayerFacebookIcon() {
    return SocialUserDefault::getFacebookIcon();
}

// This and the other register calls go to SocialAndroid without a platform test, so handlers are
// registered in the same place on PC too.
void registerFacebookLoginCallback(Done successcb, Failed failcb) {
    SocialAndroid::registerFacebookLoginCallback(std::move(successcb), std::move(failcb));
}

void registerFacebookGetPlayerInfo(PlayerInfoHandler successcb, Failed failcb) {
    SocialAndroid::registerFacebookGetPlayerInfo(std::move(successcb), std::move(failcb));
}

void registerFacebookGetFriends(FriendsHandler successcb, Failed failcb) {
    SocialAndroid::registerFacebookGetFriends(std::move(successcb), std::move(failcb));
}

void registerFacebookGetIconCallback(IconHandler callback) {
    SocialAndroid::registerFacebookGetIconCallback(std::move(callback));
}

void registerFacebookInviteCallback(Done successcb, Failed failcb) {
    SocialAndroid::registerFacebookInviteCallback(std::move(successcb), std::move(failcb));
}

void registersendFacebookRequestCallback(RequestTypeHandler successcb, Done failcb) {
    SocialAndroid::registersendFacebookRequestCallback(std::move(successcb), std::move(failcb));
}

// Neither this nor sendMail tests the login here; the ids go on exactly as the caller gave them.
void socialPutFriends(const std::string& sid, const nlohmann::json& friends, TextHandler successcb,
                      ServerFailed failcb, int timeout, int socialtype) {
    SocialAndroid::socialPutFriends(sid, friends, std::move(successcb), std::move(failcb), timeout,
                                    socialtype);
}

void sendMail(const std::string& fromSid, const std::string& toSid, const std::string& title,
              const std::string& message, int type, double time, TextHandler successcb,
              ServerFailed failcb, int, int) {
    SocialAndroid::sendMail(fromSid, toSid, title, message, type, time, std::move(successcb),
                            std::move(failcb));
}

void getMail(const std::string& sid, ReplyHandler successcb, ServerFailed failcb, int timeout,
             int socialtype) {
    // Logged out, this throws and `failcb` is not called, so the caller has to check
    // isFacebookLogin or catch SocialMisuse. The same holds for the level, rank and invite info
    // calls below.
    requireLogin();
    SocialAndroid::getMail(sid, std::move(successcb), std::move(failcb), timeout, socialtype);
}

void socialGetPlayerMaxLevel(const std::string& sid, ReplyHandler successcb, ServerFailed failcb,
                             int timeout, int socialtype) {
    requireLogin();
    SocialAndroid::socialGetPlayerMaxLevel(sid, std::move(successcb), std::move(failcb), timeout,
                                           socialtype);
}

void socialGetRank(const std::string& sid, int level, int startindex, int count,
                   ReplyHandler successcb, ServerFailed failcb, int timeout, int socialtype) {
    requireLogin();
    SocialAndroid::socialGetRank(sid, level, startindex, count, std::move(successcb),
                                 std::move(failcb), timeout, socialtype);
}

void socialPutLevelsInfo(const std::string& sid, const nlohmann::json& levelinfos,
                         TextHandler successcb, ServerFailed failcb, int timeout, int socialtype) {
    requireLogin();
    SocialAndroid::socialPutLevelsInfo(sid, levelinfos, std::move(successcb), std::move(failcb),
                                       timeout, socialtype);
}

void socialGetInviteInfo(const std::string&, ReplyHandler successcb, Done failcb, int, int) {
    requireLogin();
    // Answers come on PC; on Android the call ends after the login test and neither handler runs.
    if (!isAndroid()) {
        SocialOnPC::socialGetInviteInfo(std::move(successcb), std::move(failcb));
    }
}

void inviteFriends() {
    requireLogin();
    // The login test applies on both platforms, but the share message is sent on Android alone; on
    // PC a logged-in call has no effect.
    if (isAndroid()) {
        SocialAndroid::shareMessage();
    }
}

nlohmann::json testSetting(const std::string& key, const nlohmann::json& fallback) {
    // `fallback` is handed on together with the key, so the choice between it and a configured
    // value is made in SocialTestConfig.
    return SocialTestConfig::Get(key, fallback);
}

// Clears the state these four parts keep between tests. SocialUserDefault is not called here, so a
// test that changes the stored login should set it itself.
void resetForTesting() {
    SocialAndroid::resetForTesting();
    SocialCallback::resetForTesting();
    SocialTestConfig::resetForTesting();
    AppServerClient::resetForTesting();
}

}  // namespace Social
