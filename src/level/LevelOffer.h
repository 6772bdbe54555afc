#pragma once
// The least form shared by the two offers of a level without shots or with
// an infected goal bubble (buy-shots, cancel-infection): until their dialogs
// with buttons exist, showing an offer declines it after kAnswerDelay
// seconds, as a player closing the dialog would, so the level is lost.

#include <functional>
#include <memory>

#include "platform/Node.h"

class LevelOffer {
public:
    static constexpr double kAnswerDelay = 1.0;

    // `host` carries the answer's timer (paused with the scene).
    void show(platform::Node& host, std::function<void()> decline);
    // Withdraws the offer without an answer (a level load).
    void hide();
    bool isShow() const { return shown_; }

private:
    platform::Node* host_ = nullptr;
    platform::ScheduleHandle timer_ = 0;
    bool shown_ = false;
};
