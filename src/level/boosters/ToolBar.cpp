/*
 * Places the booster row, owns the map of in-level booster buttons and routes stock changes and
 * refunds to them. create starts a scene by dropping the old buttons and measuring the row;
 * initBooster then runs at each level load, making missing buttons and refreshing the others.
 * Refunds start from a queue result or a loaded colour and end in changeBoosterCount or the skill
 * bar. The buttons and the measured row height are shared by all these functions, so create comes
 * first in a new scene.
 */
#include "level/boosters/ToolBar.h"

#include "board/Bubble.h"
#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/Button.h"
#include "level/GameScene.h"
#include "level/boosters/ChartboosterUtil.h"

namespace ToolBar {

namespace {

void logLine(const std::string& text) {
    xlog(std::string("ToolBar: ") + text);
}

// The row's layout height, kept from the first look so a banner never adds up.
double holderLayoutY = 0;
// Tells whether holderLayoutY has been measured for the current layout; 0 alone could be a real
// height.
bool holderLayoutKnown = false;
std::map<std::string, GameBooster::Ptr> buttons;

// Moves the row only sideways; its height is left to resetPosition.
void centreHolder(platform::Node& holder) {
    // Centre of the screen in the holder's parent, whatever the parent's place.
    platform::Node* parent = holder.getParent();
    const platform::Vec2 centre(DeviceScreen::width / 2, 0);
    const double x = parent ? parent->convertToNodeSpace(centre).x : centre.x;
    const platform::Vec2 a = holder.getAnchorPoint();
    const double shownW = holder.getContentSize().width * holder.getScaleX();
    // Shifts by the anchor so that the middle of the row, not its anchor point, lands on the
    // centre. A row 400 wide at scale 0.5 shows 200 wide: with anchor 0 it is placed 100 left of
    // the centre, with anchor 0.5 exactly on it.
    holder.setPositionX(x + (a.x - 0.5) * shownW);
}

}  // namespace

platform::Node::Ptr create(std::function<void()> onPause, platform::Node::Ptr* pauseButton) {
    clear();
    auto bar = ObjectCreator::getObjectByName(kToolBarName);
    if (!bar) {
        logLine("no \"ToolBar\" in the layout; no pause button or boosters");
    }
    // A new scene brings a new layout, so the height kept from the earlier one must not be used
    // for it.
    holderLayoutKnown = false;
    if (auto holder = ObjectCreator::getObjectByName(kHolderName)) {
        holderLayoutY = holder->getPositionY();
        holderLayoutKnown = true;
        centreHolder(*holder);
    }
    auto button =
        std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName(kPauseButtonName));
    if (!button) {
        logLine("no \"PauseButton\" button in the layout; the level cannot be paused");
    } else {
        // The callback holds its own copy of `onPause`, which therefore outlives this call. An
        // empty function is accepted and makes the tap do nothing.
        button->setClickupCallback([onPause](double, double) {
            if (onPause) {
                onPause();
            }
        });
    }
    if (pauseButton) {
        *pauseButton = button;
    }
    return bar;
}

void resetPosition(double bannerHeight) {
    auto holder = ObjectCreator::getObjectByName(kHolderName);
    if (!holder) {
        return;
    }
    // Covers a row that was not found during create: its height at this first sight becomes the
    // base.
    if (!holderLayoutKnown) {
        holderLayoutY = holder->getPositionY();
        holderLayoutKnown = true;
    }
    centreHolder(*holder);
    // Always counted from the layout height, not the present one. With a layout height of 100 and
    // a banner of 50, repeated calls all give 150, and a banner of 0 brings the row back to 100.
    holder->setPositionY(holderLayoutY + bannerHeight);
}

void initBooster(int level, double bannerHeight) {
    resetPosition(bannerHeight);
    for (const auto& entry : ChartboosterUtil::getBooster()) {
        initOneChartbooster(entry.name, entry.toolbarholder, level);
    }
}

// Makes the button on the first call for a name and reuses it afterwards. When the row or holder
// is missing nothing is stored, so the next level load tries again.
void initOneChartbooster(const std::string& boostername, const std::string& holdername, int level) {
    auto it = buttons.find(boostername);
    if (it == buttons.end()) {
        auto row = ObjectCreator::getObjectByName(kHolderName);
        auto holder = ObjectCreator::getObjectByName(holdername);
        if (!row || !holder) {
            logLine("no place \"" + holdername + "\" for the booster " + boostername);
            return;
        }
        // The holder only marks the spot: its position is passed on unchanged, while the button
        // itself goes under the row.
        const platform::Vec2 at = holder->getPosition();
        it = buttons
                 .emplace(boostername,
                          GameBooster::create(boostername, holdername, at.x, at.y, *row))
                 .first;
    }
    GameBooster& b = *it->second;
    b.initContent(boostername);
    // The enabled state has to be set before the selection mark, which shows only on an enabled
    // button.
    b.setEnable(DataHelper::isChartboosterEnabled(boostername, level));
    b.setSelecterVisible(boostername);
}

const std::map<std::string, GameBooster::Ptr>& booster() {
    return buttons;
}

GameBooster::Ptr getBooster(const std::string& name) {
    auto it = buttons.find(name);
    return it == buttons.end() ? nullptr : it->second;
}

void changeBoosterCount(const std::string& name, int number) {
    if (auto b = getBooster(name)) {
        b->changeBoosterCount(number);
    } else {
        // Without a button there is no label to update, so the stock is changed directly. This
        // path does not flush.
        DataHelper::setChartboosterCount(name, DataHelper::getChartboosterCount(name) + number);
    }
}

// Each special bubble gives back one booster through changeBoosterCount, so a visible button shows
// the new stock too.
void refund(BulletQueue::Refund refund) {
    switch (refund) {
        case BulletQueue::Refund::ChangeColor:
            changeBoosterCount(BOOSTER_NAME_CHANGE_COLOR, 1);
            break;
        case BulletQueue::Refund::Lightning:
            changeBoosterCount(BOOSTER_NAME_LIGHT, 1);
            break;
        case BulletQueue::Refund::Bomb:
            changeBoosterCount(BOOSTER_NAME_BOMB, 1);
            break;
        case BulletQueue::Refund::Skill:
            if (GameScene::exists()) {
                if (const auto& bar = GameScene::getInstance()->skillbar()) {
                    // Full again: the count at capacity, the display at 100 with its glow.
                    bar->updateColorAndCount(SkillBar::FULL_SKILLCOUNT() - bar->getCurrentCount(),
                                             std::nullopt);
                    bar->changePercent();
                }
            }
            break;
        case BulletQueue::Refund::None:
            break;
    }
}

// Turns a bullet colour into the matching refund. The first test that fits decides, so at most one
// refund is given, and an ordinary colour gives none.
void refundFor(const std::string& loadedColor) {
    if (Bubble::isRainbowColor(loadedColor)) {
        refund(BulletQueue::Refund::ChangeColor);
    } else if (Bubble::isLightningColor(loadedColor)) {
        refund(BulletQueue::Refund::Lightning);
    } else if (Bubble::isBombBubble(loadedColor)) {
        refund(BulletQueue::Refund::Bomb);
    } else if (Bubble::isSkillBubble(loadedColor)) {
        refund(BulletQueue::Refund::Skill);
    }
}

// Drops only this map's references; a button still held elsewhere lives on.
void clear() {
    buttons.clear();
}

}  // namespace ToolBar
