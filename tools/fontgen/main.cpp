// Bakes the game's bitmap fonts from the DejaVu TrueType fonts.
// Usage: hexpop_fontgen <truetype-dir> <output-dir>

#include "FntWriter.h"
#include "FontBaker.h"
#include "PagePng.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

struct FontRow {
    const char* name;
    const char* ttf;
    int size;
    int outline;
};

// Every bitmap font of the game. Bitmap-font labels look for the TrueType
// name with "_60.fnt" in place of ".ttf".
const FontRow kFonts[] = {
    {"courier_10", "DejaVuSansMono.ttf", 10, 0},
    {"number_60", "DejaVuSans-Bold.ttf", 60, 4},
    {"DejaVuSans-Bold_60", "DejaVuSans-Bold.ttf", 60, 0},
};

// Replaces any existing file. Binary mode keeps the line ends as plain \n on every platform.
bool writeText(const std::string& text, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a late failure such as a full disk shows in the stream state
    // tested next.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for wrong usage, 1 for the first failure and 0 when every font is written. A failure
// stops the run, and files written before it stay in the output folder.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <truetype-dir> <output-dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path ttfDir = argv[1];
    const std::filesystem::path outDir = argv[2];
    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "fontgen: cannot create %s: %s\n", outDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (const FontRow& row : kFonts) {
        // A fresh definition per row keeps the defaults for what the table lacks: the outline
        // colour and code points 32 to 126.
        fontgen::FontDef def;
        def.name = row.name;
        def.ttfFile = (ttfDir / row.ttf).string();
        def.size = row.size;
        def.outline = row.outline;
        fontgen::BakedFont baked;
        std::string error;
        // The short circuit matters: the page is written only after a successful bake, and error
        // holds the message of whichever step failed.
        if (!fontgen::bakeFont(def, baked, error) ||
            !fontgen::writePagePng(baked.pixels, baked.width, baked.height,
                                   outDir / baked.fnt.pageFile, error)) {
            std::fprintf(stderr, "fontgen: %s\n", error.c_str());
            return 1;
        }
        // The description comes after its page, so number_60.fnt is written only once
        // number_60.png has been.
        const std::filesystem::path fntFile = outDir / (def.name + ".fnt");
        if (!writeText(fontgen::writeFnt(baked.fnt), fntFile)) {
            std::fprintf(stderr, "fontgen: cannot write %s\n", fntFile.c_str());
            return 1;
        }
    }
    return 0;
}
