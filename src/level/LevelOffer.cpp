/*
 * Runs an offer as a single timer on the host node, whose firing counts as declining.
 */
#include "level/LevelOffer.h"

void LevelOffer::show(platform::Node& host, std::function<void()> decline) {
    // Cancels a pending offer, so its decline never runs after the new one.
    hide();
    host_ = &host;
    shown_ = true;
    timer_ = host.scheduleOnce(
        [this, decline = std::move(decline)](double) {
            // Cleared before decline runs, so decline may itself call show or hide.
            timer_ = 0;
            shown_ = false;
            if (decline) {
                decline();
            }
        },
        kAnswerDelay);
}

void LevelOffer::hide() {
    if (host_ && timer_ != 0) {
        host_->unschedule(timer_);
    }
    timer_ = 0;
    shown_ = false;
}
