#pragma once
// What the fuzz targets share: a quiet log (the decoders log every refusal)
// and a headless director for the targets that make textures or nodes.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Director.h"
#include "platform/LogSink.h"

namespace fuzzsupport {

inline void quietLog(const char* target) {
    platform::setLogSink([](const std::string&) {});
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::perror(target);
    }
}

inline void headlessDirector(const char* target) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::DirectorOptions options;
    options.width = 64;
    options.height = 64;
    options.headless = true;
    options.fixedStep = true;
    if (!platform::Director::getInstance().init(options)) {
        std::fprintf(stderr, "%s: no headless director\n", target);
        std::abort();
    }
}

// A folder of the target's own under the temporary directory, made now; the
// path of `file` inside it.
inline std::string tempFile(const char* target, const std::string& file) {
    const auto dir = std::filesystem::temp_directory_path() /
                     (std::string("hexpop-") + target + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / file).string();
}

}  // namespace fuzzsupport
