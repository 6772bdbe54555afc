/*
 * Receives the social network's results, stores what must last, runs the registered handler and,
 * on Android, asks for the next piece: log-in, then the player's record, then the friends and the
 * player's picture, then the friends' pictures. The stored log-in flag links these steps, since
 * the player's record and the friends list are accepted only while it is set. Pictures go through
 * an event to createIcon, which keeps the stored text and the texture pool in step.
 */
#include "online/social/SocialCallback.h"

#include <map>

#include "engine/core/Common.h"
#include "engine/core/CommonBridge.h"
#include "engine/core/EventCenter.h"
#include "online/social/SocialAndroid.h"
#include "online/social/SocialPicture.h"
#include "online/social/SocialRecords.h"
#include "online/social/SocialUserDefault.h"

namespace {

// Calls a copy of the slot's handler: a handler may register another in its
// own slot while it runs.
template <class F, class... A>
void callSlot(const F& slot, const A&... args) {
    F handler = slot;
    // A result whose slot is empty is dropped without a message.
    if (handler) {
        handler(args...);
    }
}

}  // namespace

namespace SocialCallback {

namespace {

constexpr const char* kIconHandlerId = "SocialCallback.createfacebookicon";

// One entry a person, keyed by sid. A new picture replaces only the pool's reference; whoever
// still holds the old shared pointer keeps that texture alive.
std::map<std::string, std::shared_ptr<platform::Texture2D>>& texturePool() {
    static std::map<std::string, std::shared_ptr<platform::Texture2D>> pool;
    return pool;
}

// Makes (or reuses) the texture of one picture record and hands it on.
void createIcon(const std::string& iconinfo) {
    auto picture = SocialRecords::decodePictureRecord(iconinfo);
    if (!picture) {
        return;
    }
    auto& pool = texturePool();
    auto pooled = pool.find(picture->sid);
    std::shared_ptr<platform::Texture2D> texture;
    // The pool keeps no picture text, so the stored text tells whether the texture is current. If
    // "AAA" is stored and arrives again, the texture is reused; "BBB" makes a new one. After a
    // restart the text may match while the pool is empty, so both tests are needed.
    if (pooled != pool.end() && SocialUserDefault::getUserIcon(picture->sid) == picture->base64) {
        texture = pooled->second;
    } else {
        // A picture that is not usable leaves the stored one and its texture.
        texture = SocialPicture::createTexture(picture->base64, picture->sid);
        if (!texture) {
            return;
        }
        // Saved only once the texture exists, because the comparison above takes the stored text
        // to be the source of the pooled texture.
        SocialUserDefault::saveUserIcon(picture->sid, picture->base64);
        pool[picture->sid] = texture;
    }
    // Reached for a reused texture too, so the handler hears of each usable picture, changed or
    // not.
    callSlot(SocialAndroid::slots().FacebookGetIconCallback, picture->sid, texture);
}

void ensureIconHandler() {
    EventCenter::registerHandler(EVENT_CREATE_ICON, kIconHandlerId,
                                 [](const EventCenter::Responder&, const EventArgs& args) {
                                     if (!args.empty()) {
                                         if (auto* text = std::get_if<std::string>(&args[0])) {
                                             createIcon(*text);
                                         }
                                     }
                                 });
}

}  // namespace

std::shared_ptr<platform::Texture2D> pooledTexture(const std::string& sid) {
    // Uses find, not operator[], which would insert a null entry; createIcon could then take that
    // null for a reusable texture when the stored text matches.
    auto it = texturePool().find(sid);
    return it == texturePool().end() ? nullptr : it->second;
}

void resetForTesting() {
    texturePool().clear();
}

}  // namespace SocialCallback

void FacebookLoginSuccess() {
    // Set before anything else: the handler may read the flag, and the player's record and friends
    // list are dropped while it is clear.
    SocialUserDefault::setFacebookLogin(true);
    callSlot(SocialAndroid::slots().LoginSuccessCallback);
    if (isAndroid()) {
        SocialAndroid::requestPlayerInfo();
    }
}

void FacebookLoginError(const nlohmann::json& reason) {
    xlog("Social: the log-in failed: " + reason.dump());
    Social::Failed handler = SocialAndroid::slots().LoginFailCallback;
    // The lambda holds copies of the handler and the reason, because the caller's `reason` may be
    // gone when it runs. A handler registered during the delay does not get this failure.
    Common::delayExecute(
        [handler, reason] {
            if (handler) {
                handler(reason);
            }
        },
        SocialCallback::kLoginErrorDelay);
}

void GetPlayerInfoComplete(const std::string& info) {
    if (!SocialUserDefault::isFacebookLogin()) {
        xlog("Social: player information after a log-out is ignored");
        return;
    }
    auto record = SocialRecords::decodePlayerRecord(info);
    // A record that fails the check ends here: nothing is stored and neither the success nor the
    // failure slot is called.
    if (!record) {
        return;
    }
    SocialUserDefault::setFacebookInfo(record->dump());
    callSlot(SocialAndroid::slots().GetPlayerInfoSuccess, *record);
    if (isAndroid()) {
        SocialAndroid::requestFriendsInfo();
        // Needs "sid" to be a string in the checked record; get throws on another type.
        SocialAndroid::requestFacebookIcon((*record)["sid"].get<std::string>());
    }
}

void GetPlayerInfoError(const nlohmann::json& reason) {
    callSlot(SocialAndroid::slots().GetPlayerInfoFail, reason);
}

void GetFacebookAppFriendsInfoComplete(const std::string& friendsinfo) {
    if (!SocialUserDefault::isFacebookLogin()) {
        xlog("Social: friends after a log-out are ignored");
        return;
    }
    auto friends = SocialRecords::decodeFriendsList(friendsinfo);
    if (!friends) {
        return;
    }
    // Stored before the handler runs, so a handler that reads the store finds the new list.
    SocialUserDefault::setFacebookFriendsInfo(friends->dump());
    callSlot(SocialAndroid::slots().FacebookGetFriendsSuccessCallback, *friends);
    if (isAndroid()) {
        for (const nlohmann::json& f : *friends) {
            SocialAndroid::requestFacebookIcon(f["sid"].get<std::string>());
        }
    }
}

void GetFacebookAppFriendsInfoError(const nlohmann::json& reason) {
    callSlot(SocialAndroid::slots().FacebookGetFriendsFailCallback, reason);
}

void GetFacebookIconComplete(const std::string& iconinfo) {
    // Comes before the post, so the handler is in place when the event fires.
    SocialCallback::ensureIconHandler();
    // Without clearing: every picture posted is handled once, in arrival order.
    EventCenter::postEventWithoutClear(SocialCallback::EVENT_CREATE_ICON,
                                       SocialCallback::kIconDelay, {iconinfo});
}

void ShareFacebookMessageSuccess() {
    xlog("Social: the invitation was shared");
    callSlot(SocialAndroid::slots().FacebookInviteSuccessCb);
}

void ShareFacebookMessageFail(const nlohmann::json& reason) {
    xlog("Social: the invitation was not shared: " + reason.dump());
    callSlot(SocialAndroid::slots().FacebookInviteFailCb, reason);
}

// Request results touch no stored state and are not tested against the log-in flag, so they reach
// the handler even after a log-out.
void SendRequestSuccess(const nlohmann::json& type) {
    callSlot(SocialAndroid::slots().sendFacebookRequestSuccessCb, type);
}

void SendRequestError() {
    callSlot(SocialAndroid::slots().sendFacebookRequestFailCb);
}
