#include "level/boosters/Booster.h"

#include "engine/core/EventCenter.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/services/Helper.h"
#include "engine/services/HelperSound.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/GameScene.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/tutorial/TutorialEngine.h"
#include "platform/Sprite.h"
#include "platform/SpriteFrameCache.h"

namespace {

constexpr const char* kPanelIn = "panelin.wav";

platform::Node::Ptr part(const char* picture, platform::Node& button, platform::Vec2 at,
                         double size, int z) {
    auto sprite = platform::Sprite::create();
    sprite->setSpriteFrame(std::string(picture));
    const platform::Size s = sprite->getContentSize();
    if (s.width > 0 && s.height > 0) {
        sprite->setScale(size * UiLayoutParser::MinScale / std::max(s.width, s.height));
    }
    sprite->setPosition(at);
    button.addChild(sprite, z);
    return sprite;
}

std::function<Booster::TutorialContext()>& tutorialContextSource() {
    static std::function<Booster::TutorialContext()> source;
    return source;
}

bool hasFrame(const std::string& name) {
    return !name.empty() && platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}

}  // namespace

Booster::Ptr Booster::create(const std::string& name, platform::Node& parent,
                             platform::Vec2 position, const std::string& holdername) {
    auto b = std::make_shared<Booster>();
    b->build(name, holdername, parent, position, true);
    b->wireTap();
    b->initContent(name);
    return b;
}

void Booster::build(const std::string& name, const std::string& holdername, platform::Node& parent,
                    platform::Vec2 position, bool withSelecter) {
    name_ = name;
    holder_ = holdername.empty() ? name : holdername;
    const std::string icon = ChartboosterUtil::getChartboosterIcon(name);
    button_ = Button::create("", hasFrame(icon) ? icon : kFallbackIcon);
    button_->setSize(kIconSize, kIconSize);
    button_->setPosition(position);
    parent.addChild(button_, 1);
    if (!holdername.empty()) {
        ObjectCreator::enterInNamedPool(holdername, button_);
    }
    const platform::Size s = button_->getContentSize();
    const double unit = UiLayoutParser::MinScale;
    lock_ = part(kLockPicture, *button_, {s.width / 2, s.height / 2}, 64, 4);
    countContainer_ = part(kBadgePicture, *button_, {s.width - 14 * unit, 14 * unit}, 48, 2);
    countLabel_ = StrokeTTFFont::create();
    if (auto* label = StrokeTTFFont::from(countLabel_)) {
        label->setFontSize(30 * unit);
    }
    countLabel_->setPosition(countContainer_->getPosition());
    button_->addChild(countLabel_, 3);
    if (withSelecter) {
        selecter_ =
            part(kSelecterPicture, *button_, {s.width - 14 * unit, s.height - 14 * unit}, 44, 5);
        selecter_->setVisible(false);
    }
    lock_->setVisible(false);
}

void Booster::wireTap() {
    std::weak_ptr<Booster> self = weak_from_this();
    button_->setClickupCallback([self](double, double) {
        if (auto s = self.lock()) {
            s->onRelease();
        }
    });
}

void Booster::setTutorialContextSource(std::function<TutorialContext()> source) {
    tutorialContextSource() = std::move(source);
}

void Booster::onRelease() {
    const TutorialContext context =
        tutorialContextSource() ? tutorialContextSource()() : TutorialContext{};
    EventCenter::postEvent(
        TutorialEngine::EVENT_CLICKBUTTON, 0,
        {EventArg(context.level), EventArg(holder_), EventArg(context.workinglayer)});
    clickupCallback();
}

void Booster::initContent(const std::string& name) {
    name_ = name;
    count_ = DataHelper::getChartboosterCount(name);
    showCount(count_);
}

void Booster::showCount(int count) {
    if (auto* label = StrokeTTFFont::from(countLabel_)) {
        label->setNumber(count);
    }
}

void Booster::setEnable(bool on) {
    enabled_ = on;
    button_->setEnable(on);
    lock_->setVisible(!on);
    countContainer_->setVisible(on);
    countLabel_->setVisible(on);
}

void Booster::setSelect(bool on) {
    if (!selecter_) {
        return;
    }
    selected_ = on;
    selecter_->setVisible(on);
    DataHelper::setChartboosterSelect(name_, on);
    DataHelper::flush();
}

void Booster::hideSelecter() {
    if (selecter_) {
        selecter_->setVisible(false);
    }
}

void Booster::clickupCallback() {
    if (!enabled_) {
        return;
    }
    BuyBoosterDialog::setIsInGameScene(false);
    if (count_ > 0) {
        toggleSelect();
    } else {
        showBuyDialog();
    }
}

bool Booster::showBuyDialog() {
    BuyBoosterDialog::setContent(name_);
    if (GameScene::exists() && GameScene::getInstance()->getParent()) {
        if (auto over = GameScene::getInstance()->overdialog()) {
            over->moveOut({});
        }
    }
    Helper::playEffect(kPanelIn);
    return BuyBoosterDialog::show();
}
