#pragma once
// Read-only settings of the build from "setup.json": servers, counts, costs
// and speeds. The file is read from the shipped data root only, never through
// the search paths, so a downloaded package cannot redirect the servers. It is
// read on the first request and kept; a missing or broken file reads as an
// empty set of settings (logged once). No getter applies a default: callers
// that have one apply it.
//
// The counts that decide how many things the game makes (levels, map
// pieces, animations, stars a button, pooled rows and pictures) are checked
// when the file is read: one outside its range is brought to the nearer end
// of it, with a log line, so a typing slip cannot make the map build
// millions of nodes.

#include <optional>
#include <string>
#include <vector>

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

    // A count setting and the range it is kept in.
    struct CountRange {
        const char* key;
        int min;
        int max;
    };
    static const std::vector<CountRange>& countRanges();

    // Tests: forget the loaded settings and read `path` (a full path) on the
    // next request, or the shipped file again when `path` is empty.
    static void resetForTesting(const std::string& path = "");
};
