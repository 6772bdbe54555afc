#pragma once
// A temporary sound folder at the front of the search paths, holding a
// three-second tone and a file that is no sound, and a fresh audio engine for
// every test. The dummy SDL driver opens a device that sounds nowhere.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include <unistd.h>

#include "platform/FileUtils.h"
#include "platform/audio/AudioEngine.h"

namespace audiotest {

// 16-bit mono PCM.
inline void writeWav(const std::filesystem::path& path, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const auto s =
            static_cast<std::int16_t>(8000 * std::sin(i * 2 * std::numbers::pi * 440 / rate));
        data.push_back(static_cast<char>(s & 0xff));
        data.push_back(static_cast<char>((s >> 8) & 0xff));
    }
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int b = 0; b < 4; ++b)
            out.put(static_cast<char>((v >> (8 * b)) & 0xff));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    out << "RIFF";
    u32(36 + static_cast<std::uint32_t>(data.size()));
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(static_cast<std::uint32_t>(data.size()));
    out << data;
}

class AudioTest : public ::testing::Test {
protected:
    static constexpr const char* kTone = "tone.wav";
    static constexpr const char* kBroken = "broken.wav";
    static constexpr const char* kMissing = "no-such-sound.wav";

    void SetUp() override {
        // Headless even when run outside ctest; an explicit choice is kept.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir_ = std::filesystem::temp_directory_path() /
               ("hexpop-audio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        writeWav(dir_ / kTone, 3.0);
        std::ofstream(dir_ / kBroken) << "this is not a sound";
        platform::FileUtils::getInstance().addSearchPath(dir_.string(), true);
        audio().end();
    }

    void TearDown() override {
        audio().end();
        platform::FileUtils::getInstance().removeSearchPath(dir_.string());
        std::filesystem::remove_all(dir_);
    }

    static platform::AudioEngine& audio() { return platform::AudioEngine::getInstance(); }

    std::filesystem::path dir_;
};

}  // namespace audiotest
