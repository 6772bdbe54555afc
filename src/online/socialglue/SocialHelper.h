#pragma once
// The social glue: turns the social side's results into game state and
// screen refreshes.
//
// The log-in chain: after a log-in the social side delivers the player's
// information (the unsent scores go to the app server), the friends (put to
// the app server; on its 200 the friends' highest levels and the mail are
// asked for) and the pictures (kept in the picture cache every friend picture
// reads). Each handler does nothing while the stored log-in flag is clear.
// Server failures (-1) and social failures are only logged; the next chain
// (the next map entry) asks again.
//
// Entry points for the screens: registerLoginHandlers (the start screen and
// the ranking strip, before a log-in), state() (the friends, their highest
// levels, the mail list), GetFriendsByLevel and GetSocialIconTexture (the map's
// and the strip's pictures), sendFacebookRequest and sendLife (the mail and
// send-life dialogs), inviteFriends (the strip), resetScoialNode (every map
// entry, level load and later start-screen entry) and forgetOnLogout.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/social/SocialTypes.h"
#include "online/socialglue/SocialScreenHooks.h"
#include "platform/Texture.h"

namespace SocialHelper {

inline constexpr const char* MAIL_DIALOG = "MailDialog";
inline constexpr const char* SEND_LIFE_DIALOG = "SendLifeDialog";
// The message of the Facebook request that gives a life.
inline constexpr const char* GIVE_LIFE_MESSAGE = "give you a life!";
// Longest name shown whole, in bytes; a longer one keeps 9 and gains "...".
inline constexpr std::size_t kMaxNameBytes = 12;

struct Fields {
    // Social id -> picture (friends, the player, the ranking's virtual
    // players). Entries are replaced, never removed.
    std::map<std::string, std::shared_ptr<platform::Texture2D>> IconTextureCache;
    // The friends received in this run ([{"sid", "name"}...]).
    std::optional<nlohmann::json> friendsInfo;
    // The last "getfriendsmaxlevel" reply ([{"sid", "maxlevel", "score"}...]).
    nlohmann::json friendsMaxLevelInfo = nlohmann::json::array();
    // The mails: fetched ones first, then those kept from earlier runs.
    nlohmann::json mailInfoList = nlohmann::json::array();
    // The friends were put to the server (nothing reads it).
    bool AllInfoComplete = false;
    nlohmann::json inviteInfoList = nlohmann::json::array();
    // MAIL_DIALOG or SEND_LIFE_DIALOG: whose life request is under way.
    std::string sendDialogName;
    // The send-life row whose request is under way (the send-life dialog's).
    std::shared_ptr<void> sendlifeContainer;
};
Fields& state();

void setScreenHooks(SocialScreenHooks hooks);
const SocialScreenHooks& screenHooks();

// Registers with the facade, in this order: the player-information pair of
// this module, the given log-in pair, the friends pair and the picture
// handler of this module.
void registerLoginHandlers(Social::Done loginSuccess, Social::Failed loginFail);

// The log-in chain.
void GetPlayerInfoSuccess(const nlohmann::json& player);
void GetPlayerInfoFailed(const nlohmann::json& reason);
void GetFriendsSuccessCallback(const nlohmann::json& friends);
void GetFriendsFailCallback(const nlohmann::json& reason);
void FacebookGetIconSuccessCallback(const std::string& sid,
                                    const std::shared_ptr<platform::Texture2D>& texture);
void PutFriendsSuccessCallback();
void PutFriendsFailCallback(int reason);

// The friends' highest levels and the mail: only when logged in, online and
// the player's id is known.
void updatePlayerMaxLevel();
void GetPlayerMaxLevelSuccessCallBack(const nlohmann::json& friendsMaxLevelInfo);
void GetPlayerMaxLevelFailedCallBack(int reason);
void getMailIfo();
// The fetched mails (texts) then the stored ones, each "id" once (the
// server's copy first; mails without an id are all kept); stored and shown.
void getMailSuccessCallback(const nlohmann::json& Info);
void getMailFailedCallback(int reason);

// The entries of the friends' highest levels at `level`, in reply order.
nlohmann::json GetFriendsByLevel(int level);

// A missing texture is a programming error (throws std::invalid_argument).
void SetSocialIconTexture(const std::string& sid,
                          const std::shared_ptr<platform::Texture2D>& texture);
std::shared_ptr<platform::Texture2D> GetSocialIconTexture(const std::string& sid);

// Sending a life: the Facebook request (Android only; elsewhere nothing
// happens and no result comes), then the life mail through the app server.
void sendFacebookRequest(const std::string& friendsId, const std::string& message);
void sendFacebookRequestSuccessCallback(const nlohmann::json& type);
void sendFacebookRequestFailedCallBack();
void sendLife(const std::string& sendsid, double time);
void sendLifeSuccessCallBack();
void sendLifeFailedCallBack();

// The ranking strip's invite button, shown under `dialogName`.
void inviteFriends(const std::string& dialogName);
// The start layer's busy indicator hidden and its failure dialog closed.
void resetScoialNode();
// After a log-out of `sid`: its scores go out again at its next log-in; the
// friends, their levels, the mail and ranking lists are emptied (the picture
// cache and the stored mails stay); the map's friends are shown again.
void forgetOnLogout(const std::string& sid);

// The saved-data key of a level's upload flag for a player:
// "MaskScoreisUpdate__" + level + "_" + sid.
std::string makeUpdateScoreSting(int level, const std::string& sid);
// The pieces of `str` between occurrences of `split_char`; empty pieces
// stay, and the part after the last one is always the last piece.
std::vector<std::string> splitstring(const std::string& str, char split_char);
// A name longer than 12 bytes keeps its first 9 bytes (cut before a partial
// UTF-8 character) followed by "..."; absent stays absent.
std::optional<std::string> resetNameString(const std::optional<std::string>& name);

// The map's mail count source: the mail list's length while logged in.
std::optional<int> mailListSize();

// Tests: empties every field (the screen hooks stay).
void resetForTesting();

}  // namespace SocialHelper
