/*
 * Turns UTF-8 text into positioned glyph boxes and draws them from the font's page images. Setters
 * that change the font, text, alignment or widths run the whole layout again, which decodes the
 * text, wraps it, places the glyphs line by line and then aligns the lines. Drawing only walks the
 * stored result and fetches page textures when they are first needed.
 */
#include "platform/LabelBMFont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Director.h"
#include "platform/LogSink.h"
#include "platform/PicturePart.h"
#include "platform/Utf8.h"

namespace platform {

LabelBMFont::Ptr LabelBMFont::create() {
    return std::make_shared<LabelBMFont>();
}

LabelBMFont::Ptr LabelBMFont::create(const std::string& text, const std::string& fntFile,
                                     TextHAlignment alignment) {
    auto label = create();
    // Set directly, since there is nothing to lay out yet.
    label->align_ = alignment;
    label->setFntFile(fntFile);
    label->setString(text);
    return label;
}

LabelBMFont::LabelBMFont() {
    setAnchorPoint(Vec2(0.5, 0.5));
}

bool LabelBMFont::setFntFile(const std::string& fntFile) {
    fntFile_ = fntFile;
    // An empty name just empties the label; a bad font is logged once.
    font_ = fntFile.empty() ? nullptr : BMFontConfiguration::load(fntFile);
    // Cached textures are indexed by the old font's page numbers, so they must go with it. The
    // layout then runs even without a font, to clear the old glyphs.
    pages_.clear();
    relayout();
    return font_ != nullptr;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    relayout();
}

void LabelBMFont::setAlignment(TextHAlignment a) {
    if (a != align_) {
        align_ = a;
        relayout();
    }
}

void LabelBMFont::setSpaceWidth(double width) {
    if (width != spaceWidth_) {
        spaceWidth_ = width;
        relayout();
    }
}

void LabelBMFont::setWidth(double width) {
    if (width != lineWidth_) {
        lineWidth_ = width;
        relayout();
    }
}

// The custom width applies only to the plain space character. Any other character missing from the
// font advances by 0.
double LabelBMFont::advanceOf(uint32_t cp, const BMFontGlyph* g) const {
    if (cp == ' ' && spaceWidth_ > 0) {
        return spaceWidth_;
    }
    return g != nullptr ? g->xAdvance : 0;
}

// Breaks lines greedily by summed advances, without kerning or glyph offsets. With every advance
// 10 and a width of 50, "ab cde" reaches 60 at 'e', so the space becomes a line break and the pen
// restarts at 20 for "cd"; "abcdefg" has no space and gets a break before 'f'. Needs a loaded font
// whenever a width is set, which relayout() checks before calling.
std::vector<uint32_t> LabelBMFont::wrapped(const std::vector<uint32_t>& codePoints) const {
    if (lineWidth_ <= 0) {
        return codePoints;
    }
    std::vector<uint32_t> out;
    out.reserve(codePoints.size() + 8);
    double penX = 0;
    size_t lineStart = 0;  // index in `out` of the current line's first character
    size_t lastSpace = std::string::npos;
    auto lineAdvance = [&](size_t from) {
        double x = 0;
        for (size_t i = from; i < out.size(); ++i) {
            x += advanceOf(out[i], font_->glyph(out[i]));
        }
        return x;
    };
    for (uint32_t cp : codePoints) {
        if (cp == '\n') {
            out.push_back(cp);
            penX = 0;
            lineStart = out.size();
            lastSpace = std::string::npos;
            continue;
        }
        const double advance = advanceOf(cp, font_->glyph(cp));
        // A line keeps at least one character, so a glyph wider than the limit gets a line of its
        // own instead of an endless run of breaks. A space never triggers a break: it may hang
        // over the edge and be replaced by the break when the next character arrives.
        if (penX + advance > lineWidth_ && out.size() > lineStart && cp != ' ') {
            if (lastSpace != std::string::npos) {
                out[lastSpace] = '\n';
                lineStart = lastSpace + 1;
                // The characters after the replaced space are already in `out` and now open the
                // new line, so their advances are summed again.
                penX = lineAdvance(lineStart);
            } else {
                out.push_back('\n');
                lineStart = out.size();
                penX = 0;
            }
            lastSpace = std::string::npos;
        }
        if (cp == ' ') {
            lastSpace = out.size();
        }
        out.push_back(cp);
        penX += advance;
    }
    return out;
}

void LabelBMFont::relayout() {
    markChanged();
    // Cleared before the checks, so a label that loses its font or text keeps no old glyphs.
    glyphs_.clear();
    if (!font_ || text_.empty()) {
        setContentSize(Size());
        return;
    }
    std::vector<uint32_t> codePoints = utf8::decode(text_);
    // The limit counts characters before wrapping; line breaks inserted later don't count towards
    // it.
    if (codePoints.size() > kMaxGlyphs) {
        logFormat("LabelBMFont: text of %zu characters cut to %zu", codePoints.size(), kMaxGlyphs);
        codePoints.resize(kMaxGlyphs);
    }
    codePoints = wrapped(codePoints);
    // First pass: positions from each line's top-left, y down; line widths.
    struct Placed {
        Glyph glyph;
        double x, top;
        size_t line;
    };
    std::vector<Placed> placed;
    // Starts with one line, so the maximum taken below always has an element. A trailing line
    // break adds an empty line that counts towards the height.
    std::vector<double> lineWidths(1, 0.0);
    double penX = 0;
    uint32_t previous = 0;
    for (uint32_t cp : codePoints) {
        if (cp == '\n') {
            lineWidths.push_back(0);
            penX = 0;
            // Zero means no left neighbour, so no kerning is applied across a line break.
            previous = 0;
            continue;
        }
        const BMFontGlyph* g = font_->glyph(cp);
        if (g == nullptr) {
            // A character the font lacks takes no room; a space still takes its width.
            penX += advanceOf(cp, g);
            continue;
        }
        if (previous != 0) {
            penX += font_->kerning(previous, cp);
        }
        Placed p;
        p.glyph.codePoint = cp;
        p.glyph.page = g->page;
        p.glyph.rect = g->rect;
        p.x = penX + g->xOffset;
        p.top = g->yOffset;
        p.line = lineWidths.size() - 1;
        placed.push_back(p);
        penX += advanceOf(cp, g);
        // The line reaches to the pen or to the glyph's right edge, whichever is further.
        lineWidths.back() = std::max({lineWidths.back(), penX, p.x + g->rect.size.width});
        previous = cp;
    }
    const double width = *std::max_element(lineWidths.begin(), lineWidths.end());
    const double lineHeight = font_->lineHeight();
    const double height = lineHeight * static_cast<double>(lineWidths.size());
    const double share = alignmentShare(align_);
    for (Placed& p : placed) {
        // Alignment has to wait for this second pass, because the widest line is known only once
        // all are placed. Rounding makes the shift a whole number: a line of 61 in a width of 100
        // with a share of 0.5 moves by 20, not 19.5.
        const double shift = std::round((width - lineWidths[p.line]) * share);
        const double lineTop = height - lineHeight * static_cast<double>(p.line);
        const Size& s = p.glyph.rect.size;
        // Turns the downward offsets into a box measured up from the label's bottom. With two
        // lines of height 20, the second line's top is at 20, so a glyph 12 high with an offset of
        // 3 starts at 20 - 3 - 12 = 5.
        p.glyph.dest = Rect(p.x + shift, lineTop - p.top - s.height, s.width, s.height);
        glyphs_.push_back(p.glyph);
    }
    setContentSize(Size(width, height));
}

// Returns null for a page the font doesn't have or whose image can't be fetched. The pointer is
// borrowed from pages_, which keeps the texture alive until the entry is replaced or the font
// changes.
const Texture2D* LabelBMFont::pageTexture(int page) {
    if (!font_ || page < 0 || page >= static_cast<int>(font_->pages().size())) {
        return nullptr;
    }
    // setFntFile() empties the list, so the first request after a font change sizes it to the new
    // font.
    if (pages_.size() != font_->pages().size()) {
        pages_.assign(font_->pages().size(), nullptr);
    }
    auto& texture = pages_[static_cast<size_t>(page)];
    // A page of a renderer that has gone is fetched again.
    if ((!texture || texture->sdl() == nullptr) && !font_->pages()[page].empty()) {
        texture = Director::getInstance().getTextureCache().addImage(font_->pages()[page]);
    }
    return texture.get();
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& world, double opacity) {
    if (glyphs_.empty()) {
        return;
    }
    const Color3B& c = getColor();
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
    const Color4B tint{c.r, c.g, c.b, alpha};
    for (const Glyph& g : glyphs_) {
        // A glyph with an empty rectangle, as a space may have, has already moved the pen during
        // layout and has nothing to draw.
        if (g.rect.size.width <= 0 || g.rect.size.height <= 0) {
            continue;
        }
        const Texture2D* page = pageTexture(g.page);
        // Glyphs outside their page (a broken font) are not drawn.
        if (page == nullptr || g.rect.maxX() > page->pixelsWide() ||
            g.rect.maxY() > page->pixelsHigh()) {
            continue;
        }
        drawPicturePart(renderer, world, *page, g.rect, false,
                        PicturePart{0, 0, g.rect.size.width, g.rect.size.height}, g.dest, false,
                        false, tint, false);
    }
}

}  // namespace platform
