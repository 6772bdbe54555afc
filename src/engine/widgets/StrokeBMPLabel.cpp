/*
 * Maps a TrueType font name to a bitmap font file and scales the label to imitate the wanted size.
 * setFontName does the real work: it picks the file, then computes the scale from the size stored
 * by setFontSize. The size therefore has to be set before the name, an order that clone follows
 * too.
 */
#include "engine/widgets/StrokeBMPLabel.h"

#include "engine/core/Common.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/FileUtils.h"
#include "platform/FontAliases.h"

using platform::Vec2;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    // The length test comes first, as the subtraction would wrap around for a text shorter than
    // the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool exists(const std::string& file) {
    return platform::FileUtils::isSafeDataName(file) &&
           platform::FileUtils::getInstance().isFileExist(file);
}

}  // namespace

StrokeBMPLabel::Ptr StrokeBMPLabel::create() {
    return std::make_shared<StrokeBMPLabel>();
}

StrokeBMPLabel::StrokeBMPLabel() {
    setScale(UiLayoutParser::MinScale);
    setSpaceWidth(kSpaceWidth);
}

std::string StrokeBMPLabel::bitmapFontFile(const std::string& fontName) {
    std::string base = fontName;
    if (endsWith(base, ".ttf")) {
        base.resize(base.size() - 4);
    }
    return base + "_60.fnt";
}

void StrokeBMPLabel::setFontName(const std::string& name) {
    // Keeps the requested name even when another font is shown, so getFontName and clone see what
    // was asked for.
    fontname_ = name;
    std::string file = bitmapFontFile(name);
    if (!exists(file)) {
        // Layout names such as "arial" have no bitmap font of their own.
        const std::string aliased =
            bitmapFontFile(platform::FontAliases::getInstance().fileFor(name));
        // For "arial" the first try is "arial_60.fnt", the second the file derived from its alias,
        // the last the default font.
        const std::string chosen = exists(aliased) ? aliased : kDefaultFont;
        xlog("StrokeTTFFont: no bitmap font " + file + " for \"" + name + "\"; using " + chosen);
        file = chosen;
    }
    setFntFile(file);
    // A size of 30 gives half of MinScale, since the bitmap font is drawn at 60.
    setScale(UiLayoutParser::MinScale * fontsize_ / kBitmapFontSize);
}

void StrokeBMPLabel::setFontColor(uint8_t r, uint8_t g, uint8_t b) {
    setColor(platform::Color3B{r, g, b});
}

platform::Node::Ptr StrokeBMPLabel::clone() const {
    auto copy = create();
    copy->setColor(getColor());
    copy->setPosition(getPosition());
    copy->setAnchorPoint(getAnchorPoint());
    copy->setScale(UiLayoutParser::MinScale);
    copy->setWidth(getWidth());
    // Stored before setFontName below, which turns it into the copy's scale. With no font name
    // set, the copy stays at plain MinScale.
    copy->setFontSize(fontsize_);
    if (!fontname_.empty()) {
        copy->setFontName(fontname_);
    }
    copy->setString(getString());
    return copy;
}
