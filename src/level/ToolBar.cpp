/*
 * Connects the level's tool bar from the layout: it centres the row of the holder, wires the pause
 * button and lifts the row above a banner. The layout height of the row is shared by create and
 * resetPosition, so each lift starts from the same place. Missing layout parts are tolerated, and
 * the rest is still set up.
 */
#include "level/ToolBar.h"

#include <iostream>

#include "engine/Button.h"
#include "engine/DeviceScreen.h"
#include "engine/ObjectCreator.h"

namespace ToolBar {

namespace {

void logLine(const std::string& text) {
    std::cout << "ToolBar: " << text << std::endl;
}

// The row's layout height, kept from the first look so a banner never adds up.
double holderLayoutY = 0;
// Tells a stored height of 0 from one not yet read.
bool holderLayoutKnown = false;

void centreHolder(platform::Node& holder) {
    // Centre of the screen in the holder's parent, whatever the parent's place.
    platform::Node* parent = holder.getParent();
    const platform::Vec2 centre(DeviceScreen::width / 2, 0);
    const double x = parent ? parent->convertToNodeSpace(centre).x : centre.x;
    const platform::Vec2 a = holder.getAnchorPoint();
    const double shownW = holder.getContentSize().width * holder.getScaleX();
    // Allows for the anchor: with a centre of 320, a shown width of 200 and anchor 0, x becomes
    // 220 and the row spans 220 to 420.
    holder.setPositionX(x + (a.x - 0.5) * shownW);
}

}  // namespace

platform::Node::Ptr create(std::function<void()> onPause, platform::Node::Ptr* pauseButton) {
    auto bar = ObjectCreator::getObjectByName(kToolBarName);
    if (!bar) {
        logLine("no \"ToolBar\" in the layout; no pause button or boosters");
    }
    if (auto holder = ObjectCreator::getObjectByName(kHolderName)) {
        holderLayoutY = holder->getPositionY();
        holderLayoutKnown = true;
        centreHolder(*holder);
    }
    auto button =
        std::dynamic_pointer_cast<Button>(ObjectCreator::getObjectByName(kPauseButtonName));
    // Also taken when the named object exists but is not a Button, as the cast then gives null.
    if (!button) {
        logLine("no \"PauseButton\" button in the layout; the level cannot be paused");
    } else {
        button->setClickupCallback([onPause](double, double) {
            if (onPause) {
                onPause();
            }
        });
    }
    // The caller's pointer is set to null when no button was found.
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
    if (!holderLayoutKnown) {
        holderLayoutY = holder->getPositionY();
        holderLayoutKnown = true;
    }
    centreHolder(*holder);
    // Set from the layout height, not the current one: at height 20, a banner of 50 gives 70
    // however often this runs, and 0 brings back 20.
    holder->setPositionY(holderLayoutY + bannerHeight);
}

void initBooster(int level, double bannerHeight) {
    (void)level;
    resetPosition(bannerHeight);
}

}  // namespace ToolBar
