// Draws the game's pictures and atlases into the data root's picture folder.
// Usage: hexpop_picgen <output-dir>

#include "ArtTables.h"
#include "MapArt.h"
#include "SocialArt.h"
#include "StartArt.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Frees the font caches that cairo's text drawing fills, so leak checkers
// see only this program's own allocations. Runs after every cairo object
// of main is gone.
struct FontCacheCleanup {
    FontCacheCleanup() = default;
    FontCacheCleanup(const FontCacheCleanup&) = delete;
    FontCacheCleanup& operator=(const FontCacheCleanup&) = delete;
    ~FontCacheCleanup() {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

}  // namespace

int main(int argc, char** argv) {
    const FontCacheCleanup cleanup;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "picgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }

    std::string error;
    for (const picgen::FrameDef& picture : picgen::standalonePictures()) {
        picgen::SurfacePtr s = picgen::renderFrame(picture, error);
        if (!s || !picgen::writePng(s.get(), dir / picture.name, error)) {
            std::fprintf(stderr, "picgen: %s\n", error.c_str());
            return 1;
        }
    }
    for (const picgen::AtlasDef& atlas :
         {picgen::ui1Atlas(), picgen::ui2Atlas(), picgen::bubbleAtlas(), picgen::uiNew1Atlas(),
          picgen::uiNew2Atlas(), picgen::loadingAtlas(), picgen::mapAtlas(1), picgen::mapAtlas(2),
          picgen::mapAtlas(3), picgen::mapAtlas(4), picgen::mapAtlas(5), picgen::mapAtlas(6),
          picgen::mapAtlas(7), picgen::mapAtlas(8)}) {
        if (!picgen::buildAtlas(atlas, dir, error)) {
            std::fprintf(stderr, "picgen: %s\n", error.c_str());
            return 1;
        }
    }
    if (!picgen::writeVirtualPlayers(dir.parent_path() / "data", error)) {
        std::fprintf(stderr, "picgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
