/*
 * Puts the player's sound switches and a repeat gate in front of the audio engine. playEffect
 * passes the switch, then the gate, then SoundManager; the other functions go straight to the
 * engine, some only while their switch is on.
 */
#include "engine/services/HelperSound.h"

#include "engine/sound/SoundClock.h"
#include "engine/sound/SoundManager.h"
#include "engine/store/DataHelper.h"
#include "platform/audio/AudioEngine.h"

namespace Helper {
namespace {

platform::AudioEngine& audio() {
    return platform::AudioEngine::getInstance();
}

}  // namespace

std::map<std::string, double> AudioEffectIdPool;

bool isEffectEnable() {
    return DataHelper::getSoundEnable();
}

bool isMusicEnable() {
    return DataHelper::getMusicEnable();
}

int playEffect(const std::string& effect, bool /*loop*/, double interval) {
    if (!isEffectEnable()) {
        return -1;
    }
    const double now = SoundClock::nowMS();
    const auto last = AudioEffectIdPool.find(effect);
    // With an interval of 100 and a last start at 1000, a call at 1100 is refused and one at 1101
    // plays. A refused call leaves the stored time alone, so steady repeats cannot block an effect
    // for good.
    if (last != AudioEffectIdPool.end() && now - last->second <= interval) {
        return -1;
    }
    // Noted before the start, so an attempt that fails to play also holds back the next one.
    AudioEffectIdPool[effect] = now;
    return SoundManager::play(effect);
}

void stopEffect(int id) {
    if (isEffectEnable()) {
        audio().stopEffect(id);
    }
}

void resumeEffect(int id) {
    if (isEffectEnable()) {
        audio().resumeEffect(id);
    }
}

void playBackgroundMusic(const std::string& file) {
    if (isMusicEnable()) {
        audio().playBackgroundMusic(file, true);
    }
}

void stopBackgroundMusic() {
    audio().stopBackgroundMusic(false);
}

void pauseBackgroundMusic() {
    audio().pauseBackgroundMusic();
}

void resumeBackgroundMusic() {
    audio().resumeBackgroundMusic();
}

bool isBackgroundMusicPlaying() {
    return audio().isBackgroundMusicPlaying();
}

}  // namespace Helper
