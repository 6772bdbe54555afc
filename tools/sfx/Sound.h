// A rendered sound: interleaved float samples in [-1, 1] plus the helpers
// every recipe ends with (peak normalising, edge fades, 16-bit quantising).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace hexpop::sfx {

inline constexpr int kSampleRate = 44100;

// Peak level of every finished file: -3 dBFS leaves headroom for the mixer.
inline constexpr double kPeakDb = -3.0;

struct Sound {
    int sampleRate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;  // interleaved, channels per frame

    static Sound silence(std::size_t frames, int channels) {
        Sound s;
        s.channels = channels;
        s.samples.assign(frames * static_cast<std::size_t>(channels), 0.0f);
        return s;
    }
    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

inline double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

inline float peakOf(const Sound& s) {
    float peak = 0.0f;
    for (float x : s.samples) {
        peak = std::max(peak, std::fabs(x));
    }
    return peak;
}

// Scales the whole sound so its loudest sample sits at kPeakDb.
inline void normalise(Sound& s, double peakDb = kPeakDb) {
    const float peak = peakOf(s);
    if (peak <= 0.0f) {
        return;
    }
    const auto gain = static_cast<float>(dbToGain(peakDb) / peak);
    for (float& x : s.samples) {
        x *= gain;
    }
}

// Raised-cosine fades over the first and last few milliseconds, so a file
// always starts and ends exactly at zero whatever the recipe left there.
inline void fadeEdges(Sound& s, double fadeInSec, double fadeOutSec) {
    const std::size_t frames = s.frames();
    const auto ch = static_cast<std::size_t>(s.channels);
    const auto shape = [](double u) { return 0.5 - 0.5 * std::cos(std::numbers::pi * u); };
    const auto fadeIn = std::min(frames, static_cast<std::size_t>(fadeInSec * s.sampleRate) + 1);
    const auto fadeOut = std::min(frames, static_cast<std::size_t>(fadeOutSec * s.sampleRate) + 1);
    for (std::size_t i = 0; i < fadeIn; ++i) {
        const auto g = static_cast<float>(shape(static_cast<double>(i) / fadeIn));
        for (std::size_t c = 0; c < ch; ++c) {
            s.samples[i * ch + c] *= g;
        }
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // i counts back from the last frame, which gets gain 0.
        const auto g = static_cast<float>(shape(static_cast<double>(i) / fadeOut));
        const std::size_t frame = frames - 1 - i;
        for (std::size_t c = 0; c < ch; ++c) {
            s.samples[frame * ch + c] *= g;
        }
    }
}

inline std::int16_t toPcm16(float x) {
    const double scaled = std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0;
    return static_cast<std::int16_t>(std::lround(scaled));
}

inline std::vector<std::int16_t> toPcm16(const Sound& s) {
    std::vector<std::int16_t> out;
    out.reserve(s.samples.size());
    for (float x : s.samples) {
        out.push_back(toPcm16(x));
    }
    return out;
}

}  // namespace hexpop::sfx
