#pragma once
// Shared set-up for the sound tests: a temporary folder at the front of the
// search paths holding short WAV effects and a music track, a saved-data
// store in its own writable directory, a fresh audio engine, emptied sound
// accounting and a millisecond clock the test moves by hand. The dummy SDL
// audio driver opens a device that sounds nowhere.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/services/HelperSound.h"
#include "engine/sound/SoundClock.h"
#include "engine/sound/SoundManager.h"
#include "engine/store/UserDefault.h"
#include "platform/FileUtils.h"
#include "platform/audio/AudioEngine.h"
#include "support/TempDir.h"

namespace soundtest {

// A 16-bit mono PCM file of `samples` silent samples (2 bytes each, plus a
// 44-byte header).
inline std::string wavBytes(uint32_t samples) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int b = 0; b < 4; ++b) {
            out.push_back(static_cast<char>((v >> (8 * b)) & 0xff));
        }
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    const uint32_t rate = 22050;
    out += "RIFF";
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    out.append(samples * 2, '\0');
    return out;
}

class SoundTest : public ::testing::Test {
protected:
    static constexpr const char* kMusic = "tune.wav";

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir_.write(kMusic, wavBytes(22050 * 3));
        for (const char* effect : {"a.wav", "b.wav", "c.wav", "d.wav"}) {
            dir_.write(effect, wavBytes(2000));
        }
        platform::FileUtils::getInstance().addSearchPath(dir_.path(), true);
        UserDefault::resetForTesting(store_.path());
        audio().end();
        SoundManager::init();
        Helper::AudioEffectIdPool.clear();
        SoundClock::setClock([this] { return now_; });
    }

    void TearDown() override {
        SoundClock::setClock({});
        SoundManager::setUsesOpenSLES(platform::AudioEngine::playsEffectsThroughOpenSLES());
        SoundManager::init();
        audio().end();
        UserDefault::resetForTesting();
        platform::FileUtils::getInstance().removeSearchPath(dir_.path());
    }

    static platform::AudioEngine& audio() { return platform::AudioEngine::getInstance(); }

    TempDir dir_;
    TempDir store_;
    double now_ = 1000000;
};

}  // namespace soundtest
