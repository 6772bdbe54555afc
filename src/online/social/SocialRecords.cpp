/*
 * Turns JSON from the social side into checked records, each function giving nothing when the form
 * is wrong. The decode functions first run their text through the data decoder; the player and
 * friends ones then hand the result to the check of the same kind. Those two and the picture
 * decoder rest on hasValidSid, so no record leaves them without a valid sid.
 */
#include "online/social/SocialRecords.h"

#include "engine/core/Common.h"
#include "engine/core/DataDecoder.h"
#include "online/appserver/AppServerProtocol.h"

namespace SocialRecords {

namespace {

using json = nlohmann::json;

bool hasValidSid(const json& value) {
    if (!value.is_object()) {
        return false;
    }
    auto it = value.find("sid");
    return it != value.end() && AppServerProtocol::isValidId(*it);
}

bool hasTextName(const json& value) {
    // A missing name and a name of another kind both give false; an empty text passes.
    auto it = value.find("name");
    return it != value.end() && it->is_string();
}

}  // namespace

std::optional<json> playerRecord(const json& value) {
    if (!hasValidSid(value)) {
        xlog("Social: a player record without a valid sid");
        return std::nullopt;
    }
    json record = value;
    // The player may lack a name: a record with a valid sid and the name 5 comes back without the
    // name instead of being refused.
    if (record.contains("name") && !hasTextName(record)) {
        record.erase("name");
    }
    return record;
}

std::optional<json> decodePlayerRecord(const std::string& text) {
    auto decoded = DataDecoder::decodeJson(text, "the player record");
    return decoded ? playerRecord(*decoded) : std::nullopt;
}

std::optional<json> friendsList(const json& value) {
    if (!value.is_array()) {
        xlog("Social: a friends list that is not a list");
        return std::nullopt;
    }
    json kept = json::array();
    std::size_t dropped = 0;
    for (const json& f : value) {
        // A friend, unlike the player, must have a name. Repeated sids are kept, and an empty
        // array gives an empty list, not nothing.
        if (hasValidSid(f) && hasTextName(f)) {
            kept.push_back(f);
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        xlog("Social: dropped " + std::to_string(dropped) + " friends of the wrong form");
    }
    return kept;
}

std::optional<json> decodeFriendsList(const std::string& text) {
    auto decoded = DataDecoder::decodeJson(text, "the friends list");
    return decoded ? friendsList(*decoded) : std::nullopt;
}

std::optional<Picture> decodePictureRecord(const std::string& text) {
    auto decoded = DataDecoder::decodeJson(text, "a picture record");
    // A text that did not decode ends here too; the test of decoded must stay first because the
    // second one dereferences it.
    if (!decoded || !hasValidSid(*decoded)) {
        xlog("Social: a picture record without a valid sid");
        return std::nullopt;
    }
    auto icon = decoded->find("facebookicon");
    if (icon == decoded->end() || !icon->is_string()) {
        xlog("Social: a picture record without a picture text");
        return std::nullopt;
    }
    return Picture{(*decoded)["sid"].get<std::string>(), icon->get<std::string>()};
}

std::optional<std::string> sidOf(const json& record) {
    // Must precede the lookup below, as operator[] on a const object is undefined for a missing
    // key.
    if (!hasValidSid(record)) {
        return std::nullopt;
    }
    return record["sid"].get<std::string>();
}

}  // namespace SocialRecords
