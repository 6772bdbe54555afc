#pragma once
// Usage and error reports to the log server ("LogServer" setting, path
// "/report"). Each report is a JSON object posted on its own as "info=" and
// its JSON text. Every report waits in the report cache (ReportCache, kept
// in the saved data) from the moment it is sent until the server answers
// for it: delivered (below 400) or refused (4xx) it leaves; a server error,
// no answer or an offline device keep it for postCache, which sends the
// cache in bounded batches. Without a "LogServer" setting nothing is sent
// or kept (logged once). The module also owns the install's report
// identifier, which the advertising and level-package requests send.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace UserReport {

// The app identifier that every report carries: the setting "AppId", five
// decimal digits, read on first use ("00000", logged, when it has none).
const std::string& appid();
// The install's report identifier (32 lower-case hex digits); empty before lazyInit.
const std::string& uuid();
bool isInit();

// Makes the report identifier ready once: read from the saved data, or made
// and saved on the first run, and handed to the Android side.
void lazyInit();

// The level scene's current level while a level scene exists. The level
// scene sets the provider; without one, reports leave "level" out.
using LevelProvider = std::function<std::optional<int>()>;
void setCurrentLevelProvider(LevelProvider provider);
bool hasCurrentLevelProvider();

// --- reports ---
// "GameStarted", "MapEntered", "MainGameEntered" and other plain events.
void postEvent(const std::string& eventName);
// Sends `eventName` as postEvent does, once per install.
void postOneTimeEvent(const std::string& eventName);
void levelComplete(int level, int score, int star, int remainshoot);
void levelFailed(int level, int remainbubble);
// `eventName` is "Replay" or "ToMap".
void replayEvent(int level, int remainbubble, int remainshoot, const std::string& eventName);
void buyMoreSteps(int level, bool success);
// Reports a fault that reached the top-level handler.
void reportError(const std::string& message, const std::string& trace);
// The social reports; the four marked "online only" are dropped while offline.
void facebookLogin(const std::string& dialogName, bool success);  // online only
void facebookLogout(bool success);
void facebookShare(const std::string& dialogName);                      // online only
void requestLife(const std::string& dialogName, bool success);          // online only
void sendLife(const std::string& dialogName, bool success, int count);  // online only
void acceptMail();

// Sends one report given as JSON text (caching it as above).
void sendEvent(const std::string& text);
// Sends the cached reports when online, oldest first, in batches of bounded
// size, one batch on its way at a time; each delivered batch leaves the
// cache and the next one goes. The reports of a refused batch go one at a
// time after it.
void postCache();
bool isBatchInFlight();
// The reports waiting in the cache, oldest first.
nlohmann::json cachedReports();

// Fill in the base members, the booster members, and the coin and life members.
void addEventBaseInfo(const std::string& eventName, nlohmann::json& object);
void addBoosterinfo(nlohmann::json& object);
void addExtracInfo(nlohmann::json& object);
// The device members ("etc1", "model", "release", ...).
void addDeviceInfo(nlohmann::json& object);

// The log server's report address, or absent without a "LogServer" setting.
std::optional<std::string> reportUrl();

// Tests: forget the identifier, the level provider, the report cache and
// the requests on their way.
void resetForTesting();

}  // namespace UserReport
