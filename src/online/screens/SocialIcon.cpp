/*
 * Assembles a person's picture from copies of three layout sprites and later swaps the texture or
 * the frame inside it. The two public template factories lead through fromTemplates and create to
 * init, which makes the three copies that the other methods then use without a null check. Each
 * swap keeps the size on screen, whatever the dimensions of the new image.
 */
#include "online/screens/SocialIcon.h"

#include "engine/core/CommonGeometry.h"
#include "engine/core/XLog.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/widgets/NodeUtil.h"

namespace {

// A missing object and an object that is not a sprite end the same way: the cast gives null and
// the name is logged.
platform::Sprite::Ptr layoutSprite(const std::string& name) {
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName(name));
    if (!sprite) {
        XLog::info("SocialIcon: no layout holds the sprite " + name);
    }
    return sprite;
}

// The copy keeps the source's z-order, so frame, background and picture stack in the icon as they
// do in the layout.
platform::Sprite::Ptr copyInto(platform::Node& parent, const platform::Sprite& source) {
    auto copy = NodeUtil::cloneCCSprite(source);
    parent.addChild(copy, source.getLocalZOrder());
    return copy;
}

}  // namespace

SocialIcon::Ptr SocialIcon::createForLevelButton() {
    return fromTemplates("PhotoFrame", "PhotoBackground", "PhotoPicture", "SocialIcon_1");
}

SocialIcon::Ptr SocialIcon::createForDialog(const std::string& type) {
    return fromTemplates(type + "IconFrame", type + "IconBackground", type + "IconPicture",
                         type + "SocialIcon");
}

SocialIcon::Ptr SocialIcon::fromTemplates(const std::string& frame, const std::string& background,
                                          const std::string& picture, const std::string& size) {
    // The four lookups run before the test, so one failed call logs each missing template and not
    // just the first.
    auto f = layoutSprite(frame);
    auto b = layoutSprite(background);
    auto p = layoutSprite(picture);
    auto s = ObjectCreator::getObjectByName(size);
    if (!f || !b || !p || !s) {
        if (!s) {
            XLog::info("SocialIcon: no layout holds the size template " + size);
        }
        return nullptr;
    }
    // The template's size is divided by MinScale to get the design units create expects: 60 wide
    // at MinScale 0.5 becomes 120. A MinScale of zero or less counts as 1, which keeps the
    // division valid.
    const double scale = UiLayoutParser::MinScale > 0 ? UiLayoutParser::MinScale : 1;
    return create(*f, *b, *p, s->getContentSize().width / scale,
                  s->getContentSize().height / scale);
}

SocialIcon::Ptr SocialIcon::create(const platform::Sprite& frame,
                                   const platform::Sprite& background,
                                   const platform::Sprite& picture, double width, double height) {
    auto icon = std::make_shared<SocialIcon>();
    icon->init(frame, background, picture, width, height);
    return icon;
}

void SocialIcon::init(const platform::Sprite& frame, const platform::Sprite& background,
                      const platform::Sprite& picture, double width, double height) {
    frame_ = copyInto(*this, frame);
    background_ = copyInto(*this, background);
    picture_ = copyInto(*this, picture);
    // Measured while the copy still has the template's image and scale, since setPicture changes
    // both: 100 wide at scale 0.5 is kept as 50.
    pictureSize_ = platform::Size(picture_->getContentSize().width * picture_->getScaleX(),
                                  picture_->getContentSize().height * picture_->getScaleY());
    picture_->setVisible(false);
    Common::setSize(*this, width, height, false, false);
}

void SocialIcon::setPicture(const std::shared_ptr<platform::Texture2D>& texture) {
    if (!texture) {
        hidePicture();
        return;
    }
    picture_->setTexture(texture);
    // The rect covers the whole new texture, whose pixel size may differ from the last one's; the
    // sprite is then scaled back to the kept size.
    picture_->setTextureRect(platform::Rect(0, 0, texture->pixelsWide(), texture->pixelsHigh()));
    Common::setSpriteSize(*picture_, pictureSize_.width, pictureSize_.height);
    picture_->setVisible(true);
}

void SocialIcon::hidePicture() {
    picture_->setVisible(false);
}

void SocialIcon::setIconFrame(SocialIcon& icon, bool isVirtualPlayer) {
    auto source = layoutSprite(isVirtualPlayer ? "PhotoFrame2" : "PhotoFrame");
    if (source) {
        changeIconFrame(icon, source->getSpriteFrame());
    }
}

void SocialIcon::changeIconFrame(SocialIcon& icon, const platform::SpriteFrame::Ptr& spriteFrame) {
    if (!spriteFrame) {
        return;
    }
    platform::Sprite& frame = *icon.frame_;
    // Taken before the swap, because the new frame brings its own content size. A frame 100 wide
    // at scale 0.5 is 50 on screen, and the new one is fitted to that 50.
    const double w = frame.getContentSize().width * frame.getScaleX();
    const double h = frame.getContentSize().height * frame.getScaleY();
    frame.setSpriteFrame(spriteFrame);
    Common::setSpriteSize(frame, w, h);
}
