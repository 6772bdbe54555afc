// Feeds arbitrary bytes to the level-file decoder. Level files can come from
// a downloaded package, so no input may crash it, hang it or leak.
//
//   level_decoder_fuzz CORPUS_DIR [SEED_DIR...]
//
// The built data root's data/level_N.mp files make a good seed set.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "board/BubbleConfig.h"
#include "board/LevelFile.h"

namespace {

const BubbleConfig& config() {
    static const BubbleConfig c = [] {
        std::ifstream in(HEXPOP_BUBBLECONFIG, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return BubbleConfig(nlohmann::json::parse(text.str()));
    }();
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    config();
    // The decoder logs every refusal; keep the fuzzer's own output readable.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) {
        std::perror("level_decoder_fuzz: /dev/null");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto level = LevelFile::decode(bytes, config(), "fuzz");
    if (level) {
        // What the decoder accepts must be usable as it says.
        if (level->totalHeight < 1 || level->honeycount < 0 || level->bigHoneyCount < 0) {
            __builtin_trap();
        }
        for (const LevelBubble& b : level->bubbles) {
            if (b.cell.column < 0 || b.cell.column >= BoardGeometry::kCellsAcross ||
                b.cell.row < 0 || b.cell.row >= level->totalHeight) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
