#include "engine/widgets/Button.h"

#include <atomic>

#include "engine/core/CommonGeometry.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/Director.h"

using platform::Node;
using platform::Size;
using platform::Vec2;

Button::Ptr Button::create(const std::string& text, const std::string& frameName,
                           const std::string& font, bool scale, bool /*nineSlice*/,
                           const platform::SpriteFrame::Ptr& frame) {
    auto button = std::make_shared<Button>();
    button->icon_ = frame ? platform::Sprite::createWithSpriteFrame(frame)
                          : platform::Sprite::createWithSpriteFrameName(frameName);
    button->text_ = text;
    button->font_ = font;
    if (!text.empty() && button->font_.empty()) {
        button->font_ = kDefaultFont;
    }
    if (!text.empty()) {
        button->label_ = platform::LabelBMFont::create(text, button->font_);
    }
    button->init(scale);
    button->isEnable_ = true;
    return button;
}

Button::Button() {
    setAnchorPoint(Vec2(0.5, 0.5));
}

void Button::init(bool scale) {
    scale_ = scale;
    icon_->setAnchorPoint(Vec2(0.5, 0.5));
    addChild(icon_);
    if (label_) {
        addChild(label_);
    }
    setContentSize(icon_->getContentSize());
    centreChildren();
    isPressed_ = false;
    priority_ = kDerivePriority;
    isSwallow_ = true;
}

Button::Ptr Button::clone(const Button& source, const std::optional<std::string>& name) {
    auto copy = create(source.text_, "", source.font_, source.scale_, false,
                       source.icon_->getSpriteFrame());
    // The same shown size as the source (its content size is already in points).
    copy->setShownSize(source.getContentSize().width, source.getContentSize().height);
    copy->setPosition(source.getPosition());
    static std::atomic<unsigned long long> counter{0};
    const std::string entry = name ? *name : "buttonname_" + std::to_string(++counter);
    ObjectCreator::enterInNamedPool(entry, copy);
    return copy;
}

void Button::setSize(double width, double height) {
    setShownSize(width * UiLayoutParser::MinScale, height * UiLayoutParser::MinScale);
}

void Button::setShownSize(double width, double height) {
    Common::setSpriteSize(*icon_, width, height);
    xOrigionScale_ = icon_->getScaleX();
    yOrigionScale_ = icon_->getScaleY();
    setContentSize(Size(width, height));
    centreChildren();
}

void Button::centreChildren() {
    const Size& s = getContentSize();
    icon_->setPosition(s.width / 2, s.height / 2);
    if (label_) {
        label_->setPosition(s.width / 2, s.height / 2);
    }
}

void Button::setLabelText(const std::string& text) {
    if (font_.empty()) {
        return;
    }
    text_ = text;
    if (!label_) {
        label_ = platform::LabelBMFont::create(text, font_);
        addChild(label_);
    } else {
        label_->setString(text);
    }
    const Size& s = getContentSize();
    label_->setPosition(s.width / 2, s.height / 2);
}

void Button::setLabelColor(const platform::Color3B& color) {
    if (label_) {
        label_->setColor(color);
    }
}

void Button::setIconColor(const platform::Color3B& color) {
    icon_->setColor(color);
}

void Button::reset() {
    setScale(1);
    if (label_) {
        label_->setScale(1);
    }
    isPressed_ = false;
    // A press whose end was ignored (disabled or hidden meanwhile) must not
    // leave the button's actions paused for good.
    resumePressPause();
}

void Button::cancel() {
    canceled_ = true;
    reset();
}

void Button::resumePressPause() {
    if (!pausedByPress_) {
        return;
    }
    pausedByPress_ = false;
    // A detached button stays paused; entering the scene resumes it.
    if (isRunning()) {
        resume();
    }
}

void Button::resetTouchPriority(int priority) {
    priority_ = priority;
    if (isRegistedTouchHandler_ && platform::Director::hasInstance()) {
        platform::Director::getInstance().getTouchDispatcher().setPriority(handlerId_, priority);
    }
}

void Button::registTouchHandler() {
    if (isRegistedTouchHandler_) {
        return;
    }
    if (priority_ == kDerivePriority) {
        priority_ = -Common::getInherientZorder(*this);
    }
    std::weak_ptr<Button> weak = std::static_pointer_cast<Button>(shared_from_this());
    platform::TouchHandler handler;
    handler.onBegan = [weak](const platform::Touch& t) {
        auto self = weak.lock();
        return self && self->touchBegan(t);
    };
    handler.onMoved = [weak](const platform::Touch& t) {
        if (auto self = weak.lock()) {
            self->touchMoved(t);
        }
    };
    handler.onEnded = [weak](const platform::Touch& t) {
        if (auto self = weak.lock()) {
            self->touchEnded(t);
        }
    };
    handler.onCancelled = [weak](const platform::Touch&) {
        if (auto self = weak.lock()) {
            self->touchCancelled();
        }
    };
    handlerId_ = platform::Director::getInstance().getTouchDispatcher().addHandler(
        std::move(handler), priority_, isSwallow_, weak_from_this());
    isRegistedTouchHandler_ = true;
}

void Button::onEnter() {
    Node::onEnter();
    // Entering resumed the button's actions; a press left over from before
    // its exit is over.
    pausedByPress_ = false;
    reset();
    registTouchHandler();
    touchEnabled_ = true;
}

void Button::onExit() {
    Node::onExit();
    touchEnabled_ = false;
}

bool Button::ignoresTouch() const {
    return !touchEnabled_ || !isEnable_ || !isVisible() || !Common::inherientVisible(*this);
}

bool Button::touchBegan(const platform::Touch& touch) {
    if (ignoresTouch() || !Common::isTouch(*this, touch.location.x, touch.location.y, 1)) {
        return false;
    }
    if (!pausedByPress_) {
        pause();
        pausedByPress_ = true;
    }
    canceled_ = false;
    if (scale_) {
        setScale(kPressedScale);
        if (label_) {
            label_->setScale(kPressedScale);
        }
    }
    isPressed_ = true;
    if (Callback cb = clickDown_) {
        cb(touch.location.x, touch.location.y);
    }
    return true;
}

void Button::touchMoved(const platform::Touch& touch) {
    if (ignoresTouch()) {
        return;
    }
    if (Callback cb = move_) {
        cb(touch.location.x, touch.location.y);
    }
}

void Button::touchEnded(const platform::Touch& touch) {
    if (ignoresTouch()) {
        return;
    }
    reset();
    const bool inside = Common::isTouch(*this, touch.location.x, touch.location.y, 1);
    if (inside && !canceled_) {
        if (Callback cb = clickUp_) {
            cb(touch.location.x, touch.location.y);
        }
    }
}

// The dispatcher cancels a touch whose end never came (a new touch began):
// the press ends without a click.
void Button::touchCancelled() {
    if (isPressed_) {
        reset();
    }
}

// --- layout commands ---

void Button::setLayoutPicture(const std::string& frameName) {
    icon_->setSpriteFrame(frameName);
}

void Button::setLayoutPictureColor(const platform::Color3B& color) {
    setIconColor(color);
}

void Button::setLayoutPictureVisible(bool visible) {
    icon_->setVisible(visible);
}

Size Button::getLayoutPictureSize() const {
    return icon_->getContentSize();
}

void Button::setLayoutSize(double width, double height) {
    setSize(width, height);
}

void Button::setLayoutLabelFont(const std::string& font) {
    font_ = font;
    if (label_) {
        label_->setFntFile(font);
    }
}

void Button::setLayoutLabelText(const std::string& text) {
    setLabelText(text);
}
