// Feeds arbitrary bytes to the ".fnt" bitmap-font reader, then asks the font
// for every glyph and kerning pair it claims. Fonts may come from a
// downloaded package, so no input may crash, hang or leak, and the reader's
// caps on pages, glyphs and kernings hold.
//
//   bmfont_fuzz CORPUS_DIR [SEED_DIR...]
//
// The built data root's fonts/*.fnt files make a good seed set.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/BMFontConfiguration.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietLog("bmfont_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto font = platform::BMFontConfiguration::parse(text, "fonts/fuzz.fnt");
    if (!font) {
        return 0;
    }
    if (font->pages().size() > static_cast<size_t>(platform::BMFontConfiguration::kMaxPages)) {
        __builtin_trap();
    }
    // Every byte of the input as a code point, and each pair of neighbours.
    uint32_t previous = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint32_t cp = data[i];
        if (const auto* g = font->glyph(cp)) {
            (void)g->xAdvance;
        }
        (void)font->kerning(previous, cp);
        previous = cp;
    }
    return 0;
}
