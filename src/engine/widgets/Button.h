#pragma once
// The touchable button of every screen: a picture (a sprite frame, centred)
// with an optional bitmap-font caption, shrinking while pressed and reporting
// press, drag and release to callbacks.
//
// Touch order follows depth: unless a priority was set before, the button
// registers its handler on its first entry into a running scene at minus its
// depth order (Common::getInherientZorder), so a button on a dialog is served
// before the screen under it. The registration is kept for the button's life;
// leaving the scene only switches touch off.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/layout/LayoutTargets.h"
#include "platform/LabelBMFont.h"
#include "platform/Node.h"
#include "platform/Sprite.h"
#include "platform/SpriteFrame.h"
#include "platform/TouchDispatcher.h"

class Button : public platform::Node, public LayoutButtonTarget {
public:
    using Ptr = std::shared_ptr<Button>;
    // Called with the touch point in window points. Callers capture what the
    // callback needs (the "first argument" of the callback).
    using Callback = std::function<void(double x, double y)>;

    // The priority that means: derive it from the depth at registration.
    static constexpr int kDerivePriority = 99999;
    static constexpr const char* kDefaultFont = "fonts/courier_10.fnt";
    static constexpr double kPressedScale = 0.9;

    // The picture shows `frame` when given, else the frame named `frameName`.
    // With a text the caption is made in `font` (kDefaultFont when empty).
    // The nine-slice flag is accepted and makes no difference.
    static Ptr create(const std::string& text, const std::string& frameName,
                      const std::string& font = "", bool scale = true, bool nineSlice = false,
                      const platform::SpriteFrame::Ptr& frame = nullptr);
    // A button with the source's text, font, press-scaling and current picture
    // frame, the same shown size and position, entered in the named registry
    // under `name` or under a fresh "buttonname_" name. Callbacks, colours,
    // priority and parent are not copied.
    static Ptr clone(const Button& source, const std::optional<std::string>& name = std::nullopt);

    Button();

    // Shows the picture at width x height design units (times MinScale); the
    // button takes that size and picture and caption are centred again.
    void setSize(double width, double height);
    // Only for a button with a font: makes the caption or changes its text.
    void setLabelText(const std::string& text);
    void setLabelColor(const platform::Color3B& color);
    void setIconColor(const platform::Color3B& color);

    void setClickdownCallback(Callback cb) { clickDown_ = std::move(cb); }
    void setClickupCallback(Callback cb) { clickUp_ = std::move(cb); }
    void setClickmoveCallback(Callback cb) { move_ = std::move(cb); }

    // Scale 1 for button and caption, not pressed; actions paused by the
    // press resume.
    void reset();
    // The current press gives no click.
    void cancel();

    // Off: the button keeps its size while pressed.
    void setPressScaling(bool on) { scale_ = on; }
    void setEnable(bool on) { isEnable_ = on; }
    bool isEnable() const { return isEnable_; }
    // Takes effect only before the handler is registered (first entry).
    void setTouchPriority(int priority) { priority_ = priority; }
    // Moves an already registered handler to the new priority too.
    void resetTouchPriority(int priority);
    void setSwallow(bool on) { isSwallow_ = on; }
    // Once per button: derives the priority if needed and registers.
    void registTouchHandler();

    const platform::Sprite::Ptr& getIcon() const { return icon_; }
    const platform::LabelBMFont::Ptr& getLabel() const { return label_; }
    const std::string& getText() const { return text_; }
    const std::string& getFont() const { return font_; }
    bool isPressScaling() const { return scale_; }
    bool isPressed() const { return isPressed_; }
    bool isCanceled() const { return canceled_; }
    int getPriority() const { return priority_; }
    bool isSwallow() const { return isSwallow_; }
    bool isRegistedTouchHandler() const { return isRegistedTouchHandler_; }
    bool isTouchEnabled() const { return touchEnabled_; }
    double xOrigionScale() const { return xOrigionScale_; }
    double yOrigionScale() const { return yOrigionScale_; }

    void onEnter() override;
    void onExit() override;

    // --- layout commands ---
    void setLayoutPicture(const std::string& frameName) override;
    void setLayoutPictureColor(const platform::Color3B& color) override;
    void setLayoutPictureVisible(bool visible) override;
    platform::Size getLayoutPictureSize() const override;
    void setLayoutSize(double width, double height) override;
    void setLayoutLabelFont(const std::string& font) override;
    void setLayoutLabelText(const std::string& text) override;
    platform::Node* getLayoutLabel() const override { return label_.get(); }

private:
    void init(bool scale);
    void setShownSize(double width, double height);
    void centreChildren();
    // Touch off, disabled, or the button or an ancestor hidden.
    bool ignoresTouch() const;
    bool touchBegan(const platform::Touch& touch);
    void touchMoved(const platform::Touch& touch);
    void touchEnded(const platform::Touch& touch);
    void touchCancelled();
    void resumePressPause();

    platform::Sprite::Ptr icon_;
    platform::LabelBMFont::Ptr label_;
    std::string text_;
    std::string font_;
    bool scale_ = true;
    bool isEnable_ = true;
    bool isPressed_ = false;
    bool canceled_ = false;
    int priority_ = kDerivePriority;
    bool isSwallow_ = true;
    bool isRegistedTouchHandler_ = false;
    bool touchEnabled_ = false;
    // The press paused the button's actions and they have not resumed yet.
    bool pausedByPress_ = false;
    platform::TouchDispatcher::HandlerId handlerId_ = 0;
    double xOrigionScale_ = 1, yOrigionScale_ = 1;
    Callback clickDown_, clickUp_, move_;
};
