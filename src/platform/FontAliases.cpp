/*
 * Finds a font file for whatever font name a caller gives. The name is first swapped for its
 * alias, if it has one, then looked up through the search paths of FileUtils; when that fails, the
 * bundled fonts and at last a system font stand in. Problems are logged once per name, through a
 * shared record of the names already reported.
 */
#include "platform/FontAliases.h"

#include <cctype>
#include <cstdio>

#include "platform/FileUtils.h"
#include "platform/LogSink.h"

namespace platform {

namespace {

constexpr const char* kRegular = "fonts/DejaVuSans.ttf";
constexpr const char* kBold = "fonts/DejaVuSans-Bold.ttf";
// Debian's fonts-dejavu-core; a desktop build without the copied fonts still shows text.
constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string lower(std::string s) {
    for (char& c : s) {
        // The cast matters: tolower is undefined for negative values, which a plain char can hold
        // for bytes above 127.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

FontAliases& FontAliases::getInstance() {
    static FontAliases instance;
    return instance;
}

FontAliases::FontAliases() {
    for (const char* name : {"arial", "Helvetica", "Helvetica Neue", "Thonburi", "Verdana",
                             "Courier", "Courier New", "Georgia", "Times New Roman"}) {
        setAlias(name, kRegular);
    }
    for (const char* name : {"Marker Felt", "Arial Bold", "Arial-BoldMT", "Helvetica-Bold",
                             "Helvetica Bold", "Verdana-Bold"}) {
        setAlias(name, kBold);
    }
}

// Keys are stored in lower case and looked up the same way, so "Arial" and "ARIAL" share an entry.
// A repeated name replaces the earlier file.
void FontAliases::setAlias(const std::string& name, const std::string& file) {
    aliases_[lower(name)] = file;
}

std::string FontAliases::fileFor(const std::string& name) const {
    auto it = aliases_.find(lower(name));
    return it == aliases_.end() ? name : it->second;
}

std::string FontAliases::find(const std::string& file) const {
    if (!FileUtils::isSafeDataName(file)) {
        return {};
    }
    const FileUtils& files = FileUtils::getInstance();
    std::string full = files.fullPathForFilename(file);
    if (full.empty() && file.rfind("fonts/", 0) != 0) {
        full = files.fullPathForFilename("fonts/" + file);
    }
    // The recursion goes one level deep, as the added ending stops it. "DejaVuSans" is tried as
    // given, under "fonts/", then as "DejaVuSans.ttf" and "fonts/DejaVuSans.ttf".
    if (full.empty() && !endsWith(lower(file), ".ttf") && !endsWith(lower(file), ".otf")) {
        full = find(file + ".ttf");
    }
    return full;
}

std::string FontAliases::resolve(const std::string& name) {
    const std::string file = fileFor(name);
    // The alias target is checked, not just the name. A refused name still goes on to the
    // fallbacks, and being recorded here it gets no second log line there.
    if (!name.empty() && !FileUtils::isSafeDataName(file)) {
        if (reported_.insert(name).second) {
            platform::logFormat("FontAliases: refused unsafe font name \"%s\"", name.c_str());
        }
    } else if (std::string full = name.empty() ? std::string() : find(file); !full.empty()) {
        return full;
    }
    for (const char* fallback : {kRegular, kBold}) {
        if (std::string full = find(fallback); !full.empty()) {
            // An empty name asks for the default font, so using a bundled one is not logged.
            if (!name.empty() && reported_.insert(name).second) {
                platform::logFormat("FontAliases: no font \"%s\", using %s", name.c_str(),
                                    fallback);
            }
            return full;
        }
    }
    // Tested directly, since find refuses absolute paths.
    if (FileUtils::fileExists(kSystemFallback)) {
        if (reported_.insert(name).second) {
            platform::logFormat("FontAliases: no font \"%s\" in the data, using %s", name.c_str(),
                                kSystemFallback);
        }
        return kSystemFallback;
    }
    if (reported_.insert(name).second) {
        platform::logFormat("FontAliases: no font for \"%s\" and no fallback", name.c_str());
    }
    return {};
}

}  // namespace platform
