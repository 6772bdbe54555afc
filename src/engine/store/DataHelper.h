#pragma once
// The player's saved data: the one place that names the keys of
// "GameConfig.json" and their defaults. Getters read the store in memory;
// setters change it in memory, and those marked "flushes" also write the file
// at once. Everything else is written by flush() or when the app goes to the
// background.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/LifeConst.h"  // MAX_LIFE_COUNT, the default of "lifecount"

namespace DataHelper {

// Keys that other modules keep in the same store directly through UserDefault.
inline constexpr const char* kUserReportUuidKey = "userreportuuid";       // UserReport
inline constexpr const char* kCurrentTimeKey = "currentTime";             // DailyAwardPad
inline constexpr const char* kCurrentLevelKey = "CurrentLevel";           // GameScene
inline constexpr const char* kVirtualPlayerKeyPrefix = "virtual_player";  // RankDialog, + level
inline constexpr const char* kSmoothModeKey = "SmoothMode";               // Helper::getConfigedFPS

// --- switches ---
bool getMusicEnable();  // default true
void setMusicEnable(bool enable);
bool getSoundEnable();  // default true
void setSoundEnable(bool enable);

// --- levels ---
// -1 locked, 0 open without stars, 1..3 best stars. Default 0 for level 1, -1 otherwise.
int getLevelStar(int level);
void setLevelStar(int level, int star);  // flushes
int getLevelScore(int level);            // default 0
void setLevelScore(int level, int score);
// The highest level from the setting "LevelCount" down to 1 whose star value
// is 0 or more; -1 if none.
int getMaxLevel();

// --- coins and lives ---
int getCoin();               // default 0
void changeCoin(int delta);  // adds delta (negative to spend)
int getLifeCount();          // default MAX_LIFE_COUNT
void setLifeCount(int count);
// Seconds since the epoch from which the next life regenerates; -1 for none.
double getLastLifeBornTime();
void setLastLifeBornTime(double seconds);

// --- boosters, by name ---
bool isChartboosterSelected(const std::string& name);  // default false
void setChartboosterSelect(const std::string& name, bool selected);
int getChartboosterCount(const std::string& name);  // default 10
void setChartboosterCount(const std::string& name, int count);
int getChartboosterUsedCount(const std::string& name);  // default 0
void setChartboosterUsedCount(const std::string& name, int count);
// Whether the booster is available in `level`: its enabling level (from the
// source below) is at most `level`. False when no source is set or it knows
// no enabling level for the name.
bool isChartboosterEnabled(const std::string& name, int level);
// The booster catalogue lives in a higher layer; it registers the lookup of a
// booster's enabling level here.
void setChartboosterEnableLevelSource(std::function<std::optional<int>(const std::string&)> source);
bool hasChartboosterEnableLevelSource();

// --- tutorials ---
std::optional<std::string> getLastCompleteTutorial();                  // default absent
void setLastCompleteTutorial(const std::optional<std::string>& name);  // absent forgets

// --- reports waiting to be sent ---
// The reports as the store holds them; the report cache (ReportCache) keeps
// the live list in memory and puts it here before each flush.
nlohmann::json getCachedLog();                     // a list; default the empty list
void setCachedLog(const nlohmann::json& reports);  // null stores the empty list

// --- social ---
bool getMaskScoreIsUpdate(const std::string& key);  // the caller's whole key; default false
void setMaskScoreIsUpdate(const std::string& key, bool updated);
nlohmann::json getUpdateMaskScore(int level, const std::string& sid);  // default null
void setUpdateMaskScore(int level, const std::string& sid, const nlohmann::json& value);
std::optional<nlohmann::json> getMailInfoList();   // default absent
void setMailInfoList(const nlohmann::json& list);  // null forgets
double getSendLifeTime(const std::string& sid);    // default -1
void setSendLifeTime(const std::string& sid, double seconds);
double getUpdateSendCountTime();  // default -1
void setUpdateSendCountTime(double seconds);
int getSendLifeCount();  // default 0
void setSendLifeCount(int count);

// --- downloaded level package ---
// The package directory, ending with a directory separator, or absent when the
// shipped data is in use. A remembered directory that does not lie inside the
// writable directory is refused (absent, logged).
std::optional<std::string> getSearchPath();
void setSearchPath(const std::optional<std::string>& dir);  // flushes; absent forgets

// --- purchases ---
// Remembers (or, with null, forgets) a purchase waiting to be consumed. Flushes.
void setNeedConsumeItem(const std::string& product, const nlohmann::json& record);
// Marks an order as granted, so it is never granted twice. Flushes.
void setPurchasedOrder(const std::string& orderId, bool granted);
bool getPurchasedOrder(const std::string& orderId);  // default false

// Writes the saved data to the file; false (logged) when that failed.
bool flush();

}  // namespace DataHelper
