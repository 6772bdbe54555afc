/*
 * Turns a JSON value into indented text by mutual recursion. writeEntries collects, sorts and
 * prints the entries of one level; for a nested table it calls tableText, which picks the empty,
 * one-line or block form and, for a block, calls writeEntries again one level deeper. Both get
 * their entries from entriesOf, so they agree on what is left out. Nothing is kept between calls.
 */
#include "engine/devtools/PrettyPrint.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using json = nlohmann::json;

// The order of the enumerators is the sort order in writeEntries, so moving one reorders the
// output.
enum class Kind { Boolean, Number, Text, Table, Skipped };

Kind kindOf(const json& v) {
    switch (v.type()) {
        case json::value_t::boolean:
            return Kind::Boolean;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return Kind::Number;
        case json::value_t::string:
            return Kind::Text;
        case json::value_t::object:
        case json::value_t::array:
            return Kind::Table;
        default:
            return Kind::Skipped;
    }
}

// A list position counts from 1; object members have text keys.
struct Entry {
    std::optional<long long> index;
    std::string name;
    // Points into the table given to entriesOf, which must outlive the entries and stay unchanged
    // meanwhile.
    const json* value;
    Kind kind;
};

// A value that is neither array nor object gives no entries, so it prints like an empty table.
std::vector<Entry> entriesOf(const json& table) {
    std::vector<Entry> entries;
    if (table.is_array()) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Kind k = kindOf(table[i]);
            if (k != Kind::Skipped) {
                // The index comes from the array position, not from the number of entries kept, so
                // a skipped null leaves a gap: [5, null, 7] gives positions 1 and 3.
                entries.push_back({static_cast<long long>(i) + 1, {}, &table[i], k});
            }
        }
    } else if (table.is_object()) {
        for (auto it = table.begin(); it != table.end(); ++it) {
            const Kind k = kindOf(it.value());
            if (k != Kind::Skipped) {
                entries.push_back({std::nullopt, it.key(), &it.value(), k});
            }
        }
    }
    return entries;
}

std::string quote(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Where char is signed, bytes from 0x80 up are negative and would pass as control
                // characters without the cast; with it, UTF-8 text goes through unchanged.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    char buf[8];
                    // Three digits every time, so a digit that follows cannot join the escape:
                    // byte 1 and then "2" become \0012.
                    std::snprintf(buf, sizeof buf, "\\%03d", static_cast<unsigned char>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

bool isName(const std::string& key) {
    if (key.empty() || (key[0] >= '0' && key[0] <= '9')) {
        return false;
    }
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

std::string plainText(const json& v) {
    return v.is_string() ? quote(v.get<std::string>()) : v.dump();
}

// Positions 1..n in order, each holding a plain value.
bool isPlainList(const std::vector<Entry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An absent index never equals a number, so an object member fails here, as does a list
        // with a gap.
        if (entries[i].index != static_cast<long long>(i) + 1 || entries[i].kind == Kind::Table) {
            return false;
        }
    }
    return true;
}

void writeEntries(const json& table, int depth, std::string& out);

std::string tableText(const json& table, int depth) {
    const std::vector<Entry> entries = entriesOf(table);
    if (entries.empty()) {
        return "{};";
    }
    if (isPlainList(entries)) {
        std::string line = "{";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            line += (i == 0 ? "" : ", ") + plainText(*entries[i].value);
        }
        return line + "};";
    }
    std::string block = "{\n";
    writeEntries(table, depth + 1, block);
    // The closing brace sits at the depth of the line that opened the table, one tab less than its
    // entries.
    return block + std::string(depth, '\t') + "};";
}

void writeEntries(const json& table, int depth, std::string& out) {
    std::vector<Entry> entries = entriesOf(table);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.kind != b.kind) {
            return a.kind < b.kind;
        }
        if (a.index && b.index) {
            return *a.index < *b.index;
        }
        return a.name < b.name;
    });
    // A position that continues the run is written bare: read back, it lands
    // on exactly that position.
    long long run = 1;
    for (const Entry& e : entries) {
        std::string line(depth, '\t');
        if (e.index) {
            // Sorting by kind can break the run. A top-level ["a", 3, true] prints [3] = true,
            // then [2] = 3, and then "a" bare, because only position 1 meets run while it is 1.
            if (*e.index == run) {
                ++run;
            } else {
                line += "[" + std::to_string(*e.index) + "] = ";
            }
        } else if (isName(e.name)) {
            line += e.name + " = ";
        } else {
            line += "[" + quote(e.name) + "] = ";
        }
        // tableText ends in its own semicolon; a plain value gets one here.
        line += e.kind == Kind::Table ? tableText(*e.value, depth) : plainText(*e.value) + ";";
        out += line + "\n";
    }
}

}  // namespace

std::string PrettyPrint(const nlohmann::json& table) {
    std::string out = "return {\n";
    writeEntries(table, 1, out);
    return out + "}";
}
