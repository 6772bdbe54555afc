#pragma once
// The text label of all screens, in one of two variants:
//  - outlined (StrokeTTFLabel): a TrueType text with a coloured outline drawn
//    behind it as a separate picture;
//  - bitmap (StrokeBMPLabel, `convertToBMP`): a bitmap-font label standing in
//    for the TrueType font, its ".fnt" derived from the font name ("x.ttf"
//    becomes "x_60.fnt") and scaled from that 60-point font.
// All text goes through setString and setNumber, whichever the variant.
// Sizes are design units (times MinScale).

#include <cstdint>
#include <string>

#include "engine/layout/LayoutTargets.h"
#include "platform/Node.h"
#include "platform/TextAlignment.h"

class StrokeTTFFont : public LayoutTextTarget {
public:
    // The point size of the bitmap fonts that stand in for TrueType ones.
    static constexpr double kBitmapFontSize = 60;

    // A new label of the variant.
    static platform::Node::Ptr create(bool convertToBMP = false);
    // The label behind a node; null when the node is no label.
    static StrokeTTFFont* from(platform::Node* node);
    static StrokeTTFFont* from(const platform::Node::Ptr& node) { return from(node.get()); }
    // A number as text: whole numbers without a fraction ("5", not "5.0").
    static std::string numberText(double n);

    virtual bool isConvertToBMP() const = 0;
    virtual platform::Node& node() = 0;

    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
    void setNumber(double n) { setString(numberText(n)); }
    virtual void setFontName(const std::string& name) = 0;
    virtual const std::string& getFontName() const = 0;
    virtual void setFontSize(double size) = 0;
    virtual void setFontColor(uint8_t r, uint8_t g, uint8_t b) = 0;
    // Outlined variant only; the bitmap variant ignores these.
    virtual void setStrokeColor(uint8_t, uint8_t, uint8_t) {}
    virtual void setStrokeSize(double) {}
    virtual void setHorizontalAlignment(platform::TextHAlignment) {}
    virtual void setDimensions(double width, double height) = 0;
    // A detached copy; visibility, z-order and parent are not copied.
    virtual platform::Node::Ptr clone() const = 0;

    // --- layout commands ---
    void setLayoutFontName(const std::string& font) override { setFontName(font); }
    void setLayoutFontSize(double size) override { setFontSize(size); }
    void setLayoutText(const std::string& text) override { setString(text); }
    void setLayoutTextColor(const platform::Color3B& c) override { setFontColor(c.r, c.g, c.b); }
    void setLayoutStrokeColor(const platform::Color3B& c) override {
        setStrokeColor(c.r, c.g, c.b);
    }
    void setLayoutStrokeSize(double size) override { setStrokeSize(size); }
    void setLayoutAlignment(LayoutTextAlignment a) override;
};
