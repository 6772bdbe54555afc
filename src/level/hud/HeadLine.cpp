/*
 * Stretches the layout's line to the window's width, fits its picture to it and sets evenly spaced
 * star copies on it. The line's size is set first because the picture and the stars are placed
 * from it.
 */
#include "level/hud/HeadLine.h"

#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/layout/UiLayoutParser.h"
#include "engine/widgets/NodeUtil.h"
#include "platform/Sprite.h"

namespace HeadLine {

platform::Node::Ptr create() {
    auto line = ObjectCreator::getObjectByName("starLine");
    if (!line) {
        xlog("HeadLine: no \"starLine\" in the layout");
        return nullptr;
    }
    const double screenW = DeviceScreen::width;
    // In a window 720 wide with MinScale 0.5, f is 720 / 540, about 1.33, so a height of 30
    // becomes 40. A MinScale of 0 would divide by zero, hence the fallback to 1.
    const double m = UiLayoutParser::MinScale;
    // Layout sizes are MinScale units; the line must span the whole window.
    const double f = m > 0 ? screenW / (1080 * m) : 1;
    line->setContentSize(platform::Size(screenW, line->getContentSize().height * f));

    if (auto temp = ObjectCreator::getObjectByName("templine")) {
        const platform::Size own = temp->getContentSize();
        const double shownH = own.height * temp->getScaleY() * f;
        if (own.width > 0 && own.height > 0) {
            temp->setScaleX(screenW / own.width);
            temp->setScaleY(shownH / own.height);
        }
        const double shownW = own.width * temp->getScaleX();
        // The offset keeps the picture centred whatever its anchor: at a shown width of 720,
        // anchor 0.5 gives x = 360 and anchor 0 gives 360 - 360 = 0.
        temp->setPositionX(line->getContentSize().width / 2 +
                           (temp->getAnchorPoint().x - 0.5) * shownW);
    }

    if (line->getParent()) {
        line->removeFromParentAndCleanup(false);
    }

    auto star =
        std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName("lineStar"));
    if (!star) {
        xlog("HeadLine: no sprite \"lineStar\"; the line has no stars");
        return line;
    }
    for (int k = 1; k <= kStarCount; ++k) {
        auto copy = NodeUtil::cloneCCSprite(*star);
        copy->setAnchorPoint(platform::Vec2(0.5, 0.5));
        // Dividing by one more than the star count leaves the same gap at both ends: a width of
        // 1400 puts the 13 stars at 100, 200 and so on to 1300.
        copy->setPosition(screenW / (kStarCount + 1) * k, line->getContentSize().height / 2);
        line->addChild(copy, star->getLocalZOrder());
    }
    return line;
}

}  // namespace HeadLine
