// Checks the layout files against the layout build's rules and against the
// names the code asks for; a non-zero exit fails the build.
// Usage: hexpop_layoutcheck --names TABLE --src DIR [--src-prefix TEXT]
//                           [--actions ACTIONDATA] [--stamp FILE] SCENE_DIR...

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "LayoutCheck.h"

namespace {

// Returns 2, so main can end with `return usage(...)` and a wrong command line stays distinct from
// a failed check, which returns 1.
int usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s --names TABLE --src DIR [--src-prefix TEXT] [--actions ACTIONDATA] "
                 "[--stamp FILE] SCENE_DIR...\n",
                 self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    layoutcheck::CheckInputs in;
    std::string stamp;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given as the last argument has no value, so it skips its own branch and
        // reaches the '-' test below, which prints the usage text.
        const bool hasValue = i + 1 < argc;
        if (arg == "--names" && hasValue) {
            // The increment consumes the value, so the loop never looks at it as an option: in
            // "--names -x" the table is "-x".
            in.namesTable = argv[++i];
        } else if (arg == "--src" && hasValue) {
            in.sourceDir = argv[++i];
        } else if (arg == "--src-prefix" && hasValue) {
            in.sourcePrefix = argv[++i];
        } else if (arg == "--actions" && hasValue) {
            in.actionData = argv[++i];
        } else if (arg == "--stamp" && hasValue) {
            stamp = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return usage(argv[0]);
        } else {
            in.sceneDirs.emplace_back(arg);
        }
    }
    // The source prefix, the action data and the stamp may be left out. An option given an empty
    // text counts here as not given.
    if (in.namesTable.empty() || in.sourceDir.empty() || in.sceneDirs.empty()) {
        return usage(argv[0]);
    }

    const layoutcheck::CheckReport report = layoutcheck::LayoutCheck::run(in);
    for (const std::string& note : report.notes) {
        std::printf("layoutcheck: note: %s\n", note.c_str());
    }
    for (const std::string& error : report.errors) {
        std::fprintf(stderr, "layoutcheck: error: %s\n", error.c_str());
    }
    if (!report.ok()) {
        std::fprintf(stderr, "layoutcheck: %zu error(s) in %zu layout file(s)\n",
                     report.errors.size(), report.layoutCount);
        return 1;
    }
    std::printf("layoutcheck: %zu layout file(s), %zu name lookup(s) in the code: all good\n",
                report.layoutCount, report.requestCount);
    // Reached only when the report is ok, so a failed check neither creates the stamp nor touches
    // one left by an earlier run.
    if (!stamp.empty()) {
        std::ofstream out(stamp, std::ios::trunc);
        out << "ok\n";
        // A failed open already puts the stream in its fail state and the insertion then does
        // nothing, so this one test also covers a path that cannot be opened.
        if (!out) {
            std::fprintf(stderr, "layoutcheck: cannot write %s\n", stamp.c_str());
            return 1;
        }
    }
    return 0;
}
