// hexpop_sfx: renders the game's sound effects (WAV) and music loops (Ogg
// Vorbis) into a directory. Everything is synthesised from fixed recipes and
// seeds, so each run writes the same bytes.
//
//   hexpop_sfx --out DIR [FILE...]   write every file (or only the named ones)
//   hexpop_sfx --list                print the file names

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Catalogue.h"
#include "OggVorbisWriter.h"
#include "WavWriter.h"

namespace fs = std::filesystem;
using namespace hexpop::sfx;

namespace {

// Writes beside the target and renames, so an interrupted build never leaves
// a half-written file that looks finished.
bool writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // The suffix is added to the full name, so the temporary file sits in the target's directory
    // and the rename does not have to cross file systems.
    const fs::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the single check below catches a failed open, write or
        // flush. Left to the destructor, a flush error would go unseen.
        out.close();
        if (!out) {
            std::fprintf(stderr, "hexpop_sfx: cannot write %s\n", tmp.string().c_str());
            return false;
        }
    }
    std::error_code ec;
    // Replaces an existing file of that name. The stream is already closed by this point.
    fs::rename(tmp, path, ec);
    if (ec) {
        std::fprintf(stderr, "hexpop_sfx: cannot rename onto %s: %s\n", path.string().c_str(),
                     ec.message().c_str());
        // This call overwrites ec, so the rename error has to be printed first.
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// Renders, encodes and writes one asset. Each failure is reported on stderr and returned as false,
// leaving the caller free to go on with the next asset.
bool produce(const Asset& asset, const fs::path& dir) {
    const Sound sound = asset.render();
    if (sound.frames() == 0) {
        std::fprintf(stderr, "hexpop_sfx: %.*s: the recipe rendered nothing\n",
                     static_cast<int>(asset.file.size()), asset.file.data());
        return false;
    }
    std::vector<std::uint8_t> bytes;
    // The extension picks the encoder; a name that does not end in .ogg is written as WAV.
    if (std::string_view(asset.file).ends_with(".ogg")) {
        std::string error;
        if (!encodeOggVorbis(sound, OggOptions{}, bytes, error)) {
            std::fprintf(stderr, "hexpop_sfx: %.*s: %s\n", static_cast<int>(asset.file.size()),
                         asset.file.data(), error.c_str());
            return false;
        }
    } else {
        bytes = encodeWav(sound);
    }
    // Reached only once encoding has succeeded, so a recipe or encoder failure leaves an earlier
    // output file untouched.
    return writeFile(dir / fs::path(asset.file), bytes);
}

int usage() {
    std::fprintf(stderr, "usage: hexpop_sfx --out DIR [FILE...] | hexpop_sfx --list\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Drops the program name, so args[0] is the first real argument. The views point into argv,
    // which lasts for the whole run.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--list") {
        for (const Asset& a : catalogue()) {
            std::printf("%.*s\n", static_cast<int>(a.file.size()), a.file.data());
        }
        return 0;
    }
    // Also catches --list followed by further arguments, and --out without a directory.
    if (args.size() < 2 || args[0] != "--out") {
        return usage();
    }
    const fs::path dir(args[1]);
    std::error_code ec;
    // A directory that already exists is not an error, but the call then returns false, so ec is
    // tested instead of the result.
    fs::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "hexpop_sfx: cannot create %s: %s\n", dir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    // The pointers are used after the loops that fill them, so catalogue entries must stay in
    // place until the end of main.
    std::vector<const Asset*> wanted;
    if (args.size() == 2) {
        for (const Asset& a : catalogue()) {
            wanted.push_back(&a);
        }
    } else {
        // All names are resolved before anything is rendered, so one unknown name stops the run
        // with no sound file written. A name given twice is produced twice.
        for (std::size_t i = 2; i < args.size(); ++i) {
            const Asset* a = findAsset(args[i]);
            if (a == nullptr) {
                std::fprintf(stderr, "hexpop_sfx: unknown file %.*s (see --list)\n",
                             static_cast<int>(args[i].size()), args[i].data());
                return 2;
            }
            wanted.push_back(a);
        }
    }
    bool ok = true;
    for (const Asset* a : wanted) {
        // produce stands left of && so that it runs even after an earlier failure; the other way
        // round, the first failure would skip the remaining files.
        ok = produce(*a, dir) && ok;
    }
    return ok ? 0 : 1;
}
