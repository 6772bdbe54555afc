#pragma once
// The committed table of names the code asks for, by the layout file each
// belongs to ("expected_names.json"):
//
//   { "layouts":  { "GameScene.json": ["Go", "BottomLine", ...], ... },
//     "unplaced": { "pageIndex": "why no layout defines it", ... },
//     "lookups":  ["layoutSprite"] }
//
// "layouts" is required; "unplaced" lists names that code asks for and that
// no layout is meant to define (the caller copes with their absence);
// "lookups" adds wrappers whose first string literal is a layout name.

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace layoutcheck {

struct ExpectedNames {
    std::map<std::string, std::vector<std::string>> byFile;
    std::map<std::string, std::string> unplaced;  // name -> reason
    std::vector<std::string> lookups;

    // The layout files that list the name.
    std::vector<std::string> filesOf(const std::string& name) const {
        std::vector<std::string> files;
        for (const auto& [file, names] : byFile) {
            for (const std::string& n : names) {
                if (n == name) {
                    files.push_back(file);
                    break;
                }
            }
        }
        return files;
    }

    // Reads the decoded table; malformed parts are reported with `source`
    // (the table's file name) and left out.
    static ExpectedNames fromJson(const nlohmann::json& table, const std::string& source,
                                  std::vector<std::string>& errors) {
        ExpectedNames out;
        auto fail = [&](const std::string& what) { errors.push_back(source + ": " + what); };
        if (!table.is_object()) {
            fail("the table is not a JSON object");
            return out;
        }
        auto layouts = table.find("layouts");
        if (layouts == table.end() || !layouts->is_object()) {
            fail("\"layouts\" (layout file -> list of names) is missing or not an object");
        } else {
            for (const auto& [file, names] : layouts->items()) {
                if (file.empty() || file.find('/') != std::string::npos ||
                    file.find('\\') != std::string::npos) {
                    fail("\"" + file + "\" is not a layout file name");
                    continue;
                }
                if (!names.is_array()) {
                    fail("the names of " + file + " are not a list");
                    continue;
                }
                std::set<std::string> seen;
                for (const auto& n : names) {
                    if (!n.is_string() || n.get<std::string>().empty()) {
                        fail(file + ": " + n.dump() + " is not a name");
                    } else if (!seen.insert(n.get<std::string>()).second) {
                        fail(file + ": \"" + n.get<std::string>() + "\" is listed twice");
                    } else {
                        out.byFile[file].push_back(n.get<std::string>());
                    }
                }
                out.byFile.try_emplace(file);
            }
        }
        if (auto unplaced = table.find("unplaced"); unplaced != table.end()) {
            if (!unplaced->is_object()) {
                fail("\"unplaced\" (name -> reason) is not an object");
            } else {
                for (const auto& [name, reason] : unplaced->items()) {
                    if (!reason.is_string() || reason.get<std::string>().empty()) {
                        fail("unplaced \"" + name + "\" needs a reason text");
                    } else if (!out.filesOf(name).empty()) {
                        fail("\"" + name + "\" is listed both as unplaced and under " +
                             out.filesOf(name).front());
                    } else {
                        out.unplaced[name] = reason.get<std::string>();
                    }
                }
            }
        }
        if (auto lookups = table.find("lookups"); lookups != table.end()) {
            if (!lookups->is_array()) {
                fail("\"lookups\" is not a list of function names");
            } else {
                for (const auto& f : *lookups) {
                    if (f.is_string() && isIdentifier(f.get<std::string>())) {
                        out.lookups.push_back(f.get<std::string>());
                    } else {
                        fail("lookup " + f.dump() + " is not a function name");
                    }
                }
            }
        }
        return out;
    }

private:
    static bool isIdentifier(const std::string& s) {
        if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) {
            return false;
        }
        for (char c : s) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
                return false;
            }
        }
        return true;
    }
};

}  // namespace layoutcheck
