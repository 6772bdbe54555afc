/*
 * Measures a string as soon as it changes and makes its texture later, when it is needed. Setters
 * that affect the size or arrangement go through relayout(), which updates the layout and the
 * content size and flags the picture as stale. draw() asks getTexture(), which renders and uploads
 * the picture if that flag is set or the old texture's renderer has gone. The layout step asks for
 * no renderer, so a label can be set up before one exists.
 */
#include "platform/LabelTTF.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Director.h"
#include "platform/FontAliases.h"
#include "platform/FontCache.h"
#include "platform/LogSink.h"
#include "platform/PicturePart.h"
#include "platform/Renderer.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

// Rounds to the nearest pixel within 0..limit: 2.5 gives 3, -4 gives 0. Clamping comes before the
// cast, so a huge value cannot overflow int; NaN and infinity give 0.
int wholePixels(double v, int limit) {
    if (!std::isfinite(v)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(v, 0.0, static_cast<double>(limit))));
}

SDL_Renderer* currentRenderer() {
    return Director::hasInstance() ? Director::getInstance().getRenderer().sdl() : nullptr;
}

std::shared_ptr<Texture2D> upload(const RgbaImage& image, const std::string& debugName) {
    SDL_Renderer* renderer = currentRenderer();
    if (renderer == nullptr || image.width <= 0 || image.height <= 0) {
        return nullptr;
    }
    return Texture2D::createFromPixels(renderer, image.pixels.data(), image.width, image.height,
                                       debugName);
}

}  // namespace

LabelTTF::Ptr LabelTTF::create() {
    return std::make_shared<LabelTTF>();
}

LabelTTF::Ptr LabelTTF::create(const std::string& text, const std::string& fontName,
                               double fontSize, const Size& dimensions, TextHAlignment hAlign,
                               TextVAlignment vAlign) {
    auto label = create();
    label->fontName_ = fontName;
    label->fontSize_ = std::clamp(std::round(fontSize), 1.0, double(FontCache::kMaxPointSize));
    label->dimensions_ = dimensions;
    label->hAlign_ = hAlign;
    label->vAlign_ = vAlign;
    // Runs last because it does the one layout of this function. The fields above are set
    // directly, since their setters would each call relayout() for a change.
    label->setString(text);
    return label;
}

LabelTTF::LabelTTF() {
    setAnchorPoint(Vec2(0.5, 0.5));
}

void LabelTTF::setString(const std::string& text) {
    std::string kept = utf8::truncate(text, kMaxTextBytes);
    if (kept.size() < text.size()) {
        logFormat("LabelTTF: text of %zu bytes cut to %zu", text.size(), kept.size());
    }
    // An unchanged text is skipped only if its last layout had a width, so setting the same text
    // again gives a layout that came out empty another chance.
    if (kept == text_ && layout_.width > 0) {
        return;
    }
    text_ = std::move(kept);
    relayout();
}

void LabelTTF::setFontName(const std::string& name) {
    if (name == fontName_) {
        return;
    }
    fontName_ = name;
    relayout();
}

void LabelTTF::setFontSize(double size) {
    // 12.5 becomes 13 and 0 becomes 1. The finite test is needed because clamp lets NaN through,
    // and NaN equals nothing, so the check below would never find it unchanged.
    const double kept = std::isfinite(size)
                            ? std::clamp(std::round(size), 1.0, double(FontCache::kMaxPointSize))
                            : 1.0;
    if (kept == fontSize_) {
        return;
    }
    fontSize_ = kept;
    relayout();
}

void LabelTTF::setColor(const Color3B& color) {
    if (color == getColor()) {
        return;
    }
    // The base stores the colour and marks the change. Colour does not affect the measured size,
    // so the picture is redone without a new layout.
    Node::setColor(color);
    imageDirty_ = true;
}

void LabelTTF::setOutline(double thickness, const Color3B& color) {
    const int kept = wholePixels(thickness, text::kMaxOutline);
    if (color != outlineColor_) {
        outlineColor_ = color;
        imageDirty_ = true;
        markChanged();
    }
    // Thickness alters the measured size, so it needs a new layout; a new colour needs just a new
    // picture.
    if (kept != outline_) {
        outline_ = kept;
        relayout();
    }
}

void LabelTTF::setHorizontalAlignment(TextHAlignment a) {
    if (a != hAlign_) {
        hAlign_ = a;
        relayout();
    }
}

void LabelTTF::setVerticalAlignment(TextVAlignment a) {
    if (a != vAlign_) {
        vAlign_ = a;
        relayout();
    }
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (!(dimensions == dimensions_)) {
        dimensions_ = dimensions;
        relayout();
    }
}

TTF_Font* LabelTTF::font() const {
    const std::string path = FontAliases::getInstance().resolve(fontName_);
    if (path.empty()) {
        return nullptr;
    }
    return FontCache::getInstance().get(path, static_cast<int>(fontSize_));
}

void LabelTTF::relayout() {
    TextBox box;
    box.outline = outline_;
    box.width = wholePixels(dimensions_.width, text::kMaxImageSide);
    box.height = wholePixels(dimensions_.height, text::kMaxImageSide);
    box.hAlign = hAlign_;
    box.vAlign = vAlign_;
    layout_ = text_.empty() ? TextLayout() : text::layout(font(), text_, box);
    setContentSize(Size(layout_.width, layout_.height));
    imageDirty_ = true;
    // Marked here as well because setContentSize() marks only a change of size, and a new text may
    // measure the same as the old one.
    markChanged();
}

std::shared_ptr<Texture2D> LabelTTF::getTexture() {
    // A texture of a renderer that has gone is remade with the current one.
    const bool dead = texture_ && texture_->sdl() == nullptr;
    if (!imageDirty_ && !dead) {
        return texture_;
    }
    texture_.reset();
    // An empty layout clears the flag, so later calls return the null texture at once; a text with
    // a width keeps it set.
    if (layout_.width <= 0 || layout_.height <= 0 || currentRenderer() == nullptr) {
        imageDirty_ = layout_.width > 0;  // try again once there is a renderer
        return nullptr;
    }
    RgbaImage image = text::render(font(), layout_, getColor(), outlineColor_, true, true);
    texture_ = upload(image, "label \"" + utf8::truncate(text_, 32) + "\"");
    imageDirty_ = false;
    return texture_;
}

std::shared_ptr<Texture2D> LabelTTF::createOutlineTexture(double thickness,
                                                          const Color3B& color) const {
    const int o = wholePixels(thickness, text::kMaxOutline);
    if (text_.empty() || o <= 0) {
        return nullptr;
    }
    TTF_Font* f = font();
    TextBox box;
    box.outline = o;
    box.hAlign = hAlign_;
    box.vAlign = vAlign_;
    // The same box as the label's text, grown by the thickness.
    if (dimensions_.width > 0) {
        // A width of 100 with thickness 3 gives 106. The limit is lowered by 2 * o first, so the
        // sum stays within kMaxImageSide.
        box.width = wholePixels(dimensions_.width, text::kMaxImageSide - 2 * o) + 2 * o;
    }
    if (dimensions_.height > 0) {
        box.height = wholePixels(dimensions_.height, text::kMaxImageSide - 2 * o) + 2 * o;
    }
    TextLayout outlined = text::layout(f, text_, box);
    RgbaImage image = text::render(f, outlined, color, color, false, true);
    return upload(image, "outline of \"" + utf8::truncate(text_, 32) + "\"");
}

void LabelTTF::draw(Renderer& renderer, const AffineTransform& world, double opacity) {
    auto texture = getTexture();
    if (!texture) {
        return;
    }
    // 0.5 becomes 128 (127.5 rounded up). The tint below is white because the text colour is
    // already in the picture.
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255.0));
    const double w = texture->pixelsWide(), h = texture->pixelsHigh();
    drawPicturePart(renderer, world, *texture, Rect(0, 0, w, h), false, PicturePart{0, 0, w, h},
                    Rect(0, 0, w, h), false, false, Color4B{255, 255, 255, alpha}, false);
}

}  // namespace platform
