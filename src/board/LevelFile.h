#pragma once
// The level file "data/level_N.mp": one MessagePack map with the level's row
// count ("totalHeight"), its goals ("honeycount", "bigHoneyCount") and its
// bubbles ("bubbles": maps of "x" column, "y" row and "color" name).
//
// Level files may come from a downloaded package, so decoding checks
// everything: the size, the nesting, the types, the row count, the goals, and
// for each entry its cell and its name. A file that cannot be used as a whole
// is refused; a bad entry is skipped. Both print a line saying why.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardGeometry.h"
#include "board/BubbleConfig.h"
#include "board/HexGrid.h"

struct LevelLimits {
    std::size_t maxBytes = 1024 * 1024;
    int columns = BoardGeometry::kCellsAcross;
    int maxTotalHeight = 100;
    // More entries than cells can only be a broken file.
    std::size_t maxEntries = 11 * 100;
};

// An entry as the file holds it; `color` may be a short name.
struct LevelFileEntry {
    int x = 0;
    int y = 0;
    std::string color;
    bool operator==(const LevelFileEntry&) const = default;
};

struct LevelFileData {
    int totalHeight = 0;
    int honeycount = 0;
    int bigHoneyCount = 0;
    std::vector<LevelFileEntry> bubbles;
    bool operator==(const LevelFileData&) const = default;
};

// A bubble as loading places it.
struct LevelBubble {
    CellIndex cell;
    // The picture name: short names translated, multi-cell names as they are.
    std::string color;
    // 0 for a single cell, else BUBBLESIZE_MIDDLE or BUBBLESIZE_BIG.
    int sizeClass = 0;
    bool operator==(const LevelBubble&) const = default;
};

struct Level {
    int totalHeight = 0;
    int honeycount = 0;
    int bigHoneyCount = 0;
    std::vector<LevelBubble> bubbles;  // in file order
    std::size_t skippedEntries = 0;
    // Entries that a later entry on one of their cells replaced.
    std::size_t replacedEntries = 0;
};

namespace LevelFile {

// "data/level_" followed by the level number and ".mp".
std::string path(int level);

// Names that may stand in a cell: the configured plain colours, twins and
// special bubbles and the rainbow, but not the skill bullet and not the
// covered-cell picture, which only multi-cell bubbles make.
bool isBoardName(const BubbleConfig& config, std::string_view picture);

// The level, or nothing when the file can't be used (too large, not
// MessagePack, not a map, "totalHeight" missing or out of range, a goal that
// is not a whole number of 0 or more, "bubbles" not a list). Entries outside
// the grid, with an unknown name, of the wrong types or beyond the entry cap
// are skipped. An entry on a cell already taken replaces the entry that held
// it (the whole multi-cell bubble when it was one). `what` names the file in
// log lines.
std::optional<Level> decode(const std::string& bytes, const BubbleConfig& config,
                            std::string_view what, const LevelLimits& limits = {});

// The file form of a level; keys in a fixed order, so equal data gives equal bytes.
std::vector<std::uint8_t> encode(const LevelFileData& data);

}  // namespace LevelFile
