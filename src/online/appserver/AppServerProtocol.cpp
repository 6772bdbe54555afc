/*
 * Builds the app server's request objects and checks its decoded replies, without any state. The
 * builders return plain JSON, which writeRequest turns into text once the empty lists are
 * replaced. The reply checks test the outer form first and then pass the entries through
 * keepValid, so a bad entry costs only itself and not the whole reply. Rank and level entries are
 * rebuilt from their known fields, so extra fields do not reach the game.
 */
#include "online/appserver/AppServerProtocol.h"

#include <cmath>
#include <limits>

#include "engine/core/Common.h"

namespace AppServerProtocol {

namespace {

using json = nlohmann::json;

// Walks arrays and objects recursively and returns a new value, leaving the input as it was. For
// example {"a": [], "b": [[], 3]} becomes {"a": {}, "b": [{}, 3]}.
json emptyListsAsObjects(const json& value) {
    if (value.is_array()) {
        if (value.empty()) {
            return json::object();
        }
        json out = json::array();
        for (const json& v : value) {
            out.push_back(emptyListsAsObjects(v));
        }
        return out;
    }
    if (value.is_object()) {
        json out = json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            out[it.key()] = emptyListsAsObjects(it.value());
        }
        return out;
    }
    return value;
}

// Keeps the entries that `check` accepts (in their checked form), logging
// how many were dropped.
template <class Check>
json keepValid(const json& entries, const char* what, Check check) {
    // Starts as an array, not as null, so the result is still a list when every entry is dropped.
    json kept = json::array();
    std::size_t dropped = 0;
    for (const json& entry : entries) {
        if (auto ok = check(entry)) {
            kept.push_back(std::move(*ok));
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        xlog(std::string("AppServer: dropped ") + std::to_string(dropped) + " " + what +
             " of the wrong form");
    }
    return kept;
}

// The pointer leads into `object` and holds only while that object lives unchanged. Null means
// that the key is absent; a key whose value is JSON null still gives a pointer.
const json* member(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A missing key and a value that is not a whole number both give nothing, so callers need a single
// test.
std::optional<long long> wholeMember(const json& object, const char* key) {
    const json* v = member(object, key);
    return v ? wholeNumber(*v) : std::nullopt;
}

bool idMember(const json& object, const char* key) {
    const json* v = member(object, key);
    return v && isValidId(*v);
}

std::optional<json> rankEntry(const json& entry) {
    if (!entry.is_object() || !idMember(entry, "sid")) {
        return std::nullopt;
    }
    const json* name = member(entry, "name");
    const auto score = wholeMember(entry, "score");
    if (!name || !name->is_string() || !score) {
        return std::nullopt;
    }
    // entry["sid"] may be read only because idMember found the key: on a const object operator[]
    // does not add a missing one. The score is written in its whole form, so 12.0 becomes 12.
    return json{{"sid", entry["sid"]}, {"name", *name}, {"score", *score}};
}

std::optional<json> maxLevelEntry(const json& entry) {
    if (!entry.is_object() || !idMember(entry, "sid")) {
        return std::nullopt;
    }
    const auto level = wholeMember(entry, "maxlevel");
    const auto score = wholeMember(entry, "score");
    // A level must be at least 1, so an entry with maxlevel 0 is dropped; a score may be zero or
    // negative.
    if (!level || *level < 1 || !score) {
        return std::nullopt;
    }
    return json{{"sid", entry["sid"]}, {"maxlevel", *level}, {"score", *score}};
}

}  // namespace

bool isValidId(const json& value) {
    if (!value.is_string()) {
        return false;
    }
    const auto& text = value.get_ref<const std::string&>();
    // size() counts bytes, not characters: 256 one-byte letters pass, but 129 two-byte letters
    // make 258 bytes and fail.
    return !text.empty() && text.size() <= kMaxIdBytes;
}

std::optional<long long> wholeNumber(const json& value) {
    if (value.is_number_integer()) {
        // An unsigned value above 9223372036854775807 does not fit a long long, so it is refused
        // before the conversion below.
        if (value.is_number_unsigned() &&
            value.get<unsigned long long>() >
                static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
            return std::nullopt;
        }
        return value.get<long long>();
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Inside the range where doubles still hold every whole number.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) <= 9007199254740992.0) {
            return static_cast<long long>(d);
        }
    }
    return std::nullopt;
}

std::string writeRequest(const json& request) {
    return emptyListsAsObjects(request).dump();
}

json putFriends(const std::string& sid, const json& friends) {
    return {{"sid", sid}, {"friends", friends}};
}

json putLevelScore(const std::string& sid, const json& levelinfos) {
    json list = json::array();
    // Anything but an array gives an empty list, which writeRequest later writes as "{}". Items
    // that are not objects are skipped, and a field that an item lacks is sent as null.
    if (levelinfos.is_array()) {
        for (const json& info : levelinfos) {
            if (info.is_object()) {
                list.push_back({{"level", info.value("level", json())},
                                {"score", info.value("score", json())}});
            }
        }
    }
    return {{"sid", sid}, {"levelinfos", std::move(list)}};
}

json getRank(const std::string& sid, int level) {
    return {{"sid", sid}, {"level", level}};
}

json getFriendsMaxLevel(const std::string& sid) {
    return {{"sid", sid}};
}

json sendMail(const std::string& fromSid, const std::string& toSid, const std::string& title,
              const std::string& message, int type, double sendtime) {
    return {{"from", fromSid},    {"to", toSid},  {"title", title},
            {"message", message}, {"type", type}, {"sendtime", sendtime}};
}

json getMail(const std::string& sid) {
    return {{"sid", sid}};
}

std::optional<json> checkRankReply(const json& reply) {
    if (!reply.is_object()) {
        xlog("AppServer: a getrank reply that is not an object");
        return std::nullopt;
    }
    const auto level = wholeMember(reply, "level");
    const json* rank = member(reply, "rank");
    // An empty rank list passes, but a missing one, or one that is not an array, refuses the whole
    // reply.
    if (!level || !rank || !rank->is_array()) {
        xlog("AppServer: a getrank reply without a level and a rank list");
        return std::nullopt;
    }
    return json{{"level", *level}, {"rank", keepValid(*rank, "rank entries", rankEntry)}};
}

std::optional<json> checkMaxLevelReply(const json& reply) {
    if (!reply.is_array()) {
        xlog("AppServer: a getfriendsmaxlevel reply that is not a list");
        return std::nullopt;
    }
    return keepValid(reply, "friends' levels", maxLevelEntry);
}

std::optional<json> checkMailReply(const json& reply) {
    if (!reply.is_array()) {
        xlog("AppServer: a getmail reply that is not a list");
        return std::nullopt;
    }
    return keepValid(reply, "mails", [](const json& entry) -> std::optional<json> {
        // Only the type is tested. The text is not decoded here, so a mail whose text is broken
        // JSON still gets through to the caller.
        if (!entry.is_string()) {
            return std::nullopt;
        }
        return entry;
    });
}

}  // namespace AppServerProtocol
