#pragma once
// The outlined variant of StrokeTTFFont: a plain node centred on its anchor
// holding the TrueType text (`ttf`, z 1) and, while there is one, the
// outline picture behind it (`stroke`, z 0). The node's size is the
// outline's, or the text's while there is no outline. An empty text has no
// outline picture.

#include <array>
#include <memory>
#include <string>

#include "engine/widgets/StrokeTTFFont.h"
#include "platform/LabelTTF.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

class StrokeTTFLabel : public platform::Node, public StrokeTTFFont {
public:
    using Ptr = std::shared_ptr<StrokeTTFLabel>;

    static constexpr const char* kInitialText = "unknown";
    static constexpr const char* kInitialFont = "arial";
    static constexpr double kInitialFontSize = 30;
    static constexpr double kInitialStrokeSize = 5;

    static Ptr create();
    StrokeTTFLabel();

    bool isConvertToBMP() const override { return false; }
    platform::Node& node() override { return *this; }

    // Rebuilds the outline when the outline size is positive.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return ttf_->getString(); }
    // Redraws the outline for the new font when there is one to draw.
    void setFontName(const std::string& name) override;
    const std::string& getFontName() const override { return fontname_; }
    // Points = size x MinScale; rebuilds the outline when there is a text.
    void setFontSize(double size) override;
    void setFontColor(uint8_t r, uint8_t g, uint8_t b) override;
    // Always rebuilds the outline.
    void setStrokeColor(uint8_t r, uint8_t g, uint8_t b) override;
    // Drops the outline; size x MinScale, redrawn when positive with a text.
    void setStrokeSize(double size) override;
    void setHorizontalAlignment(platform::TextHAlignment a) override;
    void setDimensions(double width, double height) override;
    platform::Node::Ptr clone() const override;

    // Makes the outline picture of the current text: thickness `strokesize`
    // in `strokecolor`, added behind the text. Nothing for an empty text.
    void createRenderTexture();

    const platform::LabelTTF::Ptr& getTTF() const { return ttf_; }
    // Null while there is no outline.
    const platform::Sprite::Ptr& getStroke() const { return stroke_; }
    double getStrokeSize() const { return strokesize_; }
    // Red, green, blue as fractions 0 to 1.
    const std::array<double, 3>& getStrokeColor() const { return strokecolor_; }

private:
    void rebuildStroke();
    void dropStroke();
    void layoutChildren();

    platform::LabelTTF::Ptr ttf_;
    platform::Sprite::Ptr stroke_;
    double strokesize_ = kInitialStrokeSize;
    std::array<double, 3> strokecolor_{0, 0, 0};
    std::string fontname_ = kInitialFont;
};
