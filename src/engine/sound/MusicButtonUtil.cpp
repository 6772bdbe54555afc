/*
 * Flips the saved music and sound switches and brings buttons and playback in line with them. The
 * reset functions change only the switch, so the matching set function must follow for the change
 * to show. For music that call also resumes, starts or pauses the track; for sound it only swaps
 * the buttons.
 */
#include "engine/sound/MusicButtonUtil.h"

#include "engine/services/HelperSound.h"
#include "engine/store/DataHelper.h"
#include "platform/audio/AudioEngine.h"

namespace MusicButtonUtil {
namespace {

// Either button may be null and is then skipped.
void showPair(const platform::Node::Ptr& onButton, const platform::Node::Ptr& offButton, bool on) {
    if (onButton) {
        onButton->setVisible(on);
    }
    if (offButton) {
        offButton->setVisible(!on);
    }
}

}  // namespace

void resetMusic() {
    DataHelper::setMusicEnable(!DataHelper::getMusicEnable());
}

void resetSound() {
    DataHelper::setSoundEnable(!DataHelper::getSoundEnable());
}

void setMusicButtonEnable(const platform::Node::Ptr& onButton, const platform::Node::Ptr& offButton,
                          const std::string& musicFile) {
    const bool on = Helper::isMusicEnable();
    if (on) {
        // The engine does not count paused music as playing, yet paused music
        // is what a switch turned back on must continue.
        const auto& audio = platform::AudioEngine::getInstance();
        if (audio.isBackgroundMusicPlaying() || audio.isBackgroundMusicPaused()) {
            Helper::resumeBackgroundMusic();
        } else {
            Helper::playBackgroundMusic(musicFile);
        }
    } else {
        // Pausing keeps the track loaded, so switching on again takes the resume branch above.
        Helper::pauseBackgroundMusic();
    }
    showPair(onButton, offButton, on);
}

void setSoundButtonEnable(const platform::Node::Ptr& onButton,
                          const platform::Node::Ptr& offButton) {
    showPair(onButton, offButton, Helper::isEffectEnable());
}

}  // namespace MusicButtonUtil
