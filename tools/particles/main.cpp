// Writes the game's particle descriptions and their pictures into the data
// root's picture folder. Usage: hexpop_particlegen <output-dir>

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "ParticlePlistWriter.h"
#include "ParticleTable.h"

namespace {

// Returns false when opening, writing or closing failed. Binary mode keeps line ends as they are
// in the text on every platform.
bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a late write error, such as a full disk, shows in the stream
    // state tested next.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

// Exit codes: 0 when every file was written, 1 when the folder or a file failed, 2 for wrong
// usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Tests ec because create_directories also returns false when the folder already exists, which
    // is fine here.
    if (ec) {
        std::fprintf(stderr, "particlegen: cannot create %s: %s\n", dir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    // A failed file only sets the status; the loops go on, so one run reports every failure.
    int status = 0;
    for (const particlegen::TextureDef& texture : particlegen::particleTextures()) {
        std::string error;
        if (!particlegen::writeTexture(texture, (dir / texture.file).string(), error)) {
            std::fprintf(stderr, "particlegen: %s\n", error.c_str());
            status = 1;
        }
    }
    for (const particlegen::EmitterDef& effect : particlegen::particleEffects()) {
        if (!writeText(dir / effect.file, particlegen::writeParticlePlist(effect))) {
            std::fprintf(stderr, "particlegen: cannot write %s\n", (dir / effect.file).c_str());
            status = 1;
        }
    }
    // Frees cairo's static caches so leak checkers see only this program.
    cairo_debug_reset_static_data();
    return status;
}
