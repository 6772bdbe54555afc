/*
 * Shows text as a row of sprites cut from one strip image, one child per character found in the
 * strip. Creation loads the texture and fixes the glyph metrics, then setString() rebuilds the
 * children from them.
 */
#include "platform/LabelAtlas.h"

#include <cstdio>

#include "platform/Director.h"
#include "platform/LogSink.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

namespace platform {

LabelAtlas::Ptr LabelAtlas::create(const std::string& text, const std::string& imageFile,
                                   int glyphWidth, int glyphHeight, char startChar) {
    if (glyphWidth <= 0 || glyphHeight <= 0) {
        logFormat("LabelAtlas: glyph size of %s is not positive", imageFile.c_str());
        return nullptr;
    }
    std::shared_ptr<Texture2D> texture =
        Director::getInstance().getTextureCache().addImage(imageFile);
    if (!texture) {
        logFormat("LabelAtlas: no image %s", imageFile.c_str());
        return nullptr;
    }
    auto label = std::make_shared<LabelAtlas>();
    label->texture_ = std::move(texture);
    label->glyphWidth_ = glyphWidth;
    label->glyphHeight_ = glyphHeight;
    // Whole glyphs only: a strip 100 pixels wide with glyphs of 12 has 8 columns. The size check
    // above keeps this from dividing by zero.
    label->columns_ = label->texture_->pixelsWide() / glyphWidth;
    label->startChar_ = startChar;
    // Comes last because it reads the texture, the glyph size, the column count and the start
    // character.
    label->setString(text);
    return label;
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    removeAllChildren();
    int shown = 0;
    for (const char c : text) {
        // Works byte by byte; the casts keep bytes above 127 from turning negative. With '0' as
        // start, '7' gives 55 - 48 = 7, while '-' gives -3 and is skipped.
        const int index = static_cast<unsigned char>(c) - static_cast<unsigned char>(startChar_);
        if (index < 0 || index >= columns_) {
            continue;
        }
        const Rect rect(index * glyphWidth_, 0, glyphWidth_, glyphHeight_);
        Sprite::Ptr glyph = Sprite::createWithTexture(texture_, rect);
        glyph->setAnchorPoint(Vec2(0, 0));
        // Placed by the count shown, not by the index in the text, so skipped characters leave no
        // gap.
        glyph->setPosition(Vec2(shown * glyphWidth_, 0));
        addChild(glyph);
        ++shown;
    }
    setContentSize(Size(shown * glyphWidth_, glyphHeight_));
}

}  // namespace platform
