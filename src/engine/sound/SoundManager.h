#pragma once
// Accounting of the loaded sound effects: every effect started through play()
// counts as loaded, and when the loaded effects grow past the limit the one
// started longest ago is unloaded. The limit is 3 effects where the audio
// engine plays them through OpenSL ES, otherwise 768 KiB of effect files.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <string>

namespace SoundManager {

inline constexpr int kMaxEffectsOpenSLES = 3;
inline constexpr uint64_t kMaxEffectBytes = 786432;

// Empties the accounting (start-up).
void init();
// Counts the effect as loaded, records its start and plays it once. Returns the
// audio engine's effect id, -1 when it could not start.
int play(const std::string& effect);
// The accounting step: counts a new effect and unloads at most one older one
// while the totals are over the limit.
void preload(const std::string& effect);
// Unloads the effect from the audio engine and stops counting it.
void unload(const std::string& effect);
// The effect file's size in bytes, learned once; 0 when it cannot be found.
uint64_t getSize(const std::string& effect);

// The state, for inspection.
uint64_t cachedSize();
int cachedCount();
// Effect -> millisecond of its last start; an effect is loaded exactly when listed.
const std::map<std::string, long long>& usedTime();

// Which limit applies; by default the audio engine's answer. Lets the count
// limit be exercised on the desktop.
void setUsesOpenSLES(bool on);

}  // namespace SoundManager
