/*
 * Keeps a running total of the counted sound effects and evicts one when a new effect pushes that
 * total over the limit. One function-local State holds the totals, the start times and the learned
 * file sizes. Playing goes through preload, which counts an unlisted effect and may call unload on
 * an older one, and then stamps the start time and hands the effect to the audio engine.
 */
#include "engine/sound/SoundManager.h"

#include <cmath>

#include "engine/core/Common.h"
#include "engine/sound/SoundClock.h"
#include "platform/audio/AudioEngine.h"

namespace SoundManager {
namespace {

struct State {
    uint64_t cachedSize = 0;
    int cachedCount = 0;
    std::map<std::string, long long> usedTime;
    std::map<std::string, uint64_t> soundInfo;
    bool openSLES = platform::AudioEngine::playsEffectsThroughOpenSLES();
};

State& state() {
    static State s;
    return s;
}

long long currentMillisecond() {
    return static_cast<long long>(std::floor(SoundClock::nowMS()));
}

bool overLimit() {
    const State& s = state();
    // Both tests are strict: 3 effects or exactly 786432 bytes still fit, and the fourth effect is
    // what goes over.
    return s.openSLES ? s.cachedCount > kMaxEffectsOpenSLES : s.cachedSize > kMaxEffectBytes;
}

// The effect started longest ago, among those started before `now`; empty when none.
std::string leastRecentlyStarted(long long now) {
    std::string oldest;
    long long oldestTime = now;
    for (const auto& [effect, time] : state().usedTime) {
        // On equal times the first name in map order wins, and an effect stamped in the current
        // millisecond is not chosen.
        if (time < oldestTime) {
            oldest = effect;
            oldestTime = time;
        }
    }
    return oldest;
}

}  // namespace

void init() {
    // The reset would ask the audio engine again, so a choice made through setUsesOpenSLES is
    // carried across it.
    const bool openSLES = state().openSLES;
    state() = State{};
    state().openSLES = openSLES;
}

int play(const std::string& effect) {
    preload(effect);
    // preload returns early for a listed effect, so a repeated start is stamped here.
    state().usedTime[effect] = currentMillisecond();
    return platform::AudioEngine::getInstance().playEffect(effect);
}

void preload(const std::string& effect) {
    State& s = state();
    if (s.usedTime.count(effect) != 0) {
        return;
    }
    // The new effect is in the totals before the check but listed only after it, so it cannot
    // become its own victim.
    s.cachedSize += getSize(effect);
    s.cachedCount += 1;
    const long long now = currentMillisecond();
    if (overLimit()) {
        const std::string victim = leastRecentlyStarted(now);
        if (!victim.empty()) {
            unload(victim);
        }
    }
    s.usedTime[effect] = now;
}

void unload(const std::string& effect) {
    platform::AudioEngine::getInstance().unloadEffect(effect);
    State& s = state();
    // Only a counted effect leaves the totals, so they never go below zero.
    if (s.usedTime.erase(effect) == 0) {
        return;
    }
    const uint64_t size = getSize(effect);
    s.cachedSize = s.cachedSize > size ? s.cachedSize - size : 0;
    s.cachedCount -= 1;
}

uint64_t getSize(const std::string& effect) {
    State& s = state();
    if (const auto it = s.soundInfo.find(effect); it != s.soundInfo.end()) {
        return it->second;
    }
    const auto size = Common::getFileSize(effect);
    if (!size) {
        xlog(std::string("SoundManager: no size for \"") + effect + "\", counted as 0");
    }
    // A failed lookup is stored too, so unload subtracts the same size that preload added.
    return s.soundInfo[effect] = size.value_or(0);
}

uint64_t cachedSize() {
    return state().cachedSize;
}

int cachedCount() {
    return state().cachedCount;
}

const std::map<std::string, long long>& usedTime() {
    return state().usedTime;
}

void setUsesOpenSLES(bool on) {
    state().openSLES = on;
}

}  // namespace SoundManager
