#pragma once
// The records the social network's side delivers as JSON texts, checked
// before anything keeps or passes them on: the player ({"sid", "name"}), the
// friends ([{"sid", "name"}...]) and a picture ({"sid", "facebookicon"}).
// Texts are decoded with the data decoder's size and nesting caps; a record
// of the wrong form is refused with a log line.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace SocialRecords {

// An object with a valid "sid"; a "name" that is not a text is dropped.
std::optional<nlohmann::json> playerRecord(const nlohmann::json& value);
std::optional<nlohmann::json> decodePlayerRecord(const std::string& text);

// An array; friends without a valid "sid" and a text "name" are dropped.
std::optional<nlohmann::json> friendsList(const nlohmann::json& value);
std::optional<nlohmann::json> decodeFriendsList(const std::string& text);

struct Picture {
    std::string sid;
    std::string base64;  // the picture file as Base64 text
};
// An object with a valid "sid" and a text "facebookicon".
std::optional<Picture> decodePictureRecord(const std::string& text);

// The record's "sid", or nothing.
std::optional<std::string> sidOf(const nlohmann::json& record);

}  // namespace SocialRecords
