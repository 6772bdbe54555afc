#pragma once
// The bitmap label of the layout kind "XBMPLabel": text in a bitmap font,
// driven by a font description, a font size, a colour and the text. The
// description "<name>.json" is a JSON object of our own form:
//
//   { "fnt": "fonts/number_60.fnt", "size": 60 }
//
// "fnt" is the bitmap font (through the search paths) and "size" the font size
// its glyphs were drawn at; the label shows them scaled by fontSize / size.
// A missing or bad description (logged) leaves the label empty.

#include <memory>
#include <string>

#include "platform/LabelBMFont.h"
#include "platform/Node.h"

namespace platform {

class XBMPLabel : public Node {
public:
    using Ptr = std::shared_ptr<XBMPLabel>;

    static Ptr create(double fontSize);
    XBMPLabel();

    // `name` without its ".json"; false when the description cannot be used.
    bool setFontDescription(const std::string& name);
    const std::string& getFontDescription() const { return description_; }
    void setFontSize(double size);
    double getFontSize() const { return fontSize_; }
    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    // Tints the glyphs (opacity reaches them through the node tree).
    void setColor(const Color3B& color) override;

    // The label drawing the glyphs (a child scaled to the font size).
    const LabelBMFont::Ptr& getLabel() const { return label_; }

private:
    void refit();

    LabelBMFont::Ptr label_;
    std::string description_;
    double fontSize_ = 0;
    double designSize_ = 0;
};

}  // namespace platform
