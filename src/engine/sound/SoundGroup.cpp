/*
 * Plays the effects of a list in turn through Helper.
 */
#include "engine/sound/SoundGroup.h"

#include "engine/services/HelperSound.h"

std::shared_ptr<SoundGroup> SoundGroup::create(std::vector<std::string> sounds) {
    return std::make_shared<SoundGroup>(std::move(sounds));
}

int SoundGroup::play() {
    if (sounds_.empty()) {
        return -1;
    }
    // With three effects `index_` runs 1, 2, 3, 1.
    index_ = index_ % sounds_.size() + 1;
    return Helper::playEffect(sounds_[index_ - 1]);
}
