/*
 * Keeps the social log-in data in one store file and serves the player record and friends list
 * from decoded copies in memory. Their getters go through keptCopy, which reads and decodes a
 * stored text once; their setters clear the copy, so the next getter decodes the new text. The
 * typed setters write through store(), which flushes each time, while setKeyValue leaves the flush
 * to its caller.
 */
#include "online/social/SocialUserDefault.h"

#include "engine/store/WritableStore.h"
#include "online/social/SocialPicture.h"
#include "online/social/SocialRecords.h"

namespace SocialUserDefault {

namespace {

// A decoded copy of a stored text: unset until read, then the value or nothing.
using KeptCopy = std::optional<std::optional<nlohmann::json>>;

struct State {
    WritableStore file{kFileName};
    KeptCopy userinfo;
    KeptCopy friendsinfo;
};

State& state() {
    static State s;
    return s;
}

void store(const std::string& key, nlohmann::json value) {
    accesser().setKeyValue(key, std::move(value));
    accesser().flush();
}

std::optional<std::string> storedText(const char* key) {
    nlohmann::json v = getKeyValue(key);
    if (!v.is_string()) {
        return std::nullopt;
    }
    return v.get<std::string>();
}

// The kept copy of the text under `key`, decoded by `decode` on first use.
const std::optional<nlohmann::json>& keptCopy(
    KeptCopy& copy, const char* key, std::optional<nlohmann::json> (*decode)(const std::string&)) {
    if (!copy) {
        auto text = storedText(key);
        // The conditional has the inner optional's type, so even nullopt sets the outer one and
        // counts as read. A plain nullopt would clear the outer one, and a missing or bad text
        // would be read again on each call.
        copy = text ? decode(*text) : std::nullopt;
    }
    return *copy;
}

}  // namespace

FileAccesser& accesser() {
    return state().file.accesser();
}

nlohmann::json getKeyValue(const std::string& key, const nlohmann::json& fallback) {
    return accesser().getKeyValue(key, fallback);
}

void setKeyValue(const std::string& key, nlohmann::json value) {
    accesser().setKeyValue(key, std::move(value));
}

bool flush() {
    return accesser().flush();
}

bool isFacebookLogin() {
    // Only a stored JSON true counts as logged in; a 1 or the text "true" does not.
    return getKeyValue(KEY_LOGIN, false) == true;
}

void setFacebookLogin(bool islogin) {
    store(KEY_LOGIN, islogin);
}

std::optional<nlohmann::json> getFacebookInfo() {
    return keptCopy(state().userinfo, KEY_PLAYER, SocialRecords::decodePlayerRecord);
}

void setFacebookInfo(const std::optional<std::string>& info) {
    state().userinfo.reset();
    // Without info a JSON null goes to the store. storedText takes anything but a string as
    // absent, so getFacebookInfo then gives nothing.
    store(KEY_PLAYER, info ? nlohmann::json(*info) : nlohmann::json());
}

std::optional<std::string> getFacebookId() {
    auto info = getFacebookInfo();
    return info ? SocialRecords::sidOf(*info) : std::nullopt;
}

std::optional<nlohmann::json> getFacebookFriendsInfo() {
    return keptCopy(state().friendsinfo, KEY_FRIENDS, SocialRecords::decodeFriendsList);
}

void setFacebookFriendsInfo(const std::string& friendsinfo) {
    state().friendsinfo.reset();
    store(KEY_FRIENDS, friendsinfo);
}

std::optional<nlohmann::json> getFacebookFriendInfoById(const std::string& sid) {
    auto friends = getFacebookFriendsInfo();
    if (!friends) {
        return std::nullopt;
    }
    for (const nlohmann::json& f : *friends) {
        // An entry without a valid sid gives an empty optional, which equals no string, so it is
        // passed over.
        if (SocialRecords::sidOf(f) == sid) {
            return f;
        }
    }
    return std::nullopt;
}

void saveUserIcon(const std::string& userid, const std::string& picturedata) {
    // The id is appended directly: "42" is stored under "playerfacebookicon42". Pictures have no
    // decoded copy to clear.
    store(KEY_ICON_PREFIX + userid, picturedata);
}

std::optional<std::string> getUserIcon(const std::string& userid) {
    nlohmann::json v = getKeyValue(KEY_ICON_PREFIX + userid);
    if (!v.is_string()) {
        return std::nullopt;
    }
    return v.get<std::string>();
}

std::shared_ptr<platform::Texture2D> getFacebookIcon() {
    auto sid = getFacebookId();
    if (!sid) {
        return nullptr;
    }
    auto picture = getUserIcon(*sid);
    return picture ? SocialPicture::createTexture(*picture, *sid) : nullptr;
}

void resetForTesting(const std::string& writableDir) {
    State& s = state();
    s.file.reset(writableDir);
    // The copies must go with the file, or the getters would go on answering from the previous
    // store.
    s.userinfo.reset();
    s.friendsinfo.reset();
}

}  // namespace SocialUserDefault
