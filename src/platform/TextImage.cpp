/*
 * Lays out text in a given font and draws it into an RGBA picture. layout() splits the text at
 * newlines, wraps each paragraph and fixes the picture's size and the pixel position of each line;
 * render() draws those lines, first the outline, then the fill over it. Both steps need the same
 * font in the same state, because render() reuses the positions without measuring again.
 */
#include "platform/TextImage.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Utf8.h"

namespace platform::text {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Empty text and a failed measurement both count as 0 wide, which the line breaker takes as
// fitting.
int measure(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

// Bytes of the longest start of `s` that fits in `width` pixels, at least one
// character so that breaking always advances.
size_t fittingBytes(TTF_Font* font, const std::string& s, int width) {
    // TTF_MeasureUTF8 counts characters, while the callers cut by bytes, hence the conversion. A
    // failed call still yields one character.
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(font, s.c_str(), std::max(width, 1), &extent, &count) != 0) {
        count = 0;
    }
    return utf8::prefixBytes(s, static_cast<size_t>(std::max(count, 1)));
}

// Empty pieces are kept: "a\n\nb" at newlines gives "a", "" and "b", so blank lines survive, and
// empty text gives one empty piece.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t end = s.find(sep, start);
        out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return out;
        }
        start = end + 1;
    }
}

// Breaks one paragraph into lines no wider than `width` (0: no limit but the
// picture's), between words where possible.
void breakParagraph(TTF_Font* font, const std::string& paragraph, int width, int maxWidth,
                    std::vector<std::string>& lines) {
    const int limit = width > 0 ? std::min(width, maxWidth) : maxWidth;
    // Without a wrap width the paragraph stays one line, and what passes the limit is cut off, not
    // moved to a next line.
    if (width <= 0) {
        std::string line = paragraph;
        if (measure(font, line) > limit) {
            line.resize(fittingBytes(font, line, limit));
        }
        lines.push_back(line);
        return;
    }
    std::string line;
    // An empty `line` cannot stand in for this flag: a leading blank makes an empty first word,
    // and " b" must become "" and then " b", not "b".
    bool started = false;
    for (std::string word : split(paragraph, ' ')) {
        std::string candidate = started ? line + " " + word : word;
        if (measure(font, candidate) <= limit) {
            line = std::move(candidate);
            started = true;
            continue;
        }
        // The blank between the finished line and this word is dropped at the break.
        if (started) {
            lines.push_back(line);
        }
        // A word wider than the line is broken where it must.
        while (measure(font, word) > limit) {
            // With room for three equal glyphs, "abcdefgh" pushes "abc" and "def" and leaves "gh"
            // as the open line, which later words may join.
            size_t n = fittingBytes(font, word, limit);
            lines.push_back(word.substr(0, n));
            word.erase(0, n);
        }
        line = word;
        started = true;
    }
    // Pushed even when empty, so an empty paragraph still takes up a line.
    lines.push_back(line);
}

// Draws `src` over the picture at (x, y), clipped ("over" on straight alpha).
void blendOver(RgbaImage& image, const SDL_Surface& src, int x, int y) {
    for (int sy = 0; sy < src.h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= image.height) {
            continue;
        }
        // Rows are stepped by `pitch`, as a surface may pad them beyond w * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(src.pixels) + sy * src.pitch;
        for (int sx = 0; sx < src.w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= image.width) {
                continue;
            }
            const uint8_t* s = row + sx * 4;
            // This also keeps `oa`, the divisor below, above 0.
            if (s[3] == 0) {
                continue;
            }
            uint8_t* d = &image.pixels[(static_cast<size_t>(dy) * image.width + dx) * 4];
            const double sa = s[3] / 255.0, da = d[3] / 255.0;
            // White at alpha 128 over opaque black gives `oa` 1 and channels of 128; over a clear
            // pixel `da` is 0 and the source colour comes through unchanged.
            const double oa = sa + da * (1 - sa);
            for (int c = 0; c < 3; ++c) {
                const double v = (s[c] * sa + d[c] * da * (1 - sa)) / oa;
                d[c] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
            }
            d[3] = static_cast<uint8_t>(std::lround(oa * 255.0));
        }
    }
}

// `shift` moves each line up and left. With a line at x 3 and an outline of 3, the outlined glyphs
// start at 0 and the fill at 3, which centres one on the other. A line that fails to render is
// left out and the rest are still drawn.
void drawLines(TTF_Font* font, const TextLayout& layout, const Color3B& color, int shift,
               RgbaImage& image) {
    const SDL_Color c{color.r, color.g, color.b, 255};
    for (const TextLayout::Line& line : layout.lines) {
        if (line.text.empty()) {
            continue;
        }
        SurfacePtr rendered(TTF_RenderUTF8_Blended(font, line.text.c_str(), c));
        if (!rendered) {
            continue;
        }
        // blendOver reads four bytes a pixel in the order R, G, B, A.
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (rgba) {
            blendOver(image, *rgba, line.x - shift, line.y - shift);
        }
    }
}

}  // namespace

TextLayout layout(TTF_Font* font, const std::string& textIn, const TextBox& box) {
    TextLayout out;
    if (font == nullptr || textIn.empty()) {
        return out;
    }
    const int o = std::clamp(box.outline, 0, kMaxOutline);
    out.outline = o;
    const int maxLine = kMaxImageSide - 2 * o;
    // The outline takes room on both sides: a box 100 wide with outline 3 wraps at 94. The floor
    // of 1 matters because 0 would turn wrapping off.
    const int wrap = box.width > 0 ? std::max(box.width - 2 * o, 1) : 0;
    std::vector<std::string> lines;
    const int skip = std::max(TTF_FontLineSkip(font), 1);
    const int fontHeight = std::max(TTF_FontHeight(font), 1);
    for (std::string paragraph : split(textIn, '\n')) {
        std::erase(paragraph, '\r');
        breakParagraph(font, paragraph, wrap, maxLine, lines);
        // The first line takes the font height and each further one a line skip: 3 lines at skip
        // 20 and height 24 need 64. Past the limit no more paragraphs are measured, and the loop
        // below drops the surplus lines. breakParagraph adds at least one line, so size() - 1
        // cannot wrap around.
        if (static_cast<long>(lines.size() - 1) * skip + fontHeight > maxLine) {
            break;
        }
    }
    while (!lines.empty() && static_cast<long>(lines.size() - 1) * skip + fontHeight > maxLine) {
        lines.pop_back();
    }
    const int blockHeight =
        lines.empty() ? 0 : static_cast<int>(lines.size() - 1) * skip + fontHeight;
    int blockWidth = 0;
    std::vector<int> widths;
    for (const std::string& line : lines) {
        widths.push_back(measure(font, line));
        blockWidth = std::max(blockWidth, widths.back());
    }
    // A box side of 0 or less means as large as the text and its outline.
    out.width = std::min(box.width > 0 ? box.width : blockWidth + 2 * o, kMaxImageSide);
    out.height = std::min(box.height > 0 ? box.height : blockHeight + 2 * o, kMaxImageSide);
    // Negative when a fixed box is too small: at -10, centring starts the text 5 pixels higher,
    // and blendOver clips what sticks out.
    const double freeHeight = out.height - 2 * o - blockHeight;
    const int top = o + static_cast<int>(std::lround(freeHeight * alignmentShare(box.vAlign)));
    for (size_t i = 0; i < lines.size(); ++i) {
        const double freeWidth = out.width - 2 * o - widths[i];
        TextLayout::Line line;
        line.text = lines[i];
        line.width = widths[i];
        line.x = o + static_cast<int>(std::lround(freeWidth * alignmentShare(box.hAlign)));
        line.y = top + static_cast<int>(i) * skip;
        out.lines.push_back(std::move(line));
    }
    return out;
}

RgbaImage render(TTF_Font* font, const TextLayout& layout, const Color3B& fillColor,
                 const Color3B& outlineColor, bool fill, bool outline) {
    RgbaImage image;
    if (font == nullptr || layout.width <= 0 || layout.height <= 0) {
        return image;
    }
    image.width = layout.width;
    image.height = layout.height;
    // Zeroed pixels are fully transparent, the start that blendOver needs, as it reads the alpha
    // already there.
    image.pixels.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    if (outline && layout.outline > 0) {
        // The outlined glyphs are the fill's grown by the thickness on each side.
        TTF_SetFontOutline(font, layout.outline);
        drawLines(font, layout, outlineColor, layout.outline, image);
        // The outline is a state of the font, so it must be reset before the fill is drawn and
        // before the font is used for measuring again.
        TTF_SetFontOutline(font, 0);
    }
    if (fill) {
        drawLines(font, layout, fillColor, 0, image);
    }
    return image;
}

}  // namespace platform::text
