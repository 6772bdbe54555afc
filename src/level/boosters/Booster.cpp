/*
 * Builds a booster button from copied layout templates and turns a tap into a saved selection or
 * an offer to buy. `create` depends on its order: `build` makes the button that `wireTap` hooks up
 * and measures the icon size that `initContent` fits the picture to. A tap runs from the button to
 * `onRelease`, which tells the tutorials, and on to the virtual `clickupCallback`. Stock and
 * selection are kept in DataHelper; the members hold copies for display and for deciding what a
 * tap does.
 */
#include "level/boosters/Booster.h"

#include <map>

#include "engine/core/Common.h"
#include "engine/core/CommonGeometry.h"
#include "engine/core/EventCenter.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/Helper.h"
#include "engine/services/HelperSound.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/NodeUtil.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "level/GameScene.h"
#include "level/LevelInFront.h"
#include "level/boosters/ChartboosterUtil.h"
#include "level/dialogs/BuyBoosterDialog.h"
#include "level/dialogs/DialogParts.h"
#include "level/dialogs/DialogSeams.h"
#include "level/tutorial/TutorialEngine.h"
#include "platform/Sprite.h"

namespace {

constexpr const char* kPanelIn = "panelin.wav";
constexpr const char* kWho = "Booster";

// The template button, taken out of its layout on first use and kept alive
// (the copies are what the screens show), so that the named registry finds
// it for the next copy. A registry emptied since lets the kept one go.
Button::Ptr templateButton(const char* name) {
    static std::map<std::string, Button::Ptr> kept;
    Button::Ptr& held = kept[name];
    // Looked up again at each call, so a reloaded layout replaces the kept button. An object of
    // another type fails the cast and counts as missing.
    held = std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName(name));
    if (!held) {
        xlog(std::string(kWho) + ": no layout holds the button " + name);
        return nullptr;
    }
    held->setVisible(false);
    if (held->getParent()) {
        held->removeFromParentAndCleanup(false);
    }
    return held;
}

// With a null parent the copy is still returned, just not attached. `build` relies on this when
// the count container is missing: the count label then exists without being shown.
platform::Node::Ptr addCopy(platform::Node* parent, const char* name) {
    auto copy = NodeUtil::copyTemplate(name, kWho);
    if (copy && parent) {
        parent->addChild(copy, copy->getLocalZOrder());
    }
    return copy;
}

// The size as drawn, content size times scale: 80 wide at scale 0.5 gives 40.
platform::Size shownSize(const platform::Node::Ptr& n) {
    if (!n) {
        return {};
    }
    return {n->getContentSize().width * n->getScaleX(),
            n->getContentSize().height * n->getScaleY()};
}

// One source shared by all boosters, handed out by reference so that the setter and the readers
// use the same object. It is empty until a source is installed.
std::function<Booster::TutorialContext()>& tutorialContextSource() {
    static std::function<Booster::TutorialContext()> source;
    return source;
}

}  // namespace

Booster::Ptr Booster::create(const std::string& name, platform::Node& parent,
                             platform::Vec2 position, const std::string& holdername) {
    auto b = std::make_shared<Booster>();
    b->build(kTemplates, name, holdername, parent, position, true);
    b->wireTap();
    b->initContent(name);
    return b;
}

void Booster::build(const Templates& t, const std::string& name, const std::string& holdername,
                    platform::Node& parent, platform::Vec2 position, bool withSelecter) {
    name_ = name;
    // Without a holder the booster's own name identifies the button in tutorial events, while the
    // clone below is given no registry name.
    holder_ = holdername.empty() ? name : holdername;
    int z = 0;
    if (auto source = templateButton(t.button)) {
        button_ = Button::clone(
            *source, holdername.empty() ? std::nullopt : std::optional<std::string>(holdername));
        z = source->getLocalZOrder();
    } else {
        // An empty button stands in for a missing template, because `wireTap`, `setEnable` and the
        // lines below use `button_` without a null test.
        button_ = Button::create("", "");
    }
    // The parts carry the look; the button's own picture only sizes it.
    button_->getIcon()->setVisible(false);
    button_->setVisible(true);
    button_->setPosition(position);
    parent.addChild(button_, z);
    boostericon_ = addCopy(button_.get(), t.icon);
    // Measured while the icon still has the template's picture; `initContent` swaps the picture
    // and needs this size afterwards.
    iconSize_ = shownSize(boostericon_);
    lock_ = addCopy(button_.get(), t.lock);
    countContainer_ = addCopy(button_.get(), t.countContainer);
    addCopy(countContainer_.get(), t.countBackground);
    countLabel_ = addCopy(countContainer_.get(), t.countLabel);
    if (withSelecter) {
        selecter_ = addCopy(button_.get(), t.selecter);
        DialogParts::setVisible(selecter_, false);
    }
    DialogParts::setVisible(lock_, false);
}

void Booster::wireTap() {
    // Weak, because the booster owns the button and the button owns this callback: a strong
    // pointer would close a cycle and neither would be freed. The booster must already be held by
    // a shared_ptr here, so this cannot be called from a constructor.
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

bool Booster::hasTutorialContextSource() {
    return static_cast<bool>(tutorialContextSource());
}

// The event goes out before the tap takes effect, so handlers that run at once see the old
// selection. It is posted for a disabled booster too, as the enabled test sits in
// `clickupCallback`.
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
    if (auto* icon = dynamic_cast<platform::Sprite*>(boostericon_.get())) {
        const std::string picture = ChartboosterUtil::getChartboosterIcon(name);
        if (!picture.empty() && icon->setSpriteFrame(picture)) {
            Common::setSpriteSize(*icon, iconSize_.width, iconSize_.height);
        } else {
            xlog(std::string(kWho) + ": no icon picture for " + name);
        }
    }
    // A snapshot of the saved stock, and the value by which `clickupCallback` chooses between
    // selecting and buying.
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
    DialogParts::setVisible(lock_, !on);
    DialogParts::setVisible(countContainer_, on);
}

void Booster::setSelect(bool on) {
    // A button built without the mark cannot be selected this way: neither the member nor the
    // saved flag changes.
    if (!selecter_) {
        return;
    }
    selected_ = on;
    selecter_->setVisible(on);
    DataHelper::setChartboosterSelect(name_, on);
    DataHelper::flush();
}

// Hides the picture alone. The selection stays as it was, so the next toggle still flips from the
// kept value.
void Booster::hideSelecter() {
    if (selecter_) {
        selecter_->setVisible(false);
    }
}

void Booster::clickupCallback() {
    if (!enabled_) {
        return;
    }
    // Set before either branch; the in-level button overrides this method and passes true instead.
    BuyBoosterDialog::setIsInGameScene(false);
    if (count_ > 0) {
        toggleSelect();
    } else {
        showBuyDialog();
    }
}

// The dialog's content is set before it is shown. During play there may be no over dialog to move
// out, and then the level is left as it is; without a level in front, the map's dialogs give way.
bool Booster::showBuyDialog() {
    BuyBoosterDialog::setContent(name_);
    // The buy dialog takes the place of the dialog the booster sits in.
    if (auto level = levelInFront()) {
        if (auto over = level->overdialog()) {
            over->moveOut({});
        }
    } else {
        DialogSeams::hideMapPlayDialog();
        DialogSeams::moveOutRank();
    }
    Helper::playEffect(kPanelIn);
    return BuyBoosterDialog::show();
}
