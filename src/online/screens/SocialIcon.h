#pragma once
// The framed picture of one person, wherever the game shows a player: beside
// the level buttons (friends and the player), in the mail and send-life rows
// and in the ranking strip. A plain node holding copies of three layout
// sprites: the frame, the background behind the picture, and the picture
// itself, hidden until a texture is set (a person without a picture shows
// the empty frame). Its size is that of a size template of the layout.
//
// Templates: for level buttons "PhotoFrame", "PhotoBackground",
// "PhotoPicture" and the size "SocialIcon_1"; for a dialog of type "Mail",
// "Send" or "Rank", the type followed by "IconFrame", "IconBackground",
// "IconPicture" and, for the size, "SocialIcon". The size template also
// gives a dialog picture its place in its row.

#include <memory>
#include <string>

#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "progression/map/MapScreenHooks.h"

class SocialIcon : public platform::Node, public PersonPicture {
public:
    using Ptr = std::shared_ptr<SocialIcon>;

    // Null (logged) when the layouts lack a template.
    static Ptr createForLevelButton();
    static Ptr createForDialog(const std::string& type);
    // From the given template sprites; `width` x `height` in design units.
    static Ptr create(const platform::Sprite& frame, const platform::Sprite& background,
                      const platform::Sprite& picture, double width, double height);

    // With a texture the picture shows it at the template's size; without,
    // the picture is hidden.
    void setPicture(const std::shared_ptr<platform::Texture2D>& texture) override;
    void hidePicture();
    platform::Node::Ptr pictureNode() override { return shared_from_this(); }

    // The frame of "PhotoFrame2" for a virtual player of the ranking, else
    // that of "PhotoFrame", at the frame's size on screen.
    static void setIconFrame(SocialIcon& icon, bool isVirtualPlayer);
    static void changeIconFrame(SocialIcon& icon, const platform::SpriteFrame::Ptr& spriteFrame);

    const platform::Sprite::Ptr& frame() const { return frame_; }
    const platform::Sprite::Ptr& background() const { return background_; }
    const platform::Sprite::Ptr& picture() const { return picture_; }

private:
    void init(const platform::Sprite& frame, const platform::Sprite& background,
              const platform::Sprite& picture, double width, double height);
    static Ptr fromTemplates(const std::string& frame, const std::string& background,
                             const std::string& picture, const std::string& size);

    platform::Sprite::Ptr frame_, background_, picture_;
    // The picture's size on screen, which every texture is shown at.
    platform::Size pictureSize_;
};
