// Mixing for seamless loops: a tempo that gives whole frames per beat, a
// circular stereo bus whose note tails wrap from the end to the start, and a
// ping-pong echo whose repeats wrap the same way.
#pragma once

#include <cmath>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "Sound.h"
#include "Synth.h"

namespace hexpop::sfx {

struct Timing {
    int bpm = 120;
    int beatsPerBar = 4;
    int bars = 16;

    std::size_t framesPerBeat() const { return static_cast<std::size_t>(60 * kSampleRate / bpm); }
    // True when a beat is a whole number of frames, so bars are exact too.
    bool exact() const { return (60 * kSampleRate) % bpm == 0; }
    std::size_t framesPerBar() const { return framesPerBeat() * beatsPerBar; }
    std::size_t frames() const { return framesPerBar() * static_cast<std::size_t>(bars); }
    double beatSeconds() const { return 60.0 / bpm; }
};

// A loop's mixing bus. A tune repeats the same notes and drum hits many
// times, so each distinct voice or noise burst is rendered once (mono) and
// then mixed, panned, wherever it plays.
class LoopBus {
public:
    explicit LoopBus(const Timing& timing)
        : timing_(timing), sound_(Sound::silence(timing.frames(), 2)) {}

    std::size_t frameAt(double beat) const {
        return static_cast<std::size_t>(
            std::llround(beat * static_cast<double>(timing_.framesPerBeat())));
    }
    void play(double beat, const Voice& v) { mix(frameAt(beat), rendered(voices_, v), v.pan); }
    void play(double beat, const Noise& n) { mix(frameAt(beat), rendered(noises_, n), n.pan); }

    Sound& sound() { return sound_; }
    const Timing& timing() const { return timing_; }

private:
    template <typename Sounding>
    using Cache = std::deque<std::pair<Sounding, std::vector<float>>>;

    template <typename Sounding>
    static const std::vector<float>& rendered(Cache<Sounding>& cache, const Sounding& sounding) {
        for (const auto& [known, samples] : cache) {
            if (known == sounding) {
                return samples;
            }
        }
        Sound mono = Sound::silence(secondsToFrames(sounding.env.length) + 1, 1);
        render(Target{mono}, 0, sounding);
        cache.emplace_back(sounding, std::move(mono.samples));
        return cache.back().second;
    }

    void mix(std::size_t frame, const std::vector<float>& samples, double pan) {
        const Target::Gains gains = Target{sound_, true}.pan(pan);
        const auto left = static_cast<float>(gains.left);
        const auto right = static_cast<float>(gains.right);
        const std::size_t frames = sound_.frames();
        float* out = sound_.samples.data();
        const float* in = samples.data();
        std::size_t at = frame % frames;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            out[at * 2] += in[i] * left;
            out[at * 2 + 1] += in[i] * right;
            if (++at == frames) {
                at = 0;  // the tail wraps to the top of the loop
            }
        }
    }

    Timing timing_;
    Sound sound_;
    Cache<Voice> voices_;
    Cache<Noise> noises_;
};

// Circular one-pole low-pass: a warm-up pass primes the state with the
// loop's end, so the filtered loop has no seam either.
inline std::vector<float> circularLowpass(const std::vector<float>& x, double cutoffHz) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    double y = 0.0;
    for (float v : x) {
        y += a * (v - y);
    }
    std::vector<float> out(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        y += a * (x[i] - y);
        out[i] = static_cast<float>(y);
    }
    return out;
}

// Mixes `lead` into `mix` dry, plus a darker ping-pong echo of it whose
// repeats wrap around the loop.
inline void mixWithEcho(Sound& mix, const Sound& lead, std::size_t delayFrames, double level,
                        double feedback, int taps) {
    const std::size_t frames = mix.frames();
    std::vector<float> mono(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        mix.samples[i * 2] += lead.samples[i * 2];
        mix.samples[i * 2 + 1] += lead.samples[i * 2 + 1];
        mono[i] = 0.5f * (lead.samples[i * 2] + lead.samples[i * 2 + 1]);
    }
    const std::vector<float> dark = circularLowpass(mono, 2500.0);
    double gain = level;
    float* out = mix.samples.data();
    for (int k = 1; k <= taps; ++k) {
        const std::size_t offset = (static_cast<std::size_t>(k) * delayFrames) % frames;
        const std::size_t side = (k % 2 == 1) ? 1 : 0;  // first repeat on the right
        const auto g = static_cast<float>(gain);
        std::size_t from = frames - offset;  // frame i takes dark[i - offset], wrapped
        for (std::size_t i = 0; i < frames; ++i) {
            if (from == frames) {
                from = 0;
            }
            out[i * 2 + side] += g * dark[from++];
        }
        gain *= feedback;
    }
}

}  // namespace hexpop::sfx
