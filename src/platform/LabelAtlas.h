#pragma once
// A text label drawn from one image of equal-sized glyphs in a row, the
// first glyph standing for `startChar` and each next one for the next
// character code (digit strips: "0123456789"). Characters outside the strip
// are skipped. The content size is the glyph width times the characters
// shown, by the glyph height.

#include <memory>
#include <string>

#include "platform/Node.h"

namespace platform {

class Texture2D;

class LabelAtlas : public Node {
public:
    using Ptr = std::shared_ptr<LabelAtlas>;

    // Null (logged) when the image cannot be loaded or the glyph size is not
    // positive.
    static Ptr create(const std::string& text, const std::string& imageFile, int glyphWidth,
                      int glyphHeight, char startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

private:
    std::shared_ptr<Texture2D> texture_;
    std::string text_;
    int glyphWidth_ = 0, glyphHeight_ = 0, columns_ = 0;
    char startChar_ = '0';
};

}  // namespace platform
