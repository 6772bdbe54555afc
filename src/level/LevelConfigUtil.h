#pragma once
// The per-level settings outside the board's level file, from
// "levelconfig.json" (through the data search paths): a JSON array whose
// n-th element configures level n. Read once, on first use, and kept.
//
// The plain getters give one key each, absent when the level or the key is
// missing. The level scene loads a level through getLevelConfig, which
// refuses (with a log line) a level that has no entry, a star or shot count
// that is missing or not a whole number, star scores that do not rise with a
// third-star score above 0 (the score bar divides by it), or a shot count
// outside 1 to kMaxShots (the shots left are fired one by one when the level
// is won).

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct LevelConfig {
    int start1 = 0;
    int start2 = 0;
    int start3 = 0;
    int bc = 0;
    std::string background;
    // Bullets dealt first, in order; absent when the level has none.
    std::optional<std::vector<std::string>> bulletcolor;

    std::optional<int> starScore(int starCount) const;
};

namespace LevelConfigUtil {

inline constexpr const char* kFileName = "levelconfig.json";
// The most shots a level may give: the automatic firing at the end of a won
// level then lasts 20 seconds at most.
inline constexpr int kMaxShots = 200;

// The level's object, or nothing (no such element, or no usable file).
std::optional<nlohmann::json> getLevel(int level);
// How many levels the file configures.
std::size_t getLevelCount();

std::optional<int> getStart1Score(int level);
std::optional<int> getStart2Score(int level);
std::optional<int> getStart3Score(int level);
// "start1", "start2" or "start3" for 1, 2 or 3 stars; nothing for any other count.
std::optional<int> getStarScore(int starCount, int level);
std::optional<int> getBubbleCount(int level);
std::optional<std::string> getBackground(int level);
std::optional<std::vector<std::string>> getBulletColor(int level);
std::optional<nlohmann::json> getBackgroundTop(int level);
std::optional<nlohmann::json> getBackgroundColor(int level);
// Entry `star` (from 1) of "coin".
std::optional<nlohmann::json> getCoinByStar(int level, int star);

// Why the entry cannot be played, or nothing when it can.
std::optional<std::string> validate(const nlohmann::json& entry);
// The level's checked configuration; nothing (logged) when it is refused.
std::optional<LevelConfig> getLevelConfig(int level);

// Tests: use `content` as the decoded file; reset() reads the file again.
void setContentForTesting(const nlohmann::json& content);
void reset();

}  // namespace LevelConfigUtil
