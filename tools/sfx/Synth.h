// Building blocks of every sound: an envelope, an additive/FM voice, a
// filtered noise burst and the mixing of both into a Sound at a given time.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Sound.h"

namespace hexpop::sfx {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

inline double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Sine by range reduction and an odd polynomial: within 4e-7 of std::sin,
// well under one 16-bit step, and several times cheaper in the inner loops.
[[gnu::always_inline]] inline double fastSin(double x) {
    constexpr double kHalfPi = std::numbers::pi / 2.0;
    constexpr double kInvTwoPi = 1.0 / kTwoPi;
    x -= kTwoPi * std::floor(x * kInvTwoPi + 0.5);
    if (x > kHalfPi) {
        x = std::numbers::pi - x;
    } else if (x < -kHalfPi) {
        x = -std::numbers::pi - x;
    }
    const double x2 = x * x;
    return x * (1.0 + x2 * (-1.0 / 6.0 +
                            x2 * (1.0 / 120.0 +
                                  x2 * (-1.0 / 5040.0 + x2 * (1.0 / 362880.0 - x2 / 39916800.0)))));
}

// Small fixed-seed generator: the same seed always gives the same noise.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [-1, 1).
    double bipolar() { return static_cast<double>(next()) / 2147483648.0 - 1.0; }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next()) / 4294967296.0; }

private:
    std::uint32_t state_;
};

// Soft attack, exponential decay towards a sustain level, and a release that
// reaches exactly zero at `length`: no note ever starts or stops with a step.
struct Envelope {
    double attack = 0.004;  // seconds of raised-cosine fade-in
    double decay = 0.2;     // time constant of the exponential fall
    double sustain = 0.0;   // level the decay falls towards (0..1)
    double release = 0.02;  // seconds of fade-out before `length`
    double length = 0.3;    // total seconds

    bool operator==(const Envelope&) const = default;

    // The attack and release shaping alone (0..1).
    double edges(double t) const {
        if (t <= 0.0 || t >= length) {
            return 0.0;
        }
        double level = 1.0;
        if (t < attack) {
            level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
        }
        const double untilEnd = length - t;
        if (untilEnd < release) {
            level *= 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / release);
        }
        return level;
    }
    double at(double t, double decayScale = 1.0) const {
        const double fall = t < attack ? 1.0 : std::exp(-(t - attack) / (decay * decayScale));
        return edges(t) * (sustain + (1.0 - sustain) * fall);
    }
};

struct Partial {
    double ratio = 1.0;       // frequency multiple of the voice's pitch
    double amp = 1.0;         // relative level
    double decayScale = 1.0;  // < 1: this partial dies away sooner (brighter attack)

    bool operator==(const Partial&) const = default;
};

// One pitched note: additive partials on a shared phase, optional FM
// brightness at the attack, pitch glide and delayed vibrato.
struct Voice {
    double freq = 440.0;
    double freqEnd = 0.0;  // 0: steady pitch; else exponential glide towards it
    double glideTime = 0.05;
    Envelope env;
    std::vector<Partial> partials;  // empty: a pure sine at `freq`
    double fmRatio = 0.0;           // modulator frequency multiple (0: no FM)
    double fmIndex = 0.0;           // modulation index at the start
    double fmDecay = 0.1;           // time constant of the index fall
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
    double vibratoDelay = 0.2;
    double gain = 1.0;
    double pan = 0.0;  // -1 left .. 1 right (ignored for mono)

    bool operator==(const Voice&) const = default;
};

enum class FilterKind { Bandpass, Lowpass, Highpass };

// Second-order filter (the usual cookbook biquad), retuned per sample when swept.
class Biquad {
public:
    void tune(FilterKind kind, double freq, double q, double rate) {
        const double w = kTwoPi * std::clamp(freq, 10.0, rate * 0.45) / rate;
        const double cw = std::cos(w);
        const double alpha = std::sin(w) / (2.0 * q);
        double b0, b1, b2;
        switch (kind) {
            case FilterKind::Bandpass:
                b0 = alpha;
                b1 = 0.0;
                b2 = -alpha;
                break;
            case FilterKind::Lowpass:
                b0 = (1.0 - cw) / 2.0;
                b1 = 1.0 - cw;
                b2 = b0;
                break;
            case FilterKind::Highpass:
            default:
                b0 = (1.0 + cw) / 2.0;
                b1 = -(1.0 + cw);
                b2 = b0;
                break;
        }
        const double a0 = 1.0 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2.0 * cw / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double process(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

// White noise through a (possibly swept) filter, shaped by an envelope.
struct Noise {
    FilterKind filter = FilterKind::Bandpass;
    double freq = 2000.0;
    double freqEnd = 0.0;  // 0: fixed; else exponential sweep towards it
    double glideTime = 0.1;
    double q = 1.0;
    Envelope env;
    double gain = 1.0;
    double pan = 0.0;
    std::uint32_t seed = 1;

    bool operator==(const Noise&) const = default;
};

// Frequency at time t of a glide from `from` towards `to` in log-frequency.
inline double glide(double from, double to, double tau, double t) {
    if (to <= 0.0 || tau <= 0.0) {
        return from;
    }
    return to * std::pow(from / to, std::exp(-t / tau));
}

// Where rendered frames land: a plain sound clips at its end; a loop wraps
// tails around to its start so the last frame flows into the first.
struct Target {
    Sound& sound;
    bool circular = false;

    // Constant-power pan gains (left, right); mono takes the value as is.
    struct Gains {
        double left = 1.0;
        double right = 1.0;
    };
    Gains pan(double position) const {
        if (sound.channels == 1) {
            return {};
        }
        const double angle = (std::clamp(position, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
        return {std::cos(angle), std::sin(angle)};
    }

    void add(std::size_t frame, double value, const Gains& g) const {
        const std::size_t frames = sound.frames();
        if (frame >= frames) {
            if (!circular || frames == 0) {
                return;
            }
            frame %= frames;
        }
        if (sound.channels == 1) {
            sound.samples[frame] += static_cast<float>(value);
            return;
        }
        sound.samples[frame * 2] += static_cast<float>(value * g.left);
        sound.samples[frame * 2 + 1] += static_cast<float>(value * g.right);
    }
};

inline std::size_t secondsToFrames(double seconds, int rate = kSampleRate) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * rate));
}

inline void render(const Target& target, std::size_t startFrame, const Voice& v) {
    const double rate = target.sound.sampleRate;
    const auto frames = static_cast<std::size_t>(std::ceil(v.env.length * rate));
    const Target::Gains gains = target.pan(v.pan);

    // Each partial decays by a constant factor per frame after the attack;
    // partials the rate cannot carry (they would alias) are left out.
    struct Running {
        double ratio, amp, fall, step;
    };
    std::vector<Running> partials;
    const double top = std::max(v.freq, v.freqEnd) * std::pow(2.0, v.vibratoSemitones / 12.0);
    const auto add = [&](const Partial& p) {
        if (p.ratio * top < rate * 0.45) {
            partials.push_back(
                {p.ratio, p.amp, 1.0, std::exp(-1.0 / (rate * v.env.decay * p.decayScale))});
        }
    };
    if (v.partials.empty()) {
        add(Partial{});
    }
    for (const Partial& p : v.partials) {
        add(p);
    }
    const double fmStep = v.fmRatio > 0.0 ? std::exp(-1.0 / (rate * v.fmDecay)) : 0.0;
    double fmIndex = v.fmIndex;
    const double sustain = v.env.sustain;

    double phase = 0.0;
    double modPhase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        double f = glide(v.freq, v.freqEnd, v.glideTime, t);
        if (v.vibratoHz > 0.0 && t > v.vibratoDelay) {
            const double depth = v.vibratoSemitones * std::min(1.0, (t - v.vibratoDelay) / 0.3);
            f *= std::exp2(depth * fastSin(kTwoPi * v.vibratoHz * t) / 12.0);
        }
        double fm = 0.0;
        if (v.fmRatio > 0.0) {
            fm = fmIndex * fastSin(modPhase);
            fmIndex *= fmStep;
        }
        const bool decaying = t >= v.env.attack;
        double value = 0.0;
        Running* const first = partials.data();
        Running* const last = first + partials.size();
        for (Running* p = first; p != last; ++p) {
            value +=
                p->amp * (sustain + (1.0 - sustain) * p->fall) * fastSin(p->ratio * phase + fm);
            if (decaying) {
                p->fall *= p->step;
            }
        }
        target.add(startFrame + i, value * v.env.edges(t) * v.gain, gains);
        phase += kTwoPi * f / rate;
        modPhase += kTwoPi * f * v.fmRatio / rate;
    }
}

inline void render(const Target& target, std::size_t startFrame, const Noise& n) {
    const double rate = target.sound.sampleRate;
    const auto frames = static_cast<std::size_t>(std::ceil(n.env.length * rate));
    const Target::Gains gains = target.pan(n.pan);
    Rng rng(n.seed);
    Biquad filter;
    const bool swept = n.freqEnd > 0.0;
    filter.tune(n.filter, n.freq, n.q, rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (swept) {
            filter.tune(n.filter, glide(n.freq, n.freqEnd, n.glideTime, t), n.q, rate);
        }
        const double value = filter.process(rng.bipolar()) * n.env.at(t);
        target.add(startFrame + i, value * n.gain, gains);
    }
}

// Convenience for one-shot effects laid out in seconds.
inline void renderAt(Sound& s, double startSec, const Voice& v) {
    render(Target{s}, secondsToFrames(startSec, s.sampleRate), v);
}
inline void renderAt(Sound& s, double startSec, const Noise& n) {
    render(Target{s}, secondsToFrames(startSec, s.sampleRate), n);
}

}  // namespace hexpop::sfx
