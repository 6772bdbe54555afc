#include "engine/sound/MultiSound.h"

MultiSound::Ptr MultiSound::create() {
    return std::make_shared<MultiSound>();
}

void MultiSound::onEnter() {
    Node::onEnter();
    scheduleUpdate(0);
}

void MultiSound::playSound(const std::vector<std::string>& sounds, double delay, int times) {
    group_ = SoundGroup::create(sounds);
    group_->play();
    if (times - 1 <= 0) {
        group_.reset();
        times_ = 0;
        return;
    }
    times_ = times - 1;
    // The gathered time is kept, so the first repeat of a new series may come
    // early by what the last series left over.
    FPS::setFPS(fps_, 1.0 / delay);
}

void MultiSound::update(double dt) {
    if (!group_ || !FPS::update(fps_, dt)) {
        return;
    }
    group_->play();
    if (--times_ <= 0) {
        group_.reset();
    }
}
