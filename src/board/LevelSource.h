#pragma once
// The readable source form of a level (levels/level_N.txt, described in
// levels/README.md): a header of goal fields, then one text line per row
// from the top row down to row 0, one token per column. The level converter
// turns it into the level file.

#include <optional>
#include <string>
#include <string_view>

#include "board/BubbleConfig.h"
#include "board/LevelFile.h"

struct LevelSourceResult {
    std::optional<LevelFileData> level;
    std::string error;  // "line N: why" when `level` is absent
};

namespace LevelSource {

// Parses a source. Role letters resolve through `config`; every name must be
// one the level decoder accepts, and the goals must be reachable with the
// goal bubbles the rows hold.
LevelSourceResult parse(std::string_view text, const BubbleConfig& config,
                        int columns = BoardGeometry::kCellsAcross);

// Encodes the level and decodes it again as the game will: empty when the
// game would place every entry, else why not. Two entries on one cell (the
// game keeps only the later one) and skipped entries are refused.
std::string checkLoadable(const LevelFileData& level, const BubbleConfig& config,
                          const std::string& file);

// The level number of a source file name ("level_7.txt" gives 7).
std::optional<int> levelNumber(std::string_view fileName);

// The level-file name of a token, or nothing for an empty cell ("."):
// role letters through `config`, other tokens with ".png" appended.
std::optional<std::string> tokenName(std::string_view token, const BubbleConfig& config);

}  // namespace LevelSource
