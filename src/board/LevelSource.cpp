/*
 * Reads level text in two passes and checks finished level data against the game's own decoder.
 * The first pass in parse cuts lines into tokens, takes the header fields and collects the rows;
 * rows are numbered from the bottom, so cells have to wait until the last line is read. The second
 * pass numbers the rows, resolves names, claims the covered cells and counts goal bubbles. The
 * first error ends the parse and leaves the result without a level. Nothing is kept between calls.
 */
#include "board/LevelSource.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>
#include <vector>

#include "board/BubbleSizeMap.h"
#include "board/NameMap.h"

namespace LevelSource {
namespace {

// A row held back until the row count is known. The tokens are views into the text given to parse,
// so they must not outlive it.
struct RowLine {
    int lineNumber = 0;
    bool indented = false;
    std::vector<std::string_view> tokens;
};

// The carriage return counts as a blank, so lines ending in "\r\n" give the same tokens as lines
// ending in "\n".
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string_view> splitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < text.size() && !isSpace(text[i])) {
            ++i;
        }
        if (i > start) {
            tokens.push_back(text.substr(start, i - start));
        }
    }
    return tokens;
}

// The number must use up the whole token: "12" gives 12, while "12a", "+3", "-1" and a value too
// large for an int give nothing.
std::optional<int> parseCount(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::string at(int line, const std::string& why) {
    return "line " + std::to_string(line) + ": " + why;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<std::string> tokenName(std::string_view token, const BubbleConfig& config) {
    if (token == ".") {
        return std::nullopt;
    }
    if (token.size() == 1) {
        std::optional<std::string> role;
        switch (token[0]) {
            case 'H':
                role = config.getHoneyBubble();
                break;
            case 'S':
                role = config.getStoneBubble();
                break;
            case 'X':
                role = config.getSpikeBubble();
                break;
            case 'U':
                role = config.getSupportBubble();
                break;
            case 'G':
                role = config.getGiftBubble();
                break;
            default:
                break;
        }
        // A role letter without a configured value falls through and is treated like any other
        // token, so "H" would become "H.png".
        if (role) {
            return role;
        }
    }
    std::string name(token);
    if (!name.ends_with(".png")) {
        name += ".png";
    }
    return name;
}

LevelSourceResult parse(std::string_view text, const BubbleConfig& config, int columns) {
    LevelSourceResult result;
    auto fail = [&](int line, const std::string& why) {
        result.error = at(line, why);
        return result;
    };

    LevelFileData level;
    std::vector<RowLine> rows;
    int lineNumber = 0;
    std::size_t pos = 0;
    // The comparison includes the size so that text after the last line break still counts as a
    // line. For "ab", end is 2 and pos becomes 3, which ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // A '#' starts a comment anywhere in a line, so no cell name can contain one.
        if (auto hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        auto tokens = splitTokens(line);
        if (tokens.empty()) {
            continue;
        }
        // Header fields are recognised only before the first row; later a token ending in ":" is
        // an ordinary cell. A field given twice keeps its later value.
        if (rows.empty() && tokens[0].ends_with(":")) {
            std::string_view key = tokens[0].substr(0, tokens[0].size() - 1);
            std::optional<int> value = tokens.size() == 2 ? parseCount(tokens[1]) : std::nullopt;
            if (key != "honeycount" && key != "bigHoneyCount") {
                return fail(lineNumber, "unknown header field \"" + std::string(key) + "\"");
            }
            if (!value) {
                return fail(lineNumber,
                            "\"" + std::string(key) + "\" needs a whole number of 0 or more");
            }
            (key == "honeycount" ? level.honeycount : level.bigHoneyCount) = *value;
            continue;
        }
        // The second pass indexes the tokens by column without a check of its own and relies on
        // this count.
        if (static_cast<int>(tokens.size()) != columns) {
            return fail(lineNumber, "a row needs " + std::to_string(columns) + " cells, found " +
                                        std::to_string(tokens.size()));
        }
        // Only the first character decides whether a row is indented; further blanks between cells
        // are free padding.
        rows.push_back({lineNumber, isSpace(line.empty() ? 'x' : line[0]), std::move(tokens)});
    }
    if (rows.empty()) {
        return fail(lineNumber, "no rows");
    }

    level.totalHeight = static_cast<int>(rows.size());
    std::set<CellIndex> taken;
    int honey = 0;
    int tasks = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowLine& r = rows[i];
        // The text runs from top to bottom: of three rows, the first line (i = 0) is row 2 and the
        // last is row 0.
        int row = level.totalHeight - 1 - static_cast<int>(i);
        // Odd rows sit half a cell to the right of even rows; the text shows it.
        if (r.indented == HexGrid::shouldOffset(row)) {
            // shouldOffset holds for the rows that must start without a space, so equal values are
            // the error case.
            return fail(r.lineNumber, "row " + std::to_string(row) + " is " +
                                          (HexGrid::shouldOffset(row) ? "even" : "odd") +
                                          " (counted from 0 at the bottom) and must " +
                                          (HexGrid::shouldOffset(row) ? "not " : "") +
                                          "start with a space");
        }
        for (int column = 0; column < columns; ++column) {
            auto token = r.tokens[column];
            auto name = tokenName(token, config);
            if (!name) {
                continue;
            }
            // Multi-cell names skip both the short-name table and the board-name check. A
            // single-cell name is translated first, so "1.png" is checked as "10000000.png"; a
            // name not in the table is checked as it stands.
            auto size = BubbleSizeMap::lookup(*name);
            std::string picture = size ? *name : NameMap::lookup(*name).value_or(*name);
            if (!size && !LevelFile::isBoardName(config, picture)) {
                return fail(r.lineNumber, "unknown cell \"" + std::string(token) + "\"");
            }
            for (const CellIndex& c : HexGrid::coveredCells({column, row}, size.value_or(0))) {
                if (c.column < 0 || c.column >= columns || c.row < 0 ||
                    c.row >= level.totalHeight) {
                    return fail(r.lineNumber,
                                "\"" + std::string(token) + "\" reaches outside the rows");
                }
                // The insert tells in one step whether the cell was still free. Overlaps have to
                // be refused here because the decoder would let the later entry replace the
                // earlier one.
                if (!taken.insert(c).second) {
                    return fail(r.lineNumber,
                                "\"" + std::string(token) + "\" overlaps another bubble");
                }
            }
            // Goals are counted by picture name, so a short name and its full picture name count
            // alike.
            honey += picture == config.getHoneyBubble() ? 1 : 0;
            tasks += contains(config.getDiffSize_TaskBubble(), picture) ? 1 : 0;
            // The untranslated name is stored; the decoder does its own translation.
            level.bubbles.push_back({column, row, *name});
        }
    }
    // The goals can be compared only after all rows are counted. Both errors carry the number of
    // the text's last line, as the header field's line is not kept.
    if (level.honeycount > honey) {
        return fail(lineNumber, "\"honeycount\" " + std::to_string(level.honeycount) +
                                    " is more than the " + std::to_string(honey) +
                                    " honey bubbles of the rows");
    }
    if (level.bigHoneyCount > tasks) {
        return fail(lineNumber, "\"bigHoneyCount\" " + std::to_string(level.bigHoneyCount) +
                                    " is more than the " + std::to_string(tasks) +
                                    " task bubbles of the rows");
    }
    result.level = std::move(level);
    return result;
}

std::string checkLoadable(const LevelFileData& level, const BubbleConfig& config,
                          const std::string& file) {
    std::vector<std::uint8_t> bytes = LevelFile::encode(level);
    auto decoded = LevelFile::decode(std::string(bytes.begin(), bytes.end()), config, file);
    if (!decoded) {
        return "the game would not load the level";
    }
    // Replaced entries are reported before the count comparison, which they could also upset and
    // which has only a general message.
    if (decoded->replacedEntries != 0) {
        return std::to_string(decoded->replacedEntries) +
               (decoded->replacedEntries == 1 ? " entry lands" : " entries land") +
               " on a cell another entry takes; the game would keep only the later one";
    }
    if (decoded->skippedEntries != 0 || decoded->bubbles.size() != level.bubbles.size()) {
        return "the game would not load every bubble";
    }
    return {};
}

std::optional<int> levelNumber(std::string_view fileName) {
    if (auto slash = fileName.find_last_of('/'); slash != std::string_view::npos) {
        fileName = fileName.substr(slash + 1);
    }
    constexpr std::string_view kPrefix = "level_";
    constexpr std::string_view kSuffix = ".txt";
    if (!fileName.starts_with(kPrefix) || !fileName.ends_with(kSuffix)) {
        return std::nullopt;
    }
    // Prefix and suffix cannot overlap, so a name that matched both has at least ten characters
    // and the subtraction cannot wrap below zero.
    auto digits =
        fileName.substr(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
    // A leading zero is refused, so "level_07.txt" gives nothing and each level number has one
    // spelling.
    if (digits.empty() || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // The characters are all digits by now, so this fails only for a number too large for an int.
    auto n = parseCount(digits);
    if (!n || *n < 1) {
        return std::nullopt;
    }
    return n;
}

}  // namespace LevelSource
