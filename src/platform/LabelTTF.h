#pragma once
// A TrueType text label (SDL2_ttf). The text is drawn into a texture that is
// remade only when the text, font, size, colours, outline, box or alignment
// change. Font names go through the font aliases; the content size is the
// text's size, widened by the outline on every side, or the box when given.
// An empty text has no picture and a zero size.

#include <memory>
#include <string>

#include "platform/Node.h"
#include "platform/TextAlignment.h"
#include "platform/TextImage.h"
#include "platform/Texture.h"

namespace platform {

class LabelTTF : public Node {
public:
    using Ptr = std::shared_ptr<LabelTTF>;

    // Longest text kept; longer texts are cut (logged).
    static constexpr size_t kMaxTextBytes = 16384;

    static Ptr create();
    static Ptr create(const std::string& text, const std::string& fontName, double fontSize,
                      const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::Left,
                      TextVAlignment vAlign = TextVAlignment::Top);
    LabelTTF();

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    // Points; rounded to whole points and kept within 1..FontCache::kMaxPointSize.
    void setFontSize(double size);
    double getFontSize() const { return fontSize_; }
    // The text's colour.
    void setColor(const Color3B& color) override;
    // An outline of `thickness` points (rounded; 0 removes it) behind the text.
    void setOutline(double thickness, const Color3B& color);
    void disableOutline() { setOutline(0, outlineColor_); }
    int getOutlineSize() const { return outline_; }
    const Color3B& getOutlineColor() const { return outlineColor_; }
    void setHorizontalAlignment(TextHAlignment a);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(TextVAlignment a);
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    // A box of that size (0 on an axis: fit the text); a width breaks lines.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }

    // The picture of the text (made now if needed); null for an empty text,
    // a missing font or no renderer.
    std::shared_ptr<Texture2D> getTexture();
    // A picture of the text's outline alone, `thickness` points thick in
    // `color`, upright, the text's size plus the thickness on every side
    // (for labels that draw their outline as a separate sprite). Null for an
    // empty text or a thickness below one pixel.
    std::shared_ptr<Texture2D> createOutlineTexture(double thickness, const Color3B& color) const;

    void draw(Renderer& renderer, const AffineTransform& world, double opacity) override;

private:
    void relayout();
    TTF_Font* font() const;

    std::string text_;
    std::string fontName_ = "arial";
    double fontSize_ = 12;
    int outline_ = 0;
    Color3B outlineColor_{0, 0, 0};
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Size dimensions_;

    TextLayout layout_;
    std::shared_ptr<Texture2D> texture_;
    bool imageDirty_ = true;
};

}  // namespace platform
