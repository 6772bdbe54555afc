/*
 * Builds a booster button with a stock label and a mark, and turns taps into a saved selection.
 * The caller must keep the returned pointer: the parent gets only the button, whose taps do
 * nothing once the Booster is gone.
 */
#include "level/Booster.h"

#include "engine/DataHelper.h"
#include "engine/StrokeTTFFont.h"
#include "level/ChartboosterUtil.h"
#include "platform/Sprite.h"

namespace {
constexpr const char* kDefaultPicture = "btn_blue.png";
constexpr const char* kMarkPicture = "star_full.png";
}  // namespace

Booster::Ptr Booster::create(const std::string& name, platform::Node& parent,
                             platform::Vec2 position) {
    auto b = std::make_shared<Booster>();
    b->name_ = name;
    std::string icon = ChartboosterUtil::getChartboosterIcon(name);
    b->button_ = Button::create("", icon.empty() ? kDefaultPicture : icon);
    b->button_->setPosition(position);
    parent.addChild(b->button_);
    b->count_ = StrokeTTFFont::create();
    b->button_->addChild(b->count_, 2);
    b->mark_ = platform::Sprite::create();
    if (auto* mark = dynamic_cast<platform::Sprite*>(b->mark_.get())) {
        mark->setSpriteFrame(kMarkPicture);
    }
    b->mark_->setVisible(false);
    b->button_->addChild(b->mark_, 3);
    // Weak, because the Booster holds the button and the button holds this callback; a strong
    // capture would close an ownership cycle.
    std::weak_ptr<Booster> self = b;
    b->button_->setClickupCallback([self](double, double) {
        auto s = self.lock();
        // The stock is read at the tap, not taken from the label, which changes only in
        // initContent().
        if (s && s->enabled_ && DataHelper::getChartboosterCount(s->name_) > 0) {
            s->setSelect(!s->selected_);
        }
    });
    b->initContent(name);
    return b;
}

void Booster::initContent(const std::string& name) {
    name_ = name;
    if (auto* label = StrokeTTFFont::from(count_)) {
        label->setNumber(DataHelper::getChartboosterCount(name));
    }
}

void Booster::setEnable(bool on) {
    enabled_ = on;
    button_->setEnable(on);
}

void Booster::setSelect(bool on) {
    selected_ = on;
    mark_->setVisible(on);
    DataHelper::setChartboosterSelect(name_, on);
    DataHelper::flush();
}

void Booster::hideSelecter() {
    // Only the picture goes: selected_ and the saved selection stay as they are.
    mark_->setVisible(false);
}
