#pragma once
// Maps the font names that layouts use ("arial", "Helvetica", "Marker Felt",
// ...) to the TrueType files the game ships under the data root's "fonts/",
// and finds a font file for any name through the search paths.

#include <map>
#include <set>
#include <string>

namespace platform {

class FontAliases {
public:
    static FontAliases& getInstance();

    // Names compare without regard to case.
    void setAlias(const std::string& name, const std::string& file);
    // The file an alias names, or the name itself.
    std::string fileFor(const std::string& name) const;

    // Full path of the TrueType font for a name: the alias's file, the name as
    // a file, the name under "fonts/" (also with ".ttf" added); else the
    // shipped default and, failing that, the system's DejaVu. The name counts
    // as data (unsafe names are refused). Empty when nothing exists at all.
    // A name that falls back is logged once.
    std::string resolve(const std::string& name);

private:
    FontAliases();
    std::string find(const std::string& file) const;

    std::map<std::string, std::string> aliases_;  // lower-case name -> file
    std::set<std::string> reported_;
};

}  // namespace platform
