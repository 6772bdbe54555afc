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
    const Texture2D* pageTexture(int page);

    std::string fntFile_;
    std::string text_;
    TextHAlignment align_ = TextHAlignment::Left;
    BMFontConfiguration::Ptr font_;
    std::vector<Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture2D>> pages_;
};

}  // namespace platform
