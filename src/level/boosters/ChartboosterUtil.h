#pragma once
// The booster catalogue "chartbooster.json": per booster its package (title,
// size, explanation, price), icon and unlock level, and the two lists of the
// tool bar's boosters ("booster") and the pre-level boosters
// ("dialogbooster"). Read once, on first use, and kept for the process.
//
// A file that cannot be read or is not a JSON object is logged once and gives
// an empty catalogue: no booster is listed and every booster stays locked.
// A booster without a usable entry is logged once per name and reads as
// locked, not for sale (cost -1) and with an empty package.

#include <optional>
#include <string>
#include <vector>

namespace ChartboosterUtil {

inline constexpr const char* kFileName = "chartbooster.json";
// The unlock level of a booster the catalogue does not describe.
inline constexpr int kNeverEnabled = 1 << 30;

struct DialogBooster {
    std::string name;
    std::string playdialogholder;
    std::string overdialogholder;
};

struct ToolbarBooster {
    std::string name;
    std::string toolbarholder;
};

std::string getChartboosterPackageTitle(const std::string& name);
// Boosters in one package; 0 without an entry.
int getChartboosterPackageCount(const std::string& name);
std::string getChartboosterPackageExplain(const std::string& name);
// The icon's sprite frame name, or empty.
std::string getChartboosterIcon(const std::string& name);
// First level in which the booster is available; kNeverEnabled without an entry.
int getChartboosterEnableLevel(const std::string& name);
// Price of one package in coins; -1 (not for sale) without an entry.
int getCost(const std::string& name);

// The "booster" list in file order; entries without a name or holder, or
// naming a booster that has no in-level use, are skipped (logged).
std::vector<ToolbarBooster> getBooster();
// The "dialogbooster" list in file order; entries without a name are skipped.
std::vector<DialogBooster> getBoosterInDialog();
// The names found by position in the "booster" list (second and third
// element); the long-line and preview booster names when the list is short.
std::string getAuxiliaryLine();
std::string getLookMoreBubble();

// The unlock level as DataHelper::isChartboosterEnabled asks for it (the
// wiring installs it there): absent for a booster the catalogue does not describe.
std::optional<int> enableLevelOf(const std::string& name);

// Tests: the catalogue is read again at the next use, from `path` when given
// (a file path) or else through the search paths.
void resetForTesting(const std::string& path = {});

}  // namespace ChartboosterUtil
