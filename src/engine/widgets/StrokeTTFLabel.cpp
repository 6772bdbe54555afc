/*
 * Draws text as two stacked children, the TrueType label and an outline picture rendered from it.
 * The picture is a snapshot, so setters that change the glyphs drop it and render a new one, while
 * the text colour can change without that. Such paths end in layoutChildren, which sizes the node
 * and centres both children. Lengths are multiplied by MinScale on the way in and stored scaled.
 */
#include "engine/widgets/StrokeTTFLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/UiLayoutParser.h"

using platform::Size;
using platform::Vec2;

namespace {

uint8_t channel(double fraction) {
    // Rounds instead of truncating, so a channel stored as n / 255.0 comes back as n; the clamp
    // keeps the result within a byte.
    return static_cast<uint8_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

}  // namespace

StrokeTTFLabel::Ptr StrokeTTFLabel::create() {
    return std::make_shared<StrokeTTFLabel>();
}

StrokeTTFLabel::StrokeTTFLabel() {
    setAnchorPoint(Vec2(0.5, 0.5));
    ttf_ = platform::LabelTTF::create(kInitialText, kInitialFont, kInitialFontSize);
    ttf_->setAnchorPoint(Vec2(0.5, 0.5));
    addChild(ttf_, 1);
    // No outline exists yet, although the outline size starts positive; the first setter that
    // rebuilds draws it.
    layoutChildren();
}

void StrokeTTFLabel::setString(const std::string& text) {
    ttf_->setString(text);
    if (strokesize_ > 0) {
        // Also right for an empty text: the rebuild drops the old outline and makes none.
        rebuildStroke();
    } else {
        layoutChildren();
    }
}

void StrokeTTFLabel::setFontName(const std::string& name) {
    fontname_ = name;
    ttf_->setFontName(name);
    // An outline drawn with the old font would no longer fit the text.
    if (strokesize_ > 0 && !ttf_->getString().empty()) {
        rebuildStroke();
    } else {
        layoutChildren();
    }
}

void StrokeTTFLabel::setFontSize(double size) {
    ttf_->setFontSize(size * UiLayoutParser::MinScale);
    if (!ttf_->getString().empty()) {
        rebuildStroke();
    } else {
        layoutChildren();
    }
}

void StrokeTTFLabel::setFontColor(uint8_t r, uint8_t g, uint8_t b) {
    ttf_->setColor(platform::Color3B{r, g, b});
}

void StrokeTTFLabel::setStrokeColor(uint8_t r, uint8_t g, uint8_t b) {
    strokecolor_ = {r / 255.0, g / 255.0, b / 255.0};
    rebuildStroke();
}

void StrokeTTFLabel::setStrokeSize(double size) {
    // Dropped first, so that a size of 0 or an empty text leaves no outline behind.
    dropStroke();
    strokesize_ = size * UiLayoutParser::MinScale;
    if (strokesize_ > 0 && !ttf_->getString().empty()) {
        rebuildStroke();
    } else {
        layoutChildren();
    }
}

void StrokeTTFLabel::setHorizontalAlignment(platform::TextHAlignment a) {
    ttf_->setHorizontalAlignment(a);
    // An outline drawn before lines up with the old alignment.
    if (stroke_) {
        rebuildStroke();
    }
}

void StrokeTTFLabel::setDimensions(double width, double height) {
    ttf_->setDimensions(Size(width, height));
    layoutChildren();
}

platform::Node::Ptr StrokeTTFLabel::clone() const {
    auto copy = create();
    copy->setAnchorPoint(getAnchorPoint());
    copy->fontname_ = fontname_;
    copy->ttf_->setString(ttf_->getString());
    copy->ttf_->setFontName(ttf_->getFontName());
    // Set on the inner label directly, because setFontSize would multiply by MinScale a second
    // time; the outline size below is copied raw for the same reason.
    copy->ttf_->setFontSize(ttf_->getFontSize());  // already in points
    copy->ttf_->setColor(ttf_->getColor());
    copy->ttf_->setHorizontalAlignment(ttf_->getHorizontalAlignment());
    copy->ttf_->setDimensions(ttf_->getDimensions());
    copy->strokesize_ = strokesize_;
    copy->strokecolor_ = strokecolor_;
    // Repeats the text set above, now through the label's own setter, so that the outline is
    // rendered once, after font, size, colour and alignment are in place.
    copy->setString(ttf_->getString());
    copy->setPosition(getPosition());
    return copy;
}

void StrokeTTFLabel::rebuildStroke() {
    dropStroke();
    createRenderTexture();
}

void StrokeTTFLabel::dropStroke() {
    if (stroke_) {
        // Detached from the node before the pointer is cleared, as removeChild needs it to find
        // the child.
        removeChild(stroke_, true);
        stroke_.reset();
    }
}

void StrokeTTFLabel::createRenderTexture() {
    // Repeated here because this method is public and may be called while an outline is showing;
    // without it two pictures would be stacked.
    dropStroke();
    // An empty text has nothing to outline: no picture, rather than an
    // off-screen image of no size.
    if (!ttf_->getString().empty()) {
        const platform::Color3B color{channel(strokecolor_[0]), channel(strokecolor_[1]),
                                      channel(strokecolor_[2])};
        // The platform hands the outline back upright, so no mirroring.
        if (auto texture = ttf_->createOutlineTexture(strokesize_, color)) {
            stroke_ = platform::Sprite::createWithTexture(texture);
            stroke_->setAnchorPoint(Vec2(0.5, 0.5));
            addChild(stroke_, 0);
        }
    }
    layoutChildren();
}

void StrokeTTFLabel::layoutChildren() {
    // An outline of 110 x 40 around a text of 100 x 30 makes the node 110 x 40 and puts both
    // centres at (55, 20). This relies on the (0.5, 0.5) anchors given to both children.
    const Size size = stroke_ ? stroke_->getContentSize() : ttf_->getContentSize();
    setContentSize(size);
    ttf_->setPosition(size.width / 2, size.height / 2);
    if (stroke_) {
        stroke_->setPosition(size.width / 2, size.height / 2);
    }
}
