#pragma once
// The bullet-preview booster ("MoreBubble"): while in use, a third bullet
// waits in the slot "MoreBubbleBubbleIcon" beside the launcher; after each
// shot it hops into the next-bullet slot and a new preview is drawn. At each
// level load a selected, available booster with stock is applied and one is
// taken from the stock; with none left it is deselected instead.

#include <functional>
#include <string>

#include "level/shooting/BulletPreview.h"
#include "platform/Sprite.h"

class LookMoreBubble : public BulletPreview {
public:
    static constexpr const char* kSlotName = "MoreBubbleBubbleIcon";
    static constexpr double kHopSeconds = 0.4;

    // How new preview colours are drawn, and the next-bullet sprite the hop
    // flies to (set once by the level scene).
    void setDrawer(std::function<std::string()> draw) { draw_ = std::move(draw); }
    void setNextSlot(platform::Sprite::Ptr prebullet) { prebullet_ = std::move(prebullet); }

    // Level load: decides and charges the booster for `level`.
    void reset(int level);
    // In use from now on (the tool bar's button); false hides the slot.
    void setUse(bool on);

    bool isUse() const override { return isUse_; }
    const std::string& getMoreColor() const override { return morecolor_; }
    void setMoreColor(const std::string& color) override;
    // Shows the preview colour (a new one when there is none yet).
    void setMoreBubbleIcon() override;
    // A freshly drawn preview colour, shown in the slot.
    void newMoreBubble();
    void hopToNext(const std::string& nextColor, std::function<void()> done) override;
    void hopEnded() override;
    // Whether the preview slot shows.
    bool isCanUse() const;

    const platform::Sprite::Ptr& morebubbleicon() const { return icon_; }
    const platform::Sprite::Ptr& jumpBullet() const { return jumpBullet_; }

private:
    void lookUpSlot();
    void showSlot(bool on);

    std::function<std::string()> draw_;
    platform::Sprite::Ptr prebullet_;
    platform::Sprite::Ptr icon_;
    platform::Sprite::Ptr jumpBullet_;
    bool isUse_ = false;
    std::string morecolor_;
};
