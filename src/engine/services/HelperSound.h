#pragma once
// The sound functions of Helper: the player's switches, the effect gate and
// the background music. Effects start only while the sound switch is on, and
// the same effect at most once per `interval` milliseconds (the gate keeps many
// landings in one frame from stacking one effect).

#include <map>
#include <string>

namespace Helper {

// Effect file -> millisecond (SoundClock) of its last start through playEffect.
extern std::map<std::string, double> AudioEffectIdPool;

bool isEffectEnable();  // the switch "SoundEnable"
bool isMusicEnable();   // the switch "MusicEnable"

// Starts the effect once if effects are on and more than `interval` ms passed
// since this effect last started here. `loop` is accepted and ignored: effects
// always play once. Returns the effect id, -1 when nothing started.
int playEffect(const std::string& effect, bool loop = false, double interval = 100);
// Only while effects are on.
void stopEffect(int id);
void resumeEffect(int id);

// Starts the file as looping music, only while music is on.
void playBackgroundMusic(const std::string& file);
// Stops the music (its data stays loaded).
void stopBackgroundMusic();
// These pass straight to the audio engine, whatever the switch. Paused music is
// not playing.
void pauseBackgroundMusic();
void resumeBackgroundMusic();
bool isBackgroundMusicPlaying();

}  // namespace Helper
