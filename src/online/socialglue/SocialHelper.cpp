/*
 * Receives the results of social and app-server requests, keeps them in one shared Fields object
 * and runs the screen hooks that show them. The friends list is put to the app server first, and
 * its success starts the requests for the highest levels and the mail. Those two requests and
 * sendLife take the player's id from requestingId, which gives nothing while logged out or
 * offline. Several reply handlers test the log-in flag again, because a log-out can come while a
 * request is under way.
 */
#include "online/socialglue/SocialHelper.h"

#include <stdexcept>

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/SocialTimeouts.h"
#include "engine/services/UserReport.h"
#include "engine/store/DataHelper.h"
#include "online/social/Social.h"
#include "online/social/SocialAndroid.h"
#include "online/social/SocialUserDefault.h"
#include "online/socialglue/MailList.h"
#include "online/socialglue/MailUtil.h"
#include "online/socialglue/UpdateMaskScore.h"
#include "platform/Utf8.h"

namespace SocialHelper {

namespace {

using json = nlohmann::json;

SocialScreenHooks& hooks() {
    static SocialScreenHooks h;
    return h;
}

void run(const std::function<void()>& hook) {
    // An unset hook is skipped, since calling an empty std::function throws
    // std::bad_function_call.
    if (hook) {
        hook();
    }
}

bool rankShown() {
    // Without an isRankShown hook the ranking counts as hidden, and its refreshes are left out.
    return hooks().isRankShown && hooks().isRankShown();
}

// The player's id while logged in and online; nothing otherwise.
std::optional<std::string> requestingId() {
    if (!Social::isFacebookLogin() || !Social::isNetworkConnect()) {
        return std::nullopt;
    }
    // This can still be empty when the player's id is not known, so one test of the result covers
    // all three conditions.
    return Social::getPlayerFacebookId();
}

void logFailure(const std::string& what, const json& reason) {
    xlog("SocialHelper: " + what + " failed: " + reason.dump());
}

}  // namespace

Fields& state() {
    static Fields f;
    return f;
}

void setScreenHooks(SocialScreenHooks h) {
    // Replaces the whole set: a hook left empty in h is unset afterwards, even if it was set
    // before.
    hooks() = std::move(h);
}

const SocialScreenHooks& screenHooks() {
    return hooks();
}

void registerLoginHandlers(Social::Done loginSuccess, Social::Failed loginFail) {
    Social::registerFacebookGetPlayerInfo(GetPlayerInfoSuccess, GetPlayerInfoFailed);
    Social::registerFacebookLoginCallback(std::move(loginSuccess), std::move(loginFail));
    Social::registerFacebookGetFriends(GetFriendsSuccessCallback, GetFriendsFailCallback);
    Social::registerFacebookGetIconCallback(FacebookGetIconSuccessCallback);
}

void GetPlayerInfoSuccess(const json&) {
    if (!Social::isFacebookLogin()) {
        return;
    }
    UpdateMaskScore::putUpdateScore();
    if (rankShown()) {
        run(hooks().updateRankInfo);
    }
}

void GetPlayerInfoFailed(const json& reason) {
    logFailure("the player's information", reason);
}

void GetFriendsSuccessCallback(const json& friends) {
    if (!Social::isFacebookLogin()) {
        return;
    }
    // Kept before the id is looked up, so the friends are there for the screens even when they
    // cannot be put to the server.
    state().friendsInfo = friends;
    const auto sid = Social::getPlayerFacebookId();
    if (!sid) {
        xlog("SocialHelper: friends arrived before the player's id; not put");
        return;
    }
    Social::socialPutFriends(
        *sid, friends, [](const std::string&) { PutFriendsSuccessCallback(); },
        PutFriendsFailCallback, TIME_FOR_GETINFO, SCOIAL_TYPE);
}

void GetFriendsFailCallback(const json& reason) {
    logFailure("the friends", reason);
}

void FacebookGetIconSuccessCallback(const std::string& sid,
                                    const std::shared_ptr<platform::Texture2D>& texture) {
    // A missing texture has to stop here because SetSocialIconTexture throws on one.
    if (!Social::isFacebookLogin() || !texture) {
        return;
    }
    // Cached before the hooks run, so that a refresh reading GetSocialIconTexture finds the new
    // picture.
    SetSocialIconTexture(sid, texture);
    run(hooks().updateFriendsOnMap);
    run(hooks().highlightOnMap);
    if (rankShown()) {
        run(hooks().updateRankInfo);
    }
}

void PutFriendsSuccessCallback() {
    state().AllInfoComplete = true;
    // This call and the next test the log-in and the network themselves, so after a log-out during
    // the put neither request is sent.
    updatePlayerMaxLevel();
    getMailIfo();
    if (rankShown()) {
        run(hooks().requestRankInfo);
    }
}

void PutFriendsFailCallback(int reason) {
    logFailure("putting the friends", reason);
}

void updatePlayerMaxLevel() {
    const auto sid = requestingId();
    if (!sid) {
        return;
    }
    Social::socialGetPlayerMaxLevel(*sid, GetPlayerMaxLevelSuccessCallBack,
                                    GetPlayerMaxLevelFailedCallBack, TIME_FOR_GETINFO, SCOIAL_TYPE);
}

void GetPlayerMaxLevelSuccessCallBack(const json& friendsMaxLevelInfo) {
    if (!Social::isFacebookLogin()) {
        return;
    }
    // Each reply replaces the whole list that GetFriendsByLevel searches.
    state().friendsMaxLevelInfo = friendsMaxLevelInfo;
    run(hooks().updateFriendsOnMap);
}

void GetPlayerMaxLevelFailedCallBack(int reason) {
    logFailure("the friends' highest levels", reason);
}

void getMailIfo() {
    const auto sid = requestingId();
    if (!sid) {
        return;
    }
    Social::getMail(*sid, getMailSuccessCallback, getMailFailedCallback, TIME_FOR_GETINFO,
                    SCOIAL_TYPE);
}

void getMailSuccessCallback(const json& Info) {
    // Null leaves both the list and the stored mails as they are. An empty array goes on, and so
    // brings the stored mails into the list.
    if (Info.is_null()) {
        return;
    }
    // Merges with the stored mails, not with the list in memory: fetched ids 3 and 2 with stored
    // ids 2 and 1 give 3, 2, 1. The result is stored in turn, so fetching the same mail again does
    // not double a mail that has an id.
    state().mailInfoList = MailList::merge(Info, DataHelper::getMailInfoList());
    DataHelper::setMailInfoList(state().mailInfoList);
    DataHelper::flush();
    run(hooks().setMapMailCount);
}

void getMailFailedCallback(int reason) {
    logFailure("fetching the mail", reason);
}

json GetFriendsByLevel(int level) {
    json found = json::array();
    for (const json& entry : state().friendsMaxLevelInfo) {
        // The object test is needed because value() throws on other JSON kinds. An entry without
        // "maxlevel" reads as -1 and so matches no real level.
        if (entry.is_object() && entry.value("maxlevel", -1) == level) {
            found.push_back(entry);
        }
    }
    return found;
}

void SetSocialIconTexture(const std::string& sid,
                          const std::shared_ptr<platform::Texture2D>& texture) {
    if (!texture) {
        throw std::invalid_argument("SocialHelper.SetSocialIconTexture: no texture for " + sid);
    }
    state().IconTextureCache[sid] = texture;
}

std::shared_ptr<platform::Texture2D> GetSocialIconTexture(const std::string& sid) {
    auto it = state().IconTextureCache.find(sid);
    return it == state().IconTextureCache.end() ? nullptr : it->second;
}

void sendFacebookRequest(const std::string& friendsId, const std::string& message) {
    if (!isAndroid()) {
        return;
    }
    // Registered before the request goes out, so that its result finds the handlers in place.
    Social::registersendFacebookRequestCallback(sendFacebookRequestSuccessCallback,
                                                sendFacebookRequestFailedCallBack);
    SocialAndroid::sendFacebookRequest(friendsId, message);
}

void sendFacebookRequestSuccessCallback(const json&) {
    // Copied before the hook runs, so the report names the same dialog even if the hook changes
    // the field.
    const std::string dialog = state().sendDialogName;
    // Any name but MAIL_DIALOG, an empty one included, goes to the send-life row's hook.
    run(dialog == MAIL_DIALOG ? hooks().mailDialogRequestSucceeded
                              : hooks().sendLifeRowRequestSucceeded);
    UserReport::requestLife(dialog, true);
}

void sendFacebookRequestFailedCallBack() {
    // No hook runs on failure; the row is let go and the failure reported.
    state().sendlifeContainer.reset();
    UserReport::requestLife(state().sendDialogName, false);
}

void sendLife(const std::string& sendsid, double time) {
    const auto sid = requestingId();
    if (!sid) {
        return;
    }
    // Stays empty when there is no player record or it has no name; the mail is sent all the same.
    std::string name;
    if (auto player = SocialUserDefault::getFacebookInfo()) {
        auto it = player->find("name");
        if (it != player->end() && it->is_string()) {
            name = it->get<std::string>();
        }
    }
    // front() is valid even for an empty name, as splitstring returns at least one piece. "Blue
    // Fox" gives "Blue".
    const std::string firstWord = splitstring(name, ' ').front();
    // makeSendLifeMail shortens the name again, which changes nothing: the result here is at most
    // 9 + 3 = 12 bytes.
    const MailUtil::Mail mail = MailUtil::makeSendLifeMail(resetNameString(firstWord).value_or(""));
    Social::sendMail(
        *sid, sendsid, mail.title, mail.message, MailType::SEND_LIFE, time,
        [](const std::string&) { sendLifeSuccessCallBack(); },
        [](int) { sendLifeFailedCallBack(); }, TIME_FOR_GETINFO, SCOIAL_TYPE);
}

void sendLifeSuccessCallBack() {
    // The dialog name and the count are read when the reply arrives, not when the mail was sent.
    UserReport::sendLife(state().sendDialogName, true, DataHelper::getSendLifeCount());
}

void sendLifeFailedCallBack() {
    UserReport::sendLife(state().sendDialogName, false, DataHelper::getSendLifeCount());
}

void inviteFriends(const std::string& dialogName) {
    UserReport::facebookShare(dialogName);
    Social::inviteFriends();
}

void resetScoialNode() {
    run(hooks().resetStartNodes);
}

void forgetOnLogout(const std::string& sid) {
    UpdateMaskScore::resetUpdateState(sid);
    Fields& f = state();
    f.inviteInfoList = json::array();
    f.mailInfoList = json::array();
    f.friendsMaxLevelInfo = json::array();
    // Unset rather than an empty array, which would mean that a list without friends had been
    // received.
    f.friendsInfo.reset();
    // The hooks come last so that the screens redraw from the emptied fields.
    run(hooks().clearRankLists);
    run(hooks().updateFriendsOnMap);
}

std::string makeUpdateScoreSting(int level, const std::string& sid) {
    // Level 12 and sid "77" give "MaskScoreisUpdate__12_77". Flags saved under this form would no
    // longer be found if it changed.
    return "MaskScoreisUpdate__" + std::to_string(level) + "_" + sid;
}

std::vector<std::string> splitstring(const std::string& str, char split_char) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = str.find(split_char, start);
        if (at == std::string::npos) {
            // When the text ends in the split character, start equals its size here and substr
            // gives an empty piece instead of throwing. Thus "a," split at the comma gives "a" and
            // "", and an empty text gives one empty piece.
            pieces.push_back(str.substr(start));
            return pieces;
        }
        pieces.push_back(str.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<std::string> resetNameString(const std::optional<std::string>& name) {
    // Lengths are in bytes: 12 bytes pass whole, while 13 are cut to at most 9 plus the dots.
    if (!name || name->size() <= kMaxNameBytes) {
        return name;
    }
    return platform::utf8::truncate(*name, kMaxNameBytes - 3) + "...";
}

std::optional<int> mailListSize() {
    if (!Social::isFacebookLogin()) {
        // Nothing means logged out, which differs from 0 for an empty list.
        return std::nullopt;
    }
    return static_cast<int>(state().mailInfoList.size());
}

void resetForTesting() {
    // This empties the picture cache too, which forgetOnLogout leaves alone.
    state() = Fields{};
}

}  // namespace SocialHelper
