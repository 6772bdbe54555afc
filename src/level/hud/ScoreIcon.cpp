/*
 * Wraps a horizontal progress bar and remembers the last percentage set, so it can be read back
 * later.
 */
#include "level/hud/ScoreIcon.h"

#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "platform/Sprite.h"

ScoreIcon::Ptr ScoreIcon::create() {
    auto container = ObjectCreator::getObjectByName("ScoreContainer");
    auto sprite =
        std::dynamic_pointer_cast<platform::Sprite>(ObjectCreator::getObjectByName("proBar"));
    // The cast also yields null when "proBar" exists but is not a sprite, so both cases end here.
    if (!container || !sprite) {
        xlog(
            "ScoreIcon: \"ScoreContainer\" or the sprite \"proBar\" is missing; no progress strip");
        return nullptr;
    }
    auto icon = std::make_shared<ScoreIcon>();
    icon->container_ = container;
    icon->progress_ = ProgressBar::create(sprite, ProgressBar::PROGRESSBAR_DIRECTION_X);
    icon->reset();
    return icon;
}

// Stores the value as given, with no clamping here; ScoreBar passes 0 to 100.
void ScoreIcon::setProgress(double percent) {
    percent_ = percent;
    if (progress_) {
        progress_->setPercentage(percent);
    }
}
