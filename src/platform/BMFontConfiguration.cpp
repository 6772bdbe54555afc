/*
 * Reads the text of a bitmap font line by line into glyph, kerning and page tables, and hands out
 * finished fonts as shared read-only objects. A load looks first among the fonts already parsed,
 * then among the names that failed, and only then reads and parses the file. Each line is split
 * into a tag and key=value pairs, whose numbers pass one common range check. Damaged character or
 * kerning lines are dropped, while a bad common or page line, or too many entries, rejects the
 * whole font.
 */
#include "platform/BMFontConfiguration.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/FileUtils.h"
#include "platform/LogSink.h"

namespace platform {

namespace {

// Generous bounds for every number of a font: a side of a page, an offset.
constexpr long kMaxMagnitude = 1 << 16;

// One line of the font, split but not yet checked; a missing key and a malformed number both come
// out of number() as no value.
struct Fields {
    std::string tag;
    std::map<std::string, std::string> values;

    std::optional<long> number(const std::string& key) const {
        auto it = values.find(key);
        if (it == values.end()) {
            return std::nullopt;
        }
        const char* s = it->second.c_str();
        char* end = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so an ERANGE left by an
        // earlier call would reject a good number.
        errno = 0;
        // An empty value leaves end at s, and "12px" leaves it at the "p"; both are refused, as
        // the whole value must be a number.
        long v = std::strtol(s, &end, 10);
        // "padding=0,0,0,0" and the like hold lists; only plain numbers count here.
        if (end == s || *end != '\0' || errno == ERANGE || v > kMaxMagnitude ||
            v < -kMaxMagnitude) {
            return std::nullopt;
        }
        return v;
    }
};

// Splits `tag key=value key="quoted value" ...`.
Fields fields(const std::string& line) {
    Fields f;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
    };
    skipBlanks();
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        f.tag += line[i++];
    }
    // Each round takes one pair. A word without "=" is stored with an empty value, which number()
    // refuses.
    while (true) {
        skipBlanks();
        if (i >= line.size()) {
            return f;
        }
        std::string key;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') {
            key += line[i++];
        }
        std::string value;
        if (i < line.size() && line[i] == '=') {
            ++i;
            if (i < line.size() && line[i] == '"') {
                // Blanks inside the quotes belong to the value, so file="a b.png" gives a b.png.
                // Without a closing quote the rest of the line is taken and i ends one past the
                // size, which is why the loops test with < and >= rather than for equality.
                size_t close = line.find('"', i + 1);
                if (close == std::string::npos) {
                    close = line.size();
                }
                value = line.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                    value += line[i++];
                }
            }
        }
        // A key given twice on a line keeps its last value.
        f.values[key] = value;
    }
}

// Keeps the slash, so "fonts/a.fnt" gives "fonts/" and a page name can be appended directly; a
// name without a slash gives an empty folder.
std::string directoryOf(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// Holds only fonts that parsed; names that did not are in failed().
std::map<std::string, BMFontConfiguration::Ptr>& cache() {
    static std::map<std::string, BMFontConfiguration::Ptr> fonts;
    return fonts;
}

// Names whose reading or parsing failed. load() answers null for them without touching the file or
// logging again.
std::set<std::string>& failed() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

// Builds the font in a local object and returns it only after the last check, so a caller does not
// get a half-filled one. Lines may come in any order, because page presence and the common line
// are checked after the loop.
std::optional<BMFontConfiguration> BMFontConfiguration::parse(const std::string& text,
                                                              const std::string& fntFile) {
    BMFontConfiguration font;
    bool haveCommon = false;
    size_t badChars = 0;
    std::map<long, std::string> pages;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const Fields f = fields(text.substr(start, end - start));
        start = end + 1;
        if (f.tag == "common") {
            auto lineHeight = f.number("lineHeight");
            if (!lineHeight || *lineHeight <= 0) {
                platform::logFormat("BMFont: %s has a bad common line", fntFile.c_str());
                return std::nullopt;
            }
            font.lineHeight_ = static_cast<int>(*lineHeight);
            // A font without a usable base value gets its line height as the base.
            font.base_ = static_cast<int>(f.number("base").value_or(*lineHeight));
            haveCommon = true;
        } else if (f.tag == "page") {
            auto id = f.number("id");
            auto file = f.values.find("file");
            // The id limit also bounds the page table, which is sized by the highest id. The file
            // name is checked as written in the font, before the folder is put in front.
            if (!id || *id < 0 || *id >= kMaxPages || file == f.values.end() ||
                !FileUtils::isSafeDataName(file->second)) {
                platform::logFormat("BMFont: %s has a bad page line", fntFile.c_str());
                return std::nullopt;
            }
            pages[*id] = directoryOf(fntFile) + file->second;
        } else if (f.tag == "char") {
            auto id = f.number("id");
            auto x = f.number("x"), y = f.number("y");
            auto w = f.number("width"), h = f.number("height");
            auto xo = f.number("xoffset"), yo = f.number("yoffset"), xa = f.number("xadvance");
            const long page = f.number("page").value_or(0);
            // Id, position, size and advance are required and, apart from the advance, must not be
            // negative. Offsets and page fall back to 0. A failing line is only counted, so one
            // log line at the end covers them all.
            if (!id || *id < 0 || *id > 0x10FFFF || !x || !y || !w || !h || *x < 0 || *y < 0 ||
                *w < 0 || *h < 0 || !xa || page < 0 || page >= kMaxPages) {
                ++badChars;
                continue;
            }
            if (font.glyphs_.size() >= kMaxGlyphs) {
                platform::logFormat("BMFont: %s has too many characters", fntFile.c_str());
                return std::nullopt;
            }
            BMFontGlyph g;
            g.rect = Rect(*x, *y, *w, *h);
            g.xOffset = static_cast<int>(xo.value_or(0));
            g.yOffset = static_cast<int>(yo.value_or(0));
            g.xAdvance = static_cast<int>(*xa);
            // A char line can name a page that no page line declares, so this index needs a bounds
            // check against pages() before use.
            g.page = static_cast<int>(page);
            font.glyphs_[static_cast<uint32_t>(*id)] = g;
        } else if (f.tag == "kerning") {
            auto first = f.number("first"), second = f.number("second");
            auto amount = f.number("amount");
            if (!first || !second || !amount || *first < 0 || *second < 0) {
                continue;
            }
            if (font.kernings_.size() >= kMaxKernings) {
                platform::logFormat("BMFont: %s has too many kerning pairs", fntFile.c_str());
                return std::nullopt;
            }
            // The first character fills the upper 32 bits and the second the lower, so the pair
            // 65, 86 becomes 65 * 2^32 + 86 and differs from 86, 65. kerning() must build its key
            // the same way.
            const uint64_t key =
                (static_cast<uint64_t>(*first) << 32) | static_cast<uint64_t>(*second);
            font.kernings_[key] = static_cast<int>(*amount);
        }
        // "info", "chars", "kernings" and unknown lines carry nothing needed.
    }
    if (!haveCommon || pages.empty()) {
        platform::logFormat("BMFont: %s lacks its common or page line", fntFile.c_str());
        return std::nullopt;
    }
    // Page ids are small; gaps stay empty names (their glyphs draw nothing).
    font.pages_.resize(static_cast<size_t>(pages.rbegin()->first) + 1);
    // With page ids 0 and 2 the table has three slots and slot 1 stays empty, so an id is also its
    // index.
    for (auto& [id, name] : pages) {
        font.pages_[static_cast<size_t>(id)] = std::move(name);
    }
    if (badChars > 0) {
        platform::logFormat("BMFont: %s: skipped %zu bad character lines", fntFile.c_str(),
                            badChars);
    }
    return font;
}

BMFontConfiguration::Ptr BMFontConfiguration::load(const std::string& fntFile) {
    if (auto it = cache().find(fntFile); it != cache().end()) {
        return it->second;
    }
    if (failed().count(fntFile) != 0) {
        return nullptr;
    }
    auto bytes = FileUtils::getInstance().getDataFromDataName(fntFile);
    if (!bytes) {
        platform::logFormat("BMFont: cannot read %s", fntFile.c_str());
        failed().insert(fntFile);
        return nullptr;
    }
    auto parsed = parse(*bytes, fntFile);
    if (!parsed) {
        failed().insert(fntFile);
        return nullptr;
    }
    // The parsed font is moved into a const object, so everyone who loads this name can share it
    // unchanged.
    auto font = std::make_shared<const BMFontConfiguration>(std::move(*parsed));
    cache()[fntFile] = font;
    return font;
}

// Fonts still held through a Ptr live on; a later load() reads the file afresh, also for names
// that failed before.
void BMFontConfiguration::purgeCache() {
    cache().clear();
    failed().clear();
}

// The pointer leads into this font's own table, so the caller must keep the font alive while using
// it; null means the font lacks the character.
const BMFontGlyph* BMFontConfiguration::glyph(uint32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BMFontConfiguration::kerning(uint32_t first, uint32_t second) const {
    if (kernings_.empty()) {
        return 0;
    }
    auto it = kernings_.find((static_cast<uint64_t>(first) << 32) | second);
    return it == kernings_.end() ? 0 : it->second;
}

}  // namespace platform
