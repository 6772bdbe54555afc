#include "engine/store/DataHelper.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/Common.h"
#include "engine/services/GameSetup.h"
#include "engine/store/UserDefault.h"
#include "platform/FileUtils.h"

namespace DataHelper {

namespace {

void logWrongType(const std::string& key, const char* expected) {
    xlog("DataHelper: saved value of " + key + " is not " + expected + "; using the default");
}

// Typed reads: a missing key gives the default; a value of the wrong kind (a
// damaged or foreign file) gives the default with a log line.
bool readBool(const std::string& key, bool fallback) {
    const auto v = UserDefault::getKeyValue(key);
    if (v.is_null()) {
        return fallback;
    }
    if (!v.is_boolean()) {
        logWrongType(key, "a boolean");
        return fallback;
    }
    return v.get<bool>();
}

double readNumber(const std::string& key, double fallback) {
    const auto v = UserDefault::getKeyValue(key);
    if (v.is_null()) {
        return fallback;
    }
    if (!v.is_number()) {
        logWrongType(key, "a number");
        return fallback;
    }
    return v.get<double>();
}

int readInt(const std::string& key, int fallback) {
    const auto v = UserDefault::getKeyValue(key);
    if (v.is_null()) {
        return fallback;
    }
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            return static_cast<int>(n);
        }
    } else if (v.is_number_float()) {
        const double d = std::floor(v.get<double>());
        if (d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
            return static_cast<int>(d);
        }
    }
    logWrongType(key, "a whole number");
    return fallback;
}

// Whole seconds are stored as integers so the file keeps integral numbers.
nlohmann::json numberValue(double seconds) {
    constexpr double kExact = 9007199254740992.0;  // 2^53
    if (std::isfinite(seconds) && std::floor(seconds) == seconds && std::fabs(seconds) <= kExact) {
        return static_cast<long long>(seconds);
    }
    return seconds;
}

void set(const std::string& key, nlohmann::json value) {
    UserDefault::setKeyValue(key, std::move(value));
}

void setAndFlush(const std::string& key, nlohmann::json value) {
    UserDefault::setKeyValue(key, std::move(value));
    UserDefault::flush();
}

std::string levelKey(const char* prefix, int level) {
    return prefix + std::to_string(level);
}

std::function<std::optional<int>(const std::string&)>& enableLevelSource() {
    static std::function<std::optional<int>(const std::string&)> source;
    return source;
}

// Whether `dir` names a directory strictly inside the writable directory once
// symbolic links and ".." segments are resolved.
bool insideWritableDir(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path root =
        fs::weakly_canonical(platform::FileUtils::getInstance().getWritablePath(), ec);
    if (ec || root.empty()) {
        return false;
    }
    const fs::path target = fs::weakly_canonical(dir, ec);
    if (ec || !fs::path(dir).is_absolute()) {
        return false;
    }
    const fs::path rel = target.lexically_relative(root);
    if (rel.empty() || rel == ".") {
        return false;
    }
    const auto first = *rel.begin();
    return first != ".." && first != ".";
}

constexpr const char* kMusicEnable = "MusicEnable";
constexpr const char* kSoundEnable = "SoundEnable";
constexpr const char* kLevelStar = "levelstar_";
constexpr const char* kLevelScore = "levelscore_";
constexpr const char* kCoin = "coin";
constexpr const char* kLifeCount = "lifecount";
constexpr const char* kBornTime = "borntime";
constexpr const char* kBoosterSelected = "chartbooster_selected_";
constexpr const char* kBoosterCount = "chartbooster_count_";
constexpr const char* kBoosterUsedCount = "chartbooster_used_count_";
constexpr const char* kLastTutorial = "lasttutorial";
constexpr const char* kLogCache = "LogCache";
constexpr const char* kUpdateMaskScore = "UpdateMaskScore_";
constexpr const char* kMailInfoList = "MailInfoList";
constexpr const char* kSendLifeTime = "SendLifeTime_";
constexpr const char* kUpdateSendCountTime = "UpdateSendCountTime";
constexpr const char* kSendLifeCount = "SendLifeCount";
constexpr const char* kSearchPath = "searchpath";
constexpr const char* kNeedConsume = "needconsume_";
constexpr const char* kPurchasedOrder = "purchasedorder_";

constexpr int kDefaultBoosterCount = 10;

}  // namespace

bool getMusicEnable() {
    return readBool(kMusicEnable, true);
}
void setMusicEnable(bool enable) {
    set(kMusicEnable, enable);
}
bool getSoundEnable() {
    return readBool(kSoundEnable, true);
}
void setSoundEnable(bool enable) {
    set(kSoundEnable, enable);
}

int getLevelStar(int level) {
    return readInt(levelKey(kLevelStar, level), level == 1 ? 0 : -1);
}
void setLevelStar(int level, int star) {
    setAndFlush(levelKey(kLevelStar, level), star);
}
int getLevelScore(int level) {
    return readInt(levelKey(kLevelScore, level), 0);
}
void setLevelScore(int level, int score) {
    set(levelKey(kLevelScore, level), score);
}

int getMaxLevel() {
    const auto count = GameSetup::getLevelCount();
    if (!count) {
        xlog("DataHelper.getMaxLevel: the setting LevelCount is missing");
        return -1;
    }
    for (int level = *count; level >= 1; --level) {
        if (getLevelStar(level) >= 0) {
            return level;
        }
    }
    return -1;
}

int getCoin() {
    return readInt(kCoin, 0);
}
void changeCoin(int delta) {
    const long long sum = static_cast<long long>(getCoin()) + delta;
    set(kCoin, sum);
}
int getLifeCount() {
    return readInt(kLifeCount, MAX_LIFE_COUNT);
}
void setLifeCount(int count) {
    set(kLifeCount, count);
}
double getLastLifeBornTime() {
    return readNumber(kBornTime, -1);
}
void setLastLifeBornTime(double seconds) {
    set(kBornTime, numberValue(seconds));
}

bool isChartboosterSelected(const std::string& name) {
    return readBool(kBoosterSelected + name, false);
}
void setChartboosterSelect(const std::string& name, bool selected) {
    set(kBoosterSelected + name, selected);
}
int getChartboosterCount(const std::string& name) {
    return readInt(kBoosterCount + name, kDefaultBoosterCount);
}
void setChartboosterCount(const std::string& name, int count) {
    set(kBoosterCount + name, count);
}
int getChartboosterUsedCount(const std::string& name) {
    return readInt(kBoosterUsedCount + name, 0);
}
void setChartboosterUsedCount(const std::string& name, int count) {
    set(kBoosterUsedCount + name, count);
}
bool isChartboosterEnabled(const std::string& name, int level) {
    const auto& source = enableLevelSource();
    if (!source) {
        return false;
    }
    const auto enableLevel = source(name);
    return enableLevel && *enableLevel <= level;
}
void setChartboosterEnableLevelSource(
    std::function<std::optional<int>(const std::string&)> source) {
    enableLevelSource() = std::move(source);
}

bool hasChartboosterEnableLevelSource() {
    return static_cast<bool>(enableLevelSource());
}

std::optional<std::string> getLastCompleteTutorial() {
    const auto v = UserDefault::getKeyValue(kLastTutorial);
    if (v.is_null()) {
        return std::nullopt;
    }
    if (!v.is_string()) {
        logWrongType(kLastTutorial, "a text");
        return std::nullopt;
    }
    return v.get<std::string>();
}
void setLastCompleteTutorial(const std::optional<std::string>& name) {
    set(kLastTutorial, name ? nlohmann::json(*name) : nlohmann::json());
}

nlohmann::json getCachedLog() {
    auto v = UserDefault::getKeyValue(kLogCache, nlohmann::json::array());
    if (!v.is_array()) {
        logWrongType(kLogCache, "a list");
        return nlohmann::json::array();
    }
    return v;
}
void setCachedLog(const nlohmann::json& reports) {
    set(kLogCache, reports.is_null() ? nlohmann::json::array() : reports);
}

bool getMaskScoreIsUpdate(const std::string& key) {
    return readBool(key, false);
}
void setMaskScoreIsUpdate(const std::string& key, bool updated) {
    set(key, updated);
}
nlohmann::json getUpdateMaskScore(int level, const std::string& sid) {
    return UserDefault::getKeyValue(levelKey(kUpdateMaskScore, level) + "_" + sid);
}
void setUpdateMaskScore(int level, const std::string& sid, const nlohmann::json& value) {
    set(levelKey(kUpdateMaskScore, level) + "_" + sid, value);
}
std::optional<nlohmann::json> getMailInfoList() {
    auto v = UserDefault::getKeyValue(kMailInfoList);
    if (v.is_null()) {
        return std::nullopt;
    }
    if (!v.is_array()) {
        logWrongType(kMailInfoList, "a list");
        return std::nullopt;
    }
    return v;
}
void setMailInfoList(const nlohmann::json& list) {
    set(kMailInfoList, list);
}
double getSendLifeTime(const std::string& sid) {
    return readNumber(kSendLifeTime + sid, -1);
}
void setSendLifeTime(const std::string& sid, double seconds) {
    set(kSendLifeTime + sid, numberValue(seconds));
}
double getUpdateSendCountTime() {
    return readNumber(kUpdateSendCountTime, -1);
}
void setUpdateSendCountTime(double seconds) {
    set(kUpdateSendCountTime, numberValue(seconds));
}
int getSendLifeCount() {
    return readInt(kSendLifeCount, 0);
}
void setSendLifeCount(int count) {
    set(kSendLifeCount, count);
}

std::optional<std::string> getSearchPath() {
    const auto v = UserDefault::getKeyValue(kSearchPath);
    if (v.is_null()) {
        return std::nullopt;
    }
    if (!v.is_string()) {
        logWrongType(kSearchPath, "a text");
        return std::nullopt;
    }
    auto dir = v.get<std::string>();
    // The package directory is put in front of the shipped data, so only a
    // directory the game itself made under the writable directory is trusted.
    if (!insideWritableDir(dir)) {
        xlog(
            "DataHelper.getSearchPath: refusing package directory outside the writable "
            "directory: " +
            dir);
        return std::nullopt;
    }
    return dir;
}
void setSearchPath(const std::optional<std::string>& dir) {
    setAndFlush(kSearchPath, dir ? nlohmann::json(*dir) : nlohmann::json());
}

void setNeedConsumeItem(const std::string& product, const nlohmann::json& record) {
    setAndFlush(kNeedConsume + product, record);
}
void setPurchasedOrder(const std::string& orderId, bool granted) {
    // A false mark is the same as no mark, so it removes the key.
    setAndFlush(kPurchasedOrder + orderId, granted ? nlohmann::json(true) : nlohmann::json());
}
bool getPurchasedOrder(const std::string& orderId) {
    return readBool(kPurchasedOrder + orderId, false);
}

bool flush() {
    return UserDefault::flush();
}

}  // namespace DataHelper
