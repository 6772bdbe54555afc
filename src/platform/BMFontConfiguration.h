#pragma once
// A bitmap font in the common ".fnt" text form: "info", "common", "page",
// "chars", "char", "kernings" and "kerning" lines of key=value pairs. Pages
// are named relative to the font file and found through the search paths.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

struct BMFontGlyph {
    Rect rect;  // in its page, pixels, y down
    int xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration {
public:
    using Ptr = std::shared_ptr<const BMFontConfiguration>;

    static constexpr int kMaxPages = 16;
    static constexpr size_t kMaxGlyphs = 70000;
    static constexpr size_t kMaxKernings = 200000;

    // The font of that file (parsed once, kept for the process); null when
    // it is missing or broken (logged once per name). The name counts as data.
    static Ptr load(const std::string& fntFile);
    static void purgeCache();
    // Parses the text of a font; `fntFile` names its pages' folder and labels log lines.
    static std::optional<BMFontConfiguration> parse(const std::string& text,
                                                    const std::string& fntFile);

    int lineHeight() const { return lineHeight_; }
    int base() const { return base_; }
    // Page file names under the search paths, by page id.
    const std::vector<std::string>& pages() const { return pages_; }
    const BMFontGlyph* glyph(uint32_t codePoint) const;
    int kerning(uint32_t first, uint32_t second) const;
    size_t glyphCount() const { return glyphs_.size(); }

private:
    int lineHeight_ = 0;
    int base_ = 0;
    std::vector<std::string> pages_;
    std::unordered_map<uint32_t, BMFontGlyph> glyphs_;
    std::unordered_map<uint64_t, int> kernings_;
};

}  // namespace platform
