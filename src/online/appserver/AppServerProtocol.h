#pragma once
// The app server's wire form, without the network: the six request objects,
// how they are written, and the checks a decoded reply passes before the game
// uses it. The server keeps, per social id, the player's friends, the best
// score of each level, the rankings of a level among friends, and mail.
//
// Every request is one JSON object sent as the form field "request". A list
// that happens to be empty is written as "{}" (the server relies on this).
// Social ids are opaque keys: texts compared as they are, never used as file
// names.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace AppServerProtocol {

inline constexpr const char* PUT_FRIENDS = "putfriends";
inline constexpr const char* PUT_LEVEL_SCORE = "putlevelscore";
inline constexpr const char* GET_RANK = "getrank";
inline constexpr const char* GET_FRIENDS_MAX_LEVEL = "getfriendsmaxlevel";
inline constexpr const char* SEND_MAIL = "sendmail";
inline constexpr const char* GET_MAIL = "getmail";

// Longest social id taken from outside.
inline constexpr std::size_t kMaxIdBytes = 256;
// Longest reply body decoded; a longer one is a failure. Replies (and the
// mails inside them) are decoded with the data decoder's nesting cap.
inline constexpr std::size_t kMaxReplyBytes = 1024 * 1024;

// A non-empty text of at most kMaxIdBytes.
bool isValidId(const nlohmann::json& value);
// A number without a fraction, as a whole number.
std::optional<long long> wholeNumber(const nlohmann::json& value);

// The request's JSON text, every empty list in it written as "{}".
std::string writeRequest(const nlohmann::json& request);

nlohmann::json putFriends(const std::string& sid, const nlohmann::json& friends);
// Each entry rebuilt from its "level" and "score" alone, in the order given.
nlohmann::json putLevelScore(const std::string& sid, const nlohmann::json& levelinfos);
nlohmann::json getRank(const std::string& sid, int level);
nlohmann::json getFriendsMaxLevel(const std::string& sid);
nlohmann::json sendMail(const std::string& fromSid, const std::string& toSid,
                        const std::string& title, const std::string& message, int type,
                        double sendtime);
nlohmann::json getMail(const std::string& sid);

// Reply checks. Each gives the reply as the game uses it, or nothing (logged)
// when its outer form is wrong. Entries of the wrong form are dropped with a
// log line; numbers are kept as whole numbers.
//
// "getrank": {"level": n, "rank": [{"sid", "name", "score"}...]}.
std::optional<nlohmann::json> checkRankReply(const nlohmann::json& reply);
// "getfriendsmaxlevel": [{"sid", "maxlevel", "score"}...].
std::optional<nlohmann::json> checkMaxLevelReply(const nlohmann::json& reply);
// "getmail": an array of texts, each the JSON text of one mail.
std::optional<nlohmann::json> checkMailReply(const nlohmann::json& reply);

}  // namespace AppServerProtocol
