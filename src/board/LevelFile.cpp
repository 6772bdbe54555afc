/*
 * Turns the bytes of a level file into a checked Level, and level data back into bytes. decode
 * first settles what concerns the whole file (size, format, height, goals, the bubble list) and
 * refuses the level if any of it is wrong. The entries then pass one by one through EntryReader,
 * which skips a bad one, and Placement, which lets a later entry displace earlier ones on the same
 * cells. encode writes the same keys without checking the values.
 */
#include "board/LevelFile.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

#include "board/BubbleSizeMap.h"
#include "board/NameMap.h"
#include "engine/core/DataDecoder.h"
#include "platform/LogSink.h"

namespace LevelFile {
namespace {

using json = nlohmann::json;

void logLine(std::string_view what, const std::string& text) {
    platform::logLine("LevelFile: " + std::string(what) + ": " + text);
}

// A whole number that fits an int; floats, booleans and anything else are not.
std::optional<int> readInt(const json& value) {
    // Must come before the signed test, because nlohmann's is_number_integer is also true for
    // unsigned values, and a very large one would wrap when read as int64. 3000000000, for
    // instance, exceeds the int maximum of 2147483647 and is refused.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(v);
    }
    return std::nullopt;
}

std::string cellText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// A goal: 0 when absent, refused when not a whole number of 0 or more.
bool readGoal(const json& root, const char* key, std::string_view what, int& goal) {
    // Only a missing key means 0. A key that is present with null or another unfit value refuses
    // the level, and `goal` is then left as it was.
    auto it = root.find(key);
    if (it == root.end()) {
        goal = 0;
        return true;
    }
    auto value = readInt(*it);
    if (!value || *value < 0) {
        logLine(what, std::string("\"") + key + "\" " + it->dump() +
                          " is not a whole number of 0 or more; level refused");
        return false;
    }
    goal = *value;
    return true;
}

// Checks one entry at a time and keeps no state between entries. It holds the configuration by
// reference and the log name as a view, so both must outlive the reader.
class EntryReader {
public:
    EntryReader(const BubbleConfig& config, std::string_view what, int columns, int rows)
        : config_(config), what_(what), columns_(columns), rows_(rows) {}

    // The bubble of one entry, or nothing (logged) when it must be skipped.
    std::optional<LevelBubble> read(std::size_t index, const json& entry) {
        auto skip = [&](const std::string& why) -> std::optional<LevelBubble> {
            logLine(what_, "entry " + std::to_string(index) + " skipped: " + why);
            return std::nullopt;
        };
        if (!entry.is_object()) {
            return skip("not a map");
        }
        auto xIt = entry.find("x");
        auto yIt = entry.find("y");
        auto colorIt = entry.find("color");
        std::optional<int> x = xIt == entry.end() ? std::nullopt : readInt(*xIt);
        std::optional<int> y = yIt == entry.end() ? std::nullopt : readInt(*yIt);
        if (!x || !y) {
            return skip("\"x\" and \"y\" must be whole numbers");
        }
        if (colorIt == entry.end() || !colorIt->is_string()) {
            return skip("\"color\" must be a name");
        }
        const auto& name = colorIt->get_ref<const std::string&>();

        LevelBubble bubble;
        bubble.cell = {*x, *y};
        // Multi-cell names are recognised first and kept as written, without the isBoardName
        // check. Other names are translated by NameMap, or used unchanged when it has no entry,
        // and must then be board pictures.
        if (auto size = BubbleSizeMap::lookup(name)) {
            bubble.sizeClass = *size;
            bubble.color = name;
        } else {
            bubble.color = NameMap::lookup(name).value_or(name);
            if (!isBoardName(config_, bubble.color)) {
                return skip("unknown bubble name \"" + name + "\"");
            }
        }
        // Every covered cell must fit, not just the anchor. A big bubble anchored at column 3, row
        // 0 has its lower left cell at (2, -1), so the entry is skipped.
        std::vector<CellIndex> cells = HexGrid::coveredCells(bubble.cell, bubble.sizeClass);
        for (const CellIndex& c : cells) {
            if (!inGrid(c)) {
                return skip("cell " + cellText(c.column, c.row) + " is outside the grid of " +
                            std::to_string(columns_) + " columns and " + std::to_string(rows_) +
                            " rows");
            }
        }
        return bubble;
    }

private:
    bool inGrid(CellIndex c) const {
        return c.column >= 0 && c.column < columns_ && c.row >= 0 && c.row < rows_;
    }

    const BubbleConfig& config_;
    std::string_view what_;
    int columns_;
    int rows_;
};

// The placed entries in file order. A later entry on a taken cell replaces the
// entry that held it (a multi-cell bubble as a whole), as an editor's later
// stroke replaces an earlier one.
class Placement {
public:
    explicit Placement(std::string_view what) : what_(what) {}

    // Expects a bubble whose cells lie in the grid, as EntryReader ensures. The index is the
    // position in the file and serves the log messages.
    void place(std::size_t index, LevelBubble bubble) {
        std::vector<CellIndex> cells = HexGrid::coveredCells(bubble.cell, bubble.sizeClass);
        for (const CellIndex& c : cells) {
            auto it = owner_.find(c);
            if (it == owner_.end()) {
                continue;
            }
            // A slot is a position in slots_, which differs from the entry number once an entry
            // was skipped: if entry 0 is skipped, entry 1 gets slot 0 and entryOf_[0] is 1.
            std::size_t slot = it->second;
            logLine(what_, "entry " + std::to_string(index) + " replaces entry " +
                               std::to_string(entryOf_[slot]) + " on cell " +
                               cellText(c.column, c.row));
            // All cells of the old bubble are given up, including those the new one does not
            // cover, so no cell points to an emptied slot. This also counts each old bubble once:
            // a new bubble that overlaps two cells of one big bubble finds the second already
            // free.
            for (const CellIndex& old :
                 HexGrid::coveredCells(slots_[slot]->cell, slots_[slot]->sizeClass)) {
                owner_.erase(old);
            }
            // Emptied rather than erased, because the slot numbers in owner_ must stay valid. It
            // follows the loop above, which still needs the old cell and size.
            slots_[slot].reset();
            ++replaced_;
        }
        for (const CellIndex& c : cells) {
            // The size before the push below is the slot the new bubble is about to get.
            owner_[c] = slots_.size();
        }
        slots_.push_back(std::move(bubble));
        entryOf_.push_back(index);
    }

    // Moves the surviving bubbles out in file order and leaves out the emptied slots. Meant as the
    // last step, since the slots are left with moved-from bubbles.
    std::vector<LevelBubble> take() {
        std::vector<LevelBubble> out;
        for (auto& s : slots_) {
            if (s) {
                out.push_back(std::move(*s));
            }
        }
        return out;
    }
    std::size_t replaced() const { return replaced_; }

private:
    std::string_view what_;
    std::vector<std::optional<LevelBubble>> slots_;
    std::vector<std::size_t> entryOf_;
    std::map<CellIndex, std::size_t> owner_;
    std::size_t replaced_ = 0;
};

}  // namespace

std::string path(int level) {
    return "data/level_" + std::to_string(level) + ".mp";
}

// Tells whether a picture may stand on the board as a single cell. The comparison is exact, so
// names from a file must go through NameMap first.
bool isBoardName(const BubbleConfig& config, std::string_view picture) {
    if (picture == "9.png") {
        return true;
    }
    // Tested before the lists, so these two are refused even if a list contains them.
    if (picture == config.getSkillBubble() || picture == config.getEmptyBubble()) {
        return false;
    }
    for (const auto* names :
         {&config.getNormalBubble(), &config.getPoisonousBubble(), &config.getCureBubble()}) {
        for (const auto& n : *names) {
            if (n == picture) {
                return true;
            }
        }
    }
    for (const auto& n : config.getSpecialBubbles()) {
        // Multi-cell pictures are placed by their size class, never as one cell.
        if (n == picture && !BubbleSizeMap::lookup(n)) {
            return true;
        }
    }
    return false;
}

std::optional<Level> decode(const std::string& bytes, const BubbleConfig& config,
                            std::string_view what, const LevelLimits& limits) {
    // Checked before decoding, so an oversized file costs no parsing.
    if (bytes.size() > limits.maxBytes) {
        logLine(what, "file of " + std::to_string(bytes.size()) + " bytes exceeds the cap of " +
                          std::to_string(limits.maxBytes) + "; level refused");
        return std::nullopt;
    }
    auto root = DataDecoder::decodeMsgpack(bytes, std::string(what));
    if (!root) {
        return std::nullopt;  // DataDecoder has said why
    }
    if (!root->is_object()) {
        logLine(what, "content is not a map; level refused");
        return std::nullopt;
    }

    Level level;
    auto heightIt = root->find("totalHeight");
    std::optional<int> height = heightIt == root->end() ? std::nullopt : readInt(*heightIt);
    // The height has to be settled before any entry is read, because it is the row limit for the
    // cells.
    if (!height || *height < 1 || *height > limits.maxTotalHeight) {
        logLine(what, "\"totalHeight\" " +
                          (heightIt == root->end() ? "missing" : heightIt->dump()) +
                          " is not a row count from 1 to " + std::to_string(limits.maxTotalHeight) +
                          "; level refused");
        return std::nullopt;
    }
    level.totalHeight = *height;
    // The first bad goal ends the check, so the second is neither read nor logged.
    if (!readGoal(*root, "honeycount", what, level.honeycount) ||
        !readGoal(*root, "bigHoneyCount", what, level.bigHoneyCount)) {
        return std::nullopt;
    }
    auto bubblesIt = root->find("bubbles");
    if (bubblesIt == root->end() || !bubblesIt->is_array()) {
        logLine(what, "\"bubbles\" is missing or not a list; level refused");
        return std::nullopt;
    }

    const json& entries = *bubblesIt;
    EntryReader reader(config, what, limits.columns, level.totalHeight);
    Placement placement(what);
    // Entries past the cap are not looked at, but they count as skipped: with 10 entries and a cap
    // of 8, 8 are read and 2 are added to skippedEntries.
    std::size_t count = std::min(entries.size(), limits.maxEntries);
    for (std::size_t i = 0; i < count; ++i) {
        if (auto bubble = reader.read(i, entries[i])) {
            placement.place(i, std::move(*bubble));
        } else {
            ++level.skippedEntries;
        }
    }
    level.bubbles = placement.take();
    // Replaced entries are counted apart from skipped ones. At the end the bubbles, skippedEntries
    // and replacedEntries add up to the number of entries in the file.
    level.replacedEntries = placement.replaced();
    if (entries.size() > count) {
        std::size_t beyond = entries.size() - count;
        logLine(what, std::to_string(beyond) + " entries beyond the cap of " +
                          std::to_string(limits.maxEntries) + " skipped");
        level.skippedEntries += beyond;
    }
    return level;
}

std::vector<std::uint8_t> encode(const LevelFileData& data) {
    // Created explicitly as an array: a default json value is null, and a level without bubbles
    // would then be refused by decode.
    json bubbles = json::array();
    for (const auto& e : data.bubbles) {
        bubbles.push_back({{"x", e.x}, {"y", e.y}, {"color", e.color}});
    }
    // nlohmann's objects keep their keys sorted, which fixes the byte order.
    json root = {{"totalHeight", data.totalHeight},
                 {"honeycount", data.honeycount},
                 {"bigHoneyCount", data.bigHoneyCount},
                 {"bubbles", std::move(bubbles)}};
    return json::to_msgpack(root);
}

}  // namespace LevelFile
