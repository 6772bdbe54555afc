// The voices and drum hits the music loops are played with.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Synth.h"

namespace hexpop::sfx {

namespace instrument {

inline Voice keys(int midi, double seconds, double gain) {
    Voice v;
    v.freq = midiToHz(midi);
    v.partials = {{1.0, 1.0, 1.0}, {2.0, 0.22, 0.5}, {3.0, 0.06, 0.3}};
    v.fmRatio = 1.0;
    v.fmIndex = 1.1;
    v.fmDecay = 0.12;
    // The fourth value is capped at 40% of the note so that it still fits a short one: a 0.19 s
    // stab gets 0.076 s, and from 0.3 s on the full 0.12 s applies.
    v.env = {0.006, 0.6, 0.3, std::min(0.12, seconds * 0.4), seconds};
    v.gain = gain;
    v.pan = 0.25;
    return v;
}

inline Voice bass(int midi, double seconds, double gain) {
    Voice v;
    v.freq = midiToHz(midi);
    v.partials = {{1.0, 1.0, 1.0}, {2.0, 0.4, 0.6}, {3.0, 0.12, 0.4}};
    // The same cap as in keys, with 0.06 s reached at a note length of 0.15 s. Pan is left at its
    // default.
    v.env = {0.006, 0.3, 0.35, std::min(0.06, seconds * 0.4), seconds};
    v.gain = gain;
    return v;
}

// Music-box lead of the hall theme.
inline Voice musicBox(int midi, double seconds, double gain) {
    Voice v;
    v.freq = midiToHz(midi);
    v.partials = {{1.0, 1.0, 1.0}, {2.0, 0.25, 0.5}, {3.0, 0.1, 0.3}, {4.0, 0.05, 0.2}};
    v.fmRatio = 3.5;
    v.fmIndex = 0.5;
    v.fmDecay = 0.04;
    v.env = {0.003, 0.45, 0.15, std::min(0.1, seconds * 0.4), seconds};
    v.vibratoHz = 5.0;
    v.vibratoSemitones = 0.07;
    v.vibratoDelay = 0.25;
    v.gain = gain;
    // Panned to the opposite side from the keys, so that lead and chords stay apart.
    v.pan = -0.15;
    return v;
}

// Marimba lead of the game theme.
inline Voice marimba(int midi, double seconds, double gain) {
    Voice v;
    v.freq = midiToHz(midi);
    // The 3.93 partial is not a whole multiple of the pitch, which gives the struck-bar colour.
    v.partials = {{1.0, 1.0, 1.0}, {3.93, 0.22, 0.2}, {2.0, 0.12, 0.5}};
    v.env = {0.002, 0.28, 0.05, std::min(0.08, seconds * 0.4), seconds};
    v.gain = gain;
    v.pan = -0.15;
    return v;
}

// Drum lengths are fixed, so only the gain is passed in. The fast fall from 150 to 48 Hz makes the
// thump.
inline Voice kick(double gain) {
    Voice v;
    v.freq = 150.0;
    v.freqEnd = 48.0;
    v.glideTime = 0.028;
    v.env = {0.002, 0.12, 0.0, 0.06, 0.28};
    v.gain = gain;
    return v;
}

// Calls with equal gain and seed describe the same burst, which LoopBus renders once and reuses.
inline Noise snare(double gain, std::uint32_t seed) {
    Noise n;
    n.freq = 1800.0;
    n.q = 0.8;
    n.env = {0.001, 0.055, 0.0, 0.05, 0.18};
    n.gain = gain;
    n.pan = 0.05;
    n.seed = seed;
    return n;
}

// The only drum here that changes the filter kind.
inline Noise hat(double gain, std::uint32_t seed) {
    Noise n;
    n.filter = FilterKind::Highpass;
    n.freq = 7500.0;
    n.q = 0.7;
    n.env = {0.001, 0.018, 0.0, 0.02, 0.07};
    n.gain = gain;
    n.pan = 0.3;
    n.seed = seed;
    return n;
}

// Sits opposite the hat in the stereo field.
inline Noise shaker(double gain, std::uint32_t seed) {
    Noise n;
    n.freq = 6000.0;
    n.q = 1.2;
    n.env = {0.012, 0.03, 0.0, 0.03, 0.09};
    n.gain = gain;
    n.pan = -0.3;
    n.seed = seed;
    return n;
}

}  // namespace instrument

}  // namespace hexpop::sfx
