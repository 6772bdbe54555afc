#pragma once
// The game's audio: one background music track and short effects, through
// SDL_mixer. Files are found through the search paths of FileUtils.
//
// The device opens on the first play or preload. Without a usable device the
// engine runs silent: nothing sounds, but the music state (playing, paused,
// stopped) and the volumes still answer as if it did; effect ids are -1.
// Effects are never played through OpenSL ES here.
//
// Main thread only.

#include <set>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixerHandles.h"

namespace platform {

class AudioEngine {
public:
    static AudioEngine& getInstance();

    AudioEngine() = default;
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Frees every sound and closes the device (call before SDL_Quit). The next
    // play or preload opens it again, retrying a device that failed before.
    void end();
    // True once opening the device failed: every call is silent until end().
    bool isSilent() const { return silent_; }
    static constexpr bool playsEffectsThroughOpenSLES() { return false; }

    // Background music. Playing loads the file (kept loaded across stop and
    // replay of the same name) and starts it from the beginning. False when the
    // file is missing or undecodable (logged); the current music is then left as it was.
    bool playBackgroundMusic(const std::string& file, bool loop = true);
    // Stops the music; its data stays loaded unless releaseData.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();   // only while playing
    void resumeBackgroundMusic();  // only while paused
    // Started and neither paused, stopped nor (when not looping) finished.
    bool isBackgroundMusicPlaying() const;
    bool isBackgroundMusicPaused() const { return music_ == MusicState::Paused; }
    // The name last given to a successful playBackgroundMusic, until stopped.
    const std::string& getBackgroundMusicName() const { return musicName_; }
    void setBackgroundMusicVolume(float volume);  // clamped to 0..1
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // Effects. An effect id is the mixer channel it plays on, valid while it
    // sounds (channels are reused afterwards); -1 when it could not start.
    bool preloadEffect(const std::string& file);  // false when missing or undecodable
    int playEffect(const std::string& file);      // plays once
    void pauseEffect(int id);
    void pauseAllEffects();
    void resumeEffect(int id);
    void resumeAllEffects();
    void stopEffect(int id);
    void stopAllEffects();
    void unloadEffect(const std::string& file);  // stops it where it still plays
    void unloadAllEffects();
    bool isEffectLoaded(const std::string& file) const { return effects_.count(file) != 0; }
    bool isEffectPlaying(int id) const;  // paused effects count as playing
    bool isEffectPaused(int id) const;
    void setEffectsVolume(float volume);  // clamped to 0..1; applies to sounding effects too
    float getEffectsVolume() const { return effectsVolume_; }

private:
    enum class MusicState { Stopped, Playing, Paused };

    bool openDevice();
    // The full path of a sound, or empty (logged once per name).
    std::string findSound(const std::string& file);
    void logOnce(const std::string& file, const char* what, const char* detail);
    Mix_Chunk* loadEffect(const std::string& file);
    bool isChannel(int id) const;
    void applyMusicVolume() const;

    // Declared first so it closes after every sound below is freed.
    AudioDevice device_;
    bool silent_ = false;

    MusicHandle musicData_;
    std::string musicDataName_;  // the file musicData_ was loaded from
    std::string musicName_;
    MusicState music_ = MusicState::Stopped;
    float musicVolume_ = 1.0f;

    std::unordered_map<std::string, ChunkHandle> effects_;
    float effectsVolume_ = 1.0f;

    // Names already reported as missing or undecodable: a sound played often
    // would otherwise flood the log.
    std::set<std::string> reported_;
};

}  // namespace platform
