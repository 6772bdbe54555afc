/*
 * Plays one music track and short effects through SDL_mixer. A play or preload first tries the
 * device, then resolves the name to a path, decodes the file and keeps the data under that name
 * for the next use. The music state is tracked even with no device, while a play of an effect then
 * just answers -1. Pausing, resuming and stopping reach the mixer only while the device is open.
 */
#include "platform/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/FileUtils.h"
#include "platform/LogSink.h"

namespace platform {
namespace {

float clampVolume(float v) {
    // NaN is caught first because std::clamp would hand it back unchanged, and rounding it to an
    // int has no defined value.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

int mixerVolume(float v) {
    // Maps 0..1 onto the mixer's 0..128 and rounds to the nearest step: 0.3 gives 38.4, so 38.
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

AudioEngine::~AudioEngine() {
    end();
}

// Sounds are freed while the device is still open, then it is closed. Both volumes survive for the
// next opening, and a name already reported may be logged again.
void AudioEngine::end() {
    effects_.clear();
    musicData_.reset();
    musicDataName_.clear();
    musicName_.clear();
    music_ = MusicState::Stopped;
    device_.close();
    silent_ = false;
    reported_.clear();
}

bool AudioEngine::openDevice() {
    if (device_.ensureOpen()) {
        return true;
    }
    silent_ = true;
    return false;
}

void AudioEngine::logOnce(const std::string& file, const char* what, const char* detail) {
    // The insert succeeds only the first time, and the key is the name alone, so a later failure
    // of another kind for the same file stays unlogged. The detail must not be null; an empty one
    // drops the colon.
    if (reported_.insert(file).second) {
        platform::logFormat("AudioEngine: %s \"%s\"%s%s", what, file.c_str(),
                            detail[0] != '\0' ? ": " : "", detail);
    }
}

std::string AudioEngine::findSound(const std::string& file) {
    std::string path =
        file.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        logOnce(file, "sound file not found", "");
    }
    return path;
}

void AudioEngine::applyMusicVolume() const {
    if (device_.isOpen()) {
        Mix_VolumeMusic(mixerVolume(musicVolume_));
    }
}

// --- music ---

bool AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // The file is looked up even when the device failed, so a missing track answers false in
    // silent mode too. A track that is found then counts as playing without having been decoded.
    const bool open = openDevice();
    const std::string path = findSound(file);
    if (path.empty()) {
        return false;
    }
    if (open) {
        // The same name reuses the loaded data. A new track is decoded into a local handle first,
        // so a failure leaves the old one playing.
        if (!musicData_ || musicDataName_ != file) {
            MusicHandle loaded(Mix_LoadMUS(path.c_str()));
            if (!loaded) {
                logOnce(file, "cannot decode music", Mix_GetError());
                return false;
            }
            Mix_HaltMusic();
            musicData_ = std::move(loaded);
            musicDataName_ = file;
        }
        applyMusicVolume();
        // -1 loops forever; 1 plays once.
        if (Mix_PlayMusic(musicData_.get(), loop ? -1 : 1) != 0) {
            logOnce(file, "cannot play music", Mix_GetError());
            // The earlier track no longer plays at this point, so the state must not go on
            // claiming it does. The data stays loaded for another try.
            music_ = MusicState::Stopped;
            musicName_.clear();
            return false;
        }
    }
    musicName_ = file;
    music_ = MusicState::Playing;
    return true;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    if (device_.isOpen()) {
        Mix_HaltMusic();
    }
    music_ = MusicState::Stopped;
    // Only the public name goes; musicDataName_ stays with the data, which lets a replay skip
    // decoding.
    musicName_.clear();
    if (releaseData) {
        musicData_.reset();
        musicDataName_.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    // Asks the mixer as well as music_, which still says Playing after a one-time track has ended.
    // Such a track must not become Paused.
    if (!isBackgroundMusicPlaying()) {
        return;
    }
    if (device_.isOpen()) {
        Mix_PauseMusic();
    }
    music_ = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    if (music_ != MusicState::Paused) {
        return;
    }
    if (device_.isOpen()) {
        Mix_ResumeMusic();
    }
    music_ = MusicState::Playing;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    if (music_ != MusicState::Playing) {
        return false;
    }
    // A track played once ends by itself; silent music never ends.
    return !device_.isOpen() || Mix_PlayingMusic() != 0;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    applyMusicVolume();
}

// --- effects ---

Mix_Chunk* AudioEngine::loadEffect(const std::string& file) {
    // The key is the name as given, not the resolved path. The map keeps ownership, so the
    // returned pointer is valid until the effect is unloaded or end() runs.
    if (const auto it = effects_.find(file); it != effects_.end()) {
        return it->second.get();
    }
    const std::string path = findSound(file);
    if (path.empty()) {
        return nullptr;
    }
    ChunkHandle chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) {
        // A failure is not cached: the next call tries the file again, but without a second log
        // line.
        logOnce(file, "cannot decode effect", Mix_GetError());
        return nullptr;
    }
    return effects_.emplace(file, std::move(chunk)).first->second.get();
}

bool AudioEngine::preloadEffect(const std::string& file) {
    if (!openDevice()) {
        // Nothing is decoded without a device, so only the file's presence is checked.
        return !findSound(file).empty();
    }
    return loadEffect(file) != nullptr;
}

int AudioEngine::playEffect(const std::string& file) {
    if (!openDevice()) {
        return -1;
    }
    Mix_Chunk* chunk = loadEffect(file);
    if (chunk == nullptr) {
        return -1;
    }
    // The volume rides on the chunk, so it holds from the first sample on.
    Mix_VolumeChunk(chunk, mixerVolume(effectsVolume_));
    // No free channel means the effect is skipped, which is harmless.
    return Mix_PlayChannel(-1, chunk, 0);
}

// Keeps the -1 of a failed playEffect away from the mixer, where -1 means all channels:
// stopEffect(-1) would otherwise silence everything.
bool AudioEngine::isChannel(int id) const {
    return device_.isOpen() && id >= 0 && id < AudioDevice::kChannels;
}

void AudioEngine::pauseEffect(int id) {
    if (isChannel(id)) {
        Mix_Pause(id);
    }
}

void AudioEngine::pauseAllEffects() {
    if (device_.isOpen()) {
        Mix_Pause(-1);
    }
}

void AudioEngine::resumeEffect(int id) {
    if (isChannel(id)) {
        Mix_Resume(id);
    }
}

void AudioEngine::resumeAllEffects() {
    if (device_.isOpen()) {
        Mix_Resume(-1);
    }
}

void AudioEngine::stopEffect(int id) {
    if (isChannel(id)) {
        Mix_HaltChannel(id);
    }
}

void AudioEngine::stopAllEffects() {
    if (device_.isOpen()) {
        Mix_HaltChannel(-1);
    }
}

void AudioEngine::unloadEffect(const std::string& file) {
    effects_.erase(file);
}

void AudioEngine::unloadAllEffects() {
    effects_.clear();
}

bool AudioEngine::isEffectPlaying(int id) const {
    return isChannel(id) && Mix_Playing(id) != 0;
}

bool AudioEngine::isEffectPaused(int id) const {
    // Mix_Paused may still report a channel that was halted while paused, so the playing test
    // comes first.
    return isEffectPlaying(id) && Mix_Paused(id) != 0;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    // Covers the effects loaded now; one loaded later gets the volume in playEffect.
    for (const auto& [name, chunk] : effects_) {
        Mix_VolumeChunk(chunk.get(), mixerVolume(effectsVolume_));
    }
}

}  // namespace platform
