#pragma once
// The social facade every screen reaches the social network through. This
// build carries the desktop variant only: the social side is simulated from
// the test file "socialtest.json" (keys "NetworkConnect", "LoginSuccess",
// "FacebookPlayerInfo", "LoginFailReason", "LoginTimeDelay"). The log-in flag
// and the player's record are kept in memory.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Social {

inline constexpr int ERROR_NETWORKTIMEOUT = 1;
inline constexpr int ERROR_NETWORKLOSE = 2;

using Done = std::function<void()>;
using Failed = std::function<void(int reason)>;

bool isNetworkConnect();
bool isFacebookLogin();
// The player's social id, empty while there is none.
std::string getPlayerFacebookId();

// One handler per slot; a later registration replaces the earlier one.
void registerFacebookLoginCallback(Done success, Failed fail);

// Unless `ensureSession`: refused (logged) while logged in. The simulated
// log-in runs at once, or after "LoginTimeDelay" seconds when that is 0 or more.
void facebookLogin(int timeout, bool ensureSession = false);
// Re-opens the stored log-in silently; refused (logged) while not logged in.
void ensureOpenFacebookSession(int timeout);
// Refused (logged) while not logged in. Clears the flag and the player's
// record, cancels a pending simulated log-in and reports success.
void facebookLogout(Done success, Done fail, int timeout);

// The value of the test file under `key`, else `fallback`. The file is read
// once; when it is missing or not a JSON object every key is absent (logged).
nlohmann::json testSetting(const std::string& key, const nlohmann::json& fallback);

// Tests: forgets the flag, the handlers, the pending log-in and the file read.
void resetForTesting();

}  // namespace Social
