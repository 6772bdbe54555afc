#pragma once
// A label of a bitmap font (".fnt"): one quad per glyph, placed by the
// glyph's offsets and advance and the font's kerning, lines broken at line
// breaks and aligned left, centred or right within the widest line. The node
// colour tints the glyphs. A missing or broken font gives an empty label.

#include <memory>
#include <string>
#include <vector>

#include "platform/BMFontConfiguration.h"
#include "platform/Node.h"
#include "platform/TextAlignment.h"
#include "platform/Texture.h"

namespace platform {

class LabelBMFont : public Node {
public:
    using Ptr = std::shared_ptr<LabelBMFont>;

    // Glyphs laid out at most; the rest of a longer text is dropped (logged).
    static constexpr size_t kMaxGlyphs = 16384;

    static Ptr create();
    static Ptr create(const std::string& text, const std::string& fntFile,
                      TextHAlignment alignment = TextHAlignment::Left);
    LabelBMFont();

    // False when the font cannot be used (logged) or the name is empty; the
    // label is then empty.
    bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return fntFile_; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setAlignment(TextHAlignment a);
    TextHAlignment getAlignment() const { return align_; }
    // The advance of a space in the font's units; 0 or less: the font's own.
    void setSpaceWidth(double width);
    double getSpaceWidth() const { return spaceWidth_; }
    // The widest a line may be, in the label's units: a longer line breaks at
    // its last space (or, within a word longer than the width, before the
    // character that overflows). 0 or less: lines break only at "\n".
    void setWidth(double width);
    double getWidth() const { return lineWidth_; }

    // A laid-out glyph: its rectangle in its page and its box in the label.
    struct Glyph {
        uint32_t codePoint = 0;
        int page = 0;
        Rect rect;
        Rect dest;
    };
    const std::vector<Glyph>& getGlyphs() const { return glyphs_; }

    void draw(Renderer& renderer, const AffineTransform& world, double opacity) override;

private:
    void relayout();
    // The advance of `cp` (its glyph `g`, or null), with the space width applied.
    double advanceOf(uint32_t cp, const BMFontGlyph* g) const;
    // `codePoints` with a "\n" in place of the space (or before the
    // character) where each line longer than the line width breaks.
    std::vector<uint32_t> wrapped(const std::vector<uint32_t>& codePoints) const;
    const Texture2D* pageTexture(int page);

    std::string fntFile_;
    std::string text_;
    TextHAlignment align_ = TextHAlignment::Left;
    double spaceWidth_ = 0;
    double lineWidth_ = 0;
    BMFontConfiguration::Ptr font_;
    std::vector<Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture2D>> pages_;
};

}  // namespace platform
