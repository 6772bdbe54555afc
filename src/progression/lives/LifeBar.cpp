#include "progression/lives/LifeBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/store/DataHelper.h"
#include "engine/widgets/StrokeTTFFont.h"
#include "platform/Clock.h"
#include "platform/Director.h"

namespace {

LifeBar::Clock& clockSource() {
    static LifeBar::Clock clock;
    return clock;
}

platform::Node::Ptr take(const char* name) {
    auto node = ObjectCreator::getObjectByName(name);
    if (!node) {
        xlog(std::string("LifeBar: no layout holds ") + name);
    }
    return node;
}

void setLabel(const platform::Node::Ptr& node, const std::string& text) {
    if (auto* label = StrokeTTFFont::from(node)) {
        label->setString(text);
    }
}

}  // namespace

void LifeBar::setClock(Clock clock) {
    clockSource() = std::move(clock);
}

long long LifeBar::now() {
    if (clockSource()) {
        return clockSource()();
    }
    return static_cast<long long>(std::floor(platform::wallSeconds()));
}

LifeBar::Ptr LifeBar::create() {
    auto bar = std::make_shared<LifeBar>();
    bar->node_ = take("LifeBar");
    bar->lifelabel_ = take("MapLifeCountLabel");
    bar->statuslabel_ = take("MapLifeStatusLabel");
    bar->timeboard_ = take("timeboard");
    return bar;
}

LifeBar::~LifeBar() {
    stopTimer();
}

int LifeBar::getLifeCount() const {
    return DataHelper::getLifeCount();
}

void LifeBar::changeLife(int change) {
    // No upper limit here: a mail may give an eleventh life.
    const int count = std::max(0, DataHelper::getLifeCount() + change);
    // Always written: the layout's own text is not the count, so a first
    // count of 0 must be shown too.
    setLabel(lifelabel_, std::to_string(count));
    lifeNumber_ = count;
    DataHelper::setLifeCount(count);
    if (count >= MAX_LIFE_COUNT) {
        setStatusVisible(false);
    } else {
        setStatusVisible(true);
        updateLifeTimer();
    }
    if (change != 0) {
        DataHelper::flush();
    }
}

void LifeBar::updateLifeTimer() {
    if (lifetimer_ != 0) {
        return;
    }
    // Set before the first tick: a tick that adds lives calls changeLife,
    // which asks for the timer again.
    lifetimer_ = platform::Director::getInstance().getScheduler().schedule(
        [this](double) { updateLifeStatusLabel(); }, 1.0);
    updateLifeStatusLabel();
}

void LifeBar::updateLifeStatusLabel() {
    const long long t = now();
    long long last = static_cast<long long>(DataHelper::getLastLifeBornTime());
    if (last == -1) {
        last = t;
        DataHelper::setLastLifeBornTime(static_cast<double>(last));
    }
    const long long diff = t - last;
    // A clock set back before the last birth gives nothing due; the countdown
    // then shows what is left of the period taken modulo its length.
    const long long run = ((diff % UPDATE_TOTAL_TIME) + UPDATE_TOTAL_TIME) % UPDATE_TOTAL_TIME;
    const long long room = std::max(0, MAX_LIFE_COUNT - DataHelper::getLifeCount());
    const long long due = diff > 0 ? std::min(diff / UPDATE_TOTAL_TIME, room) : 0;
    if (due > 0) {
        // The birth time goes into the flush that saves the new count, so a
        // process killed in between cannot grant the same lives again.
        const bool full = DataHelper::getLifeCount() + due == MAX_LIFE_COUNT;
        DataHelper::setLastLifeBornTime(full ? -1.0 : static_cast<double>(t - run));
        changeLife(static_cast<int>(due));
    } else {
        changeLife(0);
    }
    if (DataHelper::getLifeCount() == MAX_LIFE_COUNT) {
        DataHelper::setLastLifeBornTime(-1);
        stopTimer();
    } else {
        statusText_ =
            Common::formatSecondToMinuteString(static_cast<double>(UPDATE_TOTAL_TIME - run));
        setLabel(statuslabel_, statusText_);
    }
}

void LifeBar::stopTimer() {
    if (lifetimer_ != 0) {
        platform::Director::getInstance().getScheduler().unschedule(lifetimer_);
        lifetimer_ = 0;
    }
}

void LifeBar::setStatusVisible(bool on) {
    statusShown_ = on;
    for (const auto& n : {statuslabel_, timeboard_}) {
        if (n) {
            n->setVisible(on);
        }
    }
}
