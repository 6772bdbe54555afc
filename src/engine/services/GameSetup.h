#pragma once
// Read-only settings of the build from "setup.json": servers, counts, costs
// and speeds. The file is read from the shipped data root only, never through
// the search paths, so a downloaded package cannot redirect the servers. It is
// read on the first request and kept; a missing or broken file reads as an
// empty set of settings (logged once). No getter applies a default: callers
// that have one apply it.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class GameSetup {
public:
    static constexpr const char* kFileName = "setup.json";

    // The member of that key, or nothing.
    static std::optional<nlohmann::json> Get(const std::string& key);
    // The member as a number, or nothing when missing or not a number (logged).
    static std::optional<int> GetInt(const std::string& key);
    static std::optional<double> GetDouble(const std::string& key);
    // The member as a text, or nothing when missing or not a text (logged).
    static std::optional<std::string> GetString(const std::string& key);

    static std::optional<int> getShortModeAuxCount() { return GetInt("ShortModeAuxCount"); }
    static std::optional<int> getLevelCount() { return GetInt("LevelCount"); }
    static std::optional<int> getWorldSubMapCount() { return GetInt("WorldSubMapCount"); }
    static std::optional<int> getMapAnimationCount() { return GetInt("MapAnimationCount"); }
    static std::optional<int> getFullSkillCount() { return GetInt("FullSkillCount"); }
    static std::optional<int> getSkillInLevel() { return GetInt("SkillInLevel"); }
    static std::optional<int> getHitWallCount() { return GetInt("HitWallCount"); }
    static std::optional<int> getCostCoin() { return GetInt("CostCoin"); }
    static std::optional<int> getCancelInfectCostCoin() { return GetInt("CancelInfectCoin"); }

    // Tests: forget the loaded settings and read `path` (a full path) on the
    // next request, or the shipped file again when `path` is empty.
    static void resetForTesting(const std::string& path = "");
};
