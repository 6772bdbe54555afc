#pragma once
// Finds the layout names that the game's code asks for: string literals
// passed directly as the whole first argument of a by-name lookup of the layout API
// (ObjectCreator::getObjectByName, ButtonHelper::enableButtonByName,
// LayoutFactory::bindName) or of a wrapper that the names table declares.
// Comments are blanked first, so a call quoted in a comment does not count.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace layoutcheck {

struct NameRequest {
    std::string name;
    std::string file;  // as given to scanText (relative to the scanned tree)
    int line = 0;
    std::string function;

    std::string where() const { return file + ":" + std::to_string(line); }
};

class SourceScan {
public:
    static const std::vector<std::string>& defaultLookups() {
        static const std::vector<std::string> lookups = {"getObjectByName", "enableButtonByName",
                                                         "bindName"};
        return lookups;
    }

    // The text with every comment and the inside of every raw string replaced
    // by spaces (line breaks kept); other literals are left as they are.
    static std::string blankComments(const std::string& text) {
        std::string out = text;
        const std::size_t n = text.size();
        std::size_t i = 0;
        auto blank = [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to && k < n; ++k) {
                if (out[k] != '\n') {
                    out[k] = ' ';
                }
            }
        };
        while (i < n) {
            const char c = text[i];
            if (c == '/' && i + 1 < n && text[i + 1] == '/') {
                std::size_t end = text.find('\n', i);
                end = end == std::string::npos ? n : end;
                blank(i, end);
                i = end;
            } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
                std::size_t end = text.find("*/", i + 2);
                end = end == std::string::npos ? n : end + 2;
                blank(i, end);
                i = end;
            } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' && startsRawString(text, i)) {
                const std::size_t open = text.find('(', i + 2);
                if (open == std::string::npos) {
                    return out;
                }
                // A raw string is never a lookup's argument here; blanking it
                // keeps calls quoted inside it from counting.
                const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
                const std::size_t end = text.find(close, open + 1);
                blank(open + 1, end == std::string::npos ? n : end);
                i = end == std::string::npos ? n : end + close.size();
            } else if (c == '"' || c == '\'') {
                i = skipQuoted(text, i);
            } else {
                ++i;
            }
        }
        return out;
    }

    // The lookups with a literal first argument in one source text.
    static std::vector<NameRequest> scanText(const std::string& text, const std::string& file,
                                             const std::vector<std::string>& lookups) {
        std::vector<NameRequest> found;
        if (lookups.empty()) {
            return found;
        }
        std::string alternatives;
        for (const std::string& f : lookups) {
            alternatives += (alternatives.empty() ? "" : "|") + escapeRegex(f);
        }
        // The literal must be the whole first argument: "skillbar_" + n is
        // a prefix, not a name.
        const std::regex call("\\b(" + alternatives +
                              ")\\s*\\(\\s*\"((?:[^\"\\\\\\n]|\\\\.)*)\"(?=\\s*[,)])");
        const std::string code = blankComments(text);
        int line = 1;
        std::size_t counted = 0;
        for (auto it = std::sregex_iterator(code.begin(), code.end(), call);
             it != std::sregex_iterator(); ++it) {
            const std::size_t at = static_cast<std::size_t>(it->position(0));
            line += static_cast<int>(std::count(code.begin() + static_cast<long>(counted),
                                                code.begin() + static_cast<long>(at), '\n'));
            counted = at;
            found.push_back({unescape((*it)[2].str()), file, line, (*it)[1].str()});
        }
        return found;
    }

    // Every C++ source under `root` (".h", ".hpp", ".cpp", ".cc"), in path
    // order; file names are reported relative to `prefix` / root.
    static std::vector<NameRequest> scanTree(const std::filesystem::path& root,
                                             const std::string& prefix,
                                             const std::vector<std::string>& lookups,
                                             std::vector<std::string>& errors) {
        namespace fs = std::filesystem;
        std::vector<fs::path> files;
        std::error_code ec;
        fs::recursive_directory_iterator it(root, ec), end;
        if (ec) {
            errors.push_back("cannot read the source tree " + root.string() + ": " + ec.message());
            return {};
        }
        for (; it != end; it.increment(ec)) {
            if (ec) {
                errors.push_back("cannot read the source tree " + root.string() + ": " +
                                 ec.message());
                break;
            }
            static const std::set<std::string> kinds = {".h", ".hpp", ".cpp", ".cc"};
            if (it->is_regular_file() && kinds.count(it->path().extension().string())) {
                files.push_back(it->path());
            }
        }
        std::sort(files.begin(), files.end());
        std::vector<NameRequest> found;
        for (const fs::path& f : files) {
            std::ifstream in(f, std::ios::binary);
            if (!in) {
                errors.push_back("cannot read " + f.string());
                continue;
            }
            std::ostringstream text;
            text << in.rdbuf();
            const std::string shown = prefix + fs::relative(f, root).generic_string();
            auto requests = scanText(text.str(), shown, lookups);
            found.insert(found.end(), requests.begin(), requests.end());
        }
        return found;
    }

private:
    // Whether the "R" at i opens a raw string: it starts a token, or follows
    // an encoding prefix (u8R, uR, UR, LR).
    static bool startsRawString(const std::string& text, std::size_t i) {
        if (i == 0) {
            return true;
        }
        const char p = text[i - 1];
        if (!std::isalnum(static_cast<unsigned char>(p)) && p != '_') {
            return true;
        }
        return p == 'u' || p == 'U' || p == 'L' || (p == '8' && i >= 2 && text[i - 2] == 'u');
    }

    // Index just past the literal that starts at i.
    static std::size_t skipQuoted(const std::string& text, std::size_t i) {
        const char quote = text[i];
        ++i;
        while (i < text.size() && text[i] != quote && text[i] != '\n') {
            i += text[i] == '\\' ? 2 : 1;
        }
        return i + 1;
    }

    static std::string escapeRegex(const std::string& s) {
        static const std::string special = R"(\^$.|?*+()[]{})";
        std::string out;
        for (char c : s) {
            if (special.find(c) != std::string::npos) {
                out += '\\';
            }
            out += c;
        }
        return out;
    }

    static std::string unescape(const std::string& s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\\' && i + 1 < s.size()) {
                ++i;
            }
            out += s[i];
        }
        return out;
    }
};

}  // namespace layoutcheck
