/*
 * Plays the social network's part from the test settings. Each operation is wrapped as a
 * simulation that runs at once or when a delayed event fires, and only then reads its outcome from
 * SocialTestConfig. The log-in feeds the shared result functions, while invitations and mail
 * answer the handlers passed in with the call.
 */
#include "online/social/SocialOnPC.h"

#include <functional>

#include "engine/core/EventCenter.h"
#include "online/social/SocialCallback.h"
#include "online/social/SocialConst.h"
#include "online/social/SocialTestConfig.h"

namespace SocialOnPC {

namespace {

constexpr const char* kHandlerId = "SocialOnPC.simulation";

double delayOf(const char* key) {
    // A missing or non-numeric setting counts as -1, which means no delay: the text "2" runs at
    // once, the number 2 waits.
    const nlohmann::json delay = SocialTestConfig::Get(key, -1);
    return delay.is_number() ? delay.get<double>() : -1;
}

// Registers `simulation` for `event` and runs it at once or after the delay
// under `delayKey`.
void simulate(const char* event, const char* delayKey, std::function<void()> simulation) {
    // The earlier closure holds the earlier call's handlers, so removing it means only the latest
    // call is answered.
    EventCenter::unregister(event, kHandlerId);
    EventCenter::registerHandler(
        event, kHandlerId,
        [simulation](const EventCenter::Responder&, const EventArgs&) { simulation(); });
    const double delay = delayOf(delayKey);
    // With -1 the handlers run before this function returns; with 0 the event is still posted.
    // Callers must have their handlers ready beforehand.
    if (delay < 0) {
        simulation();
        EventCenter::unregister(event, kHandlerId);
        return;
    }
    EventCenter::postEvent(event, delay);
}

void loginSimulation() {
    // Only the JSON value true counts as success; 1 or "true" leads to the failure branch.
    if (SocialTestConfig::Get("LoginSuccess", false) != true) {
        FacebookLoginError(
            SocialTestConfig::Get("LoginFailReason", SocialConst::ERROR_NETWORKTIMEOUT));
        return;
    }
    // Must come first, as it sets the flag without which the next two calls drop their data.
    FacebookLoginSuccess();
    GetPlayerInfoComplete(SocialTestConfig::Get("FacebookPlayerInfo").dump());
    GetFacebookAppFriendsInfoComplete(SocialTestConfig::Get("FriendsInfo").dump());
    const nlohmann::json icons = SocialTestConfig::Get("UserIconData");
    if (icons.is_array()) {
        for (const nlohmann::json& icon : icons) {
            GetFacebookIconComplete(icon.dump());
        }
    }
}

// The data under `dataKey` when `successKey` is true, else the failure.
void answer(const char* successKey, const char* dataKey, const Social::ReplyHandler& successcb,
            const Social::Done& failcb) {
    if (SocialTestConfig::Get(successKey, false) == true) {
        if (successcb) {
            // A copy of its own, as if it came over the wire.
            successcb(nlohmann::json::parse(SocialTestConfig::Get(dataKey).dump()));
        }
    } else if (failcb) {
        failcb();
    }
}

}  // namespace

bool isNetworkConnect() {
    return SocialTestConfig::Get("NetworkConnect", false) == true;
}

std::optional<std::string> getPlayerFacebookId() {
    const nlohmann::json id = SocialTestConfig::Get("FacebookId");
    if (!id.is_string()) {
        return std::nullopt;
    }
    return id.get<std::string>();
}

void facebookLogin() {
    simulate(SocialConst::TEST_EVENT_EXECUTELOGIN, "LoginTimeDelay", loginSimulation);
}

// Only the handler is removed; the stored flag and the player's record are not touched here.
void facebookLogout() {
    EventCenter::unregister(SocialConst::TEST_EVENT_EXECUTELOGIN, kHandlerId);
}

void socialGetInviteInfo(Social::ReplyHandler successcb, Social::Done failcb) {
    // The handlers are captured by value because the simulation may run after this call has
    // returned.
    simulate(SocialConst::TEST_EVENT_EXECUTEGETINVITE, "InviteDelay", [successcb, failcb] {
        answer("GetInviteInfoSuccess", "InviteInfoData", successcb, failcb);
    });
}

void getMail(Social::ReplyHandler successcb, Social::Done failcb) {
    simulate(SocialConst::TEST_EVENT_EXECUTEGETMAIL, "MailDelay", [successcb, failcb] {
        answer("GetMailInfoSuccess", "MailInfoData", successcb, failcb);
    });
}

}  // namespace SocialOnPC
