#pragma once
// The bitmap variant of StrokeTTFFont: a bitmap-font label standing in for a
// TrueType font. The font name "name.ttf" selects "name_60.fnt", drawn at
// scale MinScale x fontsize / 60; the size takes effect at the next
// setFontName (layouts set the size first). A name without such a bitmap
// font falls back to the font its alias names, then to the shipped default.

#include <memory>
#include <string>

#include "engine/widgets/StrokeTTFFont.h"
#include "platform/LabelBMFont.h"

class StrokeBMPLabel : public platform::LabelBMFont, public StrokeTTFFont {
public:
    using Ptr = std::shared_ptr<StrokeBMPLabel>;

    static constexpr const char* kDefaultFont = "fonts/DejaVuSans-Bold_60.fnt";
    // The advance of a space, in the 60-point font's units.
    static constexpr double kSpaceWidth = 20;

    static Ptr create();
    StrokeBMPLabel();

    // "fonts/x.ttf" -> "fonts/x_60.fnt"; a name without ".ttf" just gains "_60.fnt".
    static std::string bitmapFontFile(const std::string& fontName);

    bool isConvertToBMP() const override { return true; }
    platform::Node& node() override { return *this; }

    void setString(const std::string& text) override { LabelBMFont::setString(text); }
    const std::string& getString() const override { return LabelBMFont::getString(); }
    void setFontName(const std::string& name) override;
    const std::string& getFontName() const override { return fontname_; }
    // Design units; applied by the next setFontName.
    void setFontSize(double size) override { fontsize_ = size; }
    double getFontSize() const { return fontsize_; }
    void setFontColor(uint8_t r, uint8_t g, uint8_t b) override;
    // The line width `width` (in the label's own units, before its scale);
    // the height is not used.
    void setDimensions(double width, double) override { setWidth(width); }
    platform::Node::Ptr clone() const override;

private:
    double fontsize_ = kBitmapFontSize;
    std::string fontname_;
};
