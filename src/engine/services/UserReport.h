#pragma once
// Usage and error reports to the log server ("LogServer" setting, path
// "/report"). Each report is a JSON object posted on its own as "info=" and
// its JSON text. A report made while offline, or one that fails (an HTTP
// status of 400 or more, or no reply at all), is kept in the saved data and
// sent later in one batch by postCache. The module also owns the install's
// report identifier, which the advertising and level-package requests send.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace UserReport {

// The app identifier that every report carries.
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

// Sends one report given as JSON text, or caches it while offline.
void sendEvent(const std::string& text);
// Sends every cached report as one batch when online; a batch answered below
// 400 removes the reports it carried. At most one batch is in flight.
void postCache();
bool isBatchInFlight();

// Fill in the base members, the booster members, and the coin and life members.
void addEventBaseInfo(const std::string& eventName, nlohmann::json& object);
void addBoosterinfo(nlohmann::json& object);
void addExtracInfo(nlohmann::json& object);
// The device members ("etc1", "model", "release", ...).
void addDeviceInfo(nlohmann::json& object);

// The log server's report address, or absent without a "LogServer" setting.
std::optional<std::string> reportUrl();

// Tests: forget the identifier, the level provider and the batch in flight.
void resetForTesting();

}  // namespace UserReport
