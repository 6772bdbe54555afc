// Recipes of the short effects: each one lays out a few voices and noise
// bursts, then fades the edges and normalises the peak.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "Sound.h"
#include "Synth.h"

namespace hexpop::sfx {

namespace timbre {
// Wooden bar: the inharmonic partials of a struck block.
inline std::vector<Partial> wood() {
    return {{1.0, 1.0, 1.0}, {2.76, 0.35, 0.4}, {5.40, 0.12, 0.25}};
}
// Small bell or glockenspiel bar.
inline std::vector<Partial> bell() {
    return {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.6}, {3.01, 0.15, 0.4}, {4.17, 0.08, 0.3}};
}
// Warm, nearly pure tone.
inline std::vector<Partial> soft() {
    return {{1.0, 1.0, 1.0}, {2.0, 0.2, 0.7}, {3.0, 0.08, 0.5}};
}
}  // namespace timbre

inline Sound blankEffect(double seconds) {
    return Sound::silence(secondsToFrames(seconds), 1);
}

inline void finishEffect(Sound& s) {
    fadeEdges(s, 0.003, 0.008);
    normalise(s);
}

inline Voice note(double midi, std::vector<Partial> partials, Envelope env, double gain = 1.0) {
    Voice v;
    v.freq = midiToHz(midi);
    v.partials = std::move(partials);
    v.env = env;
    v.gain = gain;
    return v;
}

// A bubble popping: a quick upward "bloop" with a wet little droplet and a
// puff of band-passed air. Played up to five times in a row, 0.1 s apart.
inline Sound renderRemove() {
    Sound s = blankEffect(0.16);
    Voice bloop;
    bloop.freq = 380.0;
    bloop.freqEnd = 1350.0;
    bloop.glideTime = 0.022;
    bloop.partials = {{1.0, 1.0, 1.0}, {2.0, 0.15, 0.5}};
    bloop.env = {0.002, 0.032, 0.0, 0.02, 0.12};
    renderAt(s, 0.0, bloop);

    Voice droplet = bloop;
    droplet.freq = 950.0;
    droplet.freqEnd = 1900.0;
    droplet.glideTime = 0.015;
    droplet.env = {0.002, 0.018, 0.0, 0.015, 0.07};
    droplet.gain = 0.3;
    renderAt(s, 0.028, droplet);

    Noise puff;
    puff.freq = 2600.0;
    puff.q = 1.4;
    puff.env = {0.001, 0.008, 0.0, 0.01, 0.035};
    puff.gain = 1.4;
    puff.seed = 11;
    renderAt(s, 0.0, puff);
    finishEffect(s);
    return s;
}

// A flying bubble bouncing off a side wall: a light, springy wooden tock.
inline Sound renderCollision() {
    Sound s = blankEffect(0.2);
    Voice tock = note(0, timbre::wood(), {0.002, 0.05, 0.0, 0.03, 0.18});
    tock.freq = 560.0;
    tock.freqEnd = 470.0;
    tock.glideTime = 0.03;
    renderAt(s, 0.0, tock);

    Noise click;
    click.freq = 4200.0;
    click.q = 0.8;
    click.env = {0.0008, 0.004, 0.0, 0.006, 0.02};
    click.gain = 0.9;
    click.seed = 23;
    renderAt(s, 0.0, click);
    finishEffect(s);
    return s;
}

// A bubble landing on the board: a soft, rounder thup with a small plink.
inline Sound renderHit() {
    Sound s = blankEffect(0.22);
    Voice thup;
    thup.freq = 280.0;
    thup.freqEnd = 175.0;
    thup.glideTime = 0.04;
    thup.partials = {{1.0, 1.0, 1.0}, {2.0, 0.25, 0.5}};
    thup.env = {0.002, 0.06, 0.0, 0.04, 0.2};
    renderAt(s, 0.0, thup);

    Voice plink = note(0, timbre::wood(), {0.002, 0.025, 0.0, 0.02, 0.1}, 0.22);
    plink.freq = 1250.0;
    renderAt(s, 0.004, plink);

    Noise body;
    body.freq = 850.0;
    body.q = 0.7;
    body.env = {0.001, 0.01, 0.0, 0.015, 0.04};
    body.gain = 0.8;
    body.seed = 37;
    renderAt(s, 0.0, body);
    finishEffect(s);
    return s;
}

// The "Go!" sign of a level: an upward swoosh into a bright major ta-da.
inline Sound renderReady() {
    Sound s = blankEffect(1.0);
    Noise swoosh;
    swoosh.freq = 500.0;
    swoosh.freqEnd = 4500.0;
    swoosh.glideTime = 0.12;
    swoosh.q = 2.0;
    swoosh.env = {0.1, 0.12, 0.0, 0.08, 0.32};
    swoosh.gain = 1.2;
    swoosh.seed = 41;
    renderAt(s, 0.0, swoosh);

    Voice pickup = note(79, timbre::bell(), {0.003, 0.12, 0.0, 0.04, 0.2}, 0.55);  // G5
    pickup.fmRatio = 2.0;
    pickup.fmIndex = 0.8;
    pickup.fmDecay = 0.05;
    renderAt(s, 0.08, pickup);
    for (double midi : {84.0, 88.0, 91.0}) {  // C6 E6 G6
        Voice tone = note(midi, timbre::bell(), {0.003, 0.3, 0.0, 0.15, 0.78}, 0.4);
        tone.fmRatio = 2.0;
        tone.fmIndex = 1.0;
        tone.fmDecay = 0.06;
        tone.vibratoHz = 5.5;
        tone.vibratoSemitones = 0.06;
        tone.vibratoDelay = 0.15;
        renderAt(s, 0.2, tone);
    }
    finishEffect(s);
    return s;
}

// The play buttons: a tap and a cheerful rising fifth.
inline Sound renderConfirm() {
    Sound s = blankEffect(0.5);
    Noise tap;
    tap.freq = 3000.0;
    tap.q = 0.9;
    tap.env = {0.0008, 0.003, 0.0, 0.004, 0.015};
    tap.gain = 0.6;
    tap.seed = 53;
    renderAt(s, 0.0, tap);

    Voice first = note(84, timbre::soft(), {0.003, 0.09, 0.0, 0.03, 0.12}, 0.7);  // C6
    first.fmRatio = 1.0;
    first.fmIndex = 0.8;
    first.fmDecay = 0.04;
    renderAt(s, 0.0, first);
    Voice second = first;  // G6
    second.freq = midiToHz(91);
    second.env = {0.003, 0.2, 0.0, 0.1, 0.42};
    second.gain = 0.8;
    renderAt(s, 0.07, second);
    finishEffect(s);
    return s;
}

// Coins received: the classic two-step metallic chime.
inline Sound renderGetCoin() {
    Sound s = blankEffect(0.6);
    const std::vector<Partial> metal = {
        {1.0, 1.0, 1.0}, {2.0, 0.3, 0.5}, {3.0, 0.12, 0.3}, {4.0, 0.06, 0.25}};
    Voice low = note(83, metal, {0.002, 0.1, 0.3, 0.01, 0.085}, 0.65);  // B5
    low.fmRatio = 2.0;
    low.fmIndex = 1.2;
    low.fmDecay = 0.03;
    renderAt(s, 0.0, low);
    Voice high = low;  // E6
    high.freq = midiToHz(88);
    high.env = {0.002, 0.16, 0.0, 0.12, 0.5};
    high.gain = 0.8;
    renderAt(s, 0.075, high);
    Voice shimmer = note(100, timbre::bell(), {0.003, 0.06, 0.0, 0.05, 0.25}, 0.12);  // E7
    renderAt(s, 0.08, shimmer);
    finishEffect(s);
    return s;
}

// A star reached on the score bar: a glockenspiel "di-ding" with sparkles.
inline Sound renderStar() {
    Sound s = blankEffect(1.15);
    Voice di = note(88, timbre::bell(), {0.002, 0.18, 0.0, 0.08, 0.4}, 0.5);  // E6
    di.fmRatio = 3.5;
    di.fmIndex = 0.6;
    di.fmDecay = 0.03;
    renderAt(s, 0.0, di);
    Voice ding = di;  // B6
    ding.freq = midiToHz(95);
    ding.env = {0.002, 0.38, 0.0, 0.3, 1.05};
    ding.gain = 0.7;
    renderAt(s, 0.08, ding);
    const std::array<double, 3> sparkle = {100.0, 104.0, 107.0};  // E7 G#7 B7
    for (std::size_t i = 0; i < sparkle.size(); ++i) {
        Voice spark = note(sparkle[i], timbre::bell(), {0.002, 0.06, 0.0, 0.05, 0.22}, 0.12);
        renderAt(s, 0.14 + 0.05 * static_cast<double>(i), spark);
    }
    finishEffect(s);
    return s;
}

// Shared by the dialog swooshes: filtered air sweeping one way plus a soft
// gliding tone underneath, so the move reads as a gentle "fwip".
inline Sound dialogSwoosh(double fromHz, double toHz, double toneFrom, double toneTo,
                          std::uint32_t seed) {
    Sound s = blankEffect(0.3);
    Noise air;
    air.freq = fromHz;
    air.freqEnd = toHz;
    air.glideTime = 0.09;
    air.q = 1.8;
    air.env = {0.07, 0.07, 0.0, 0.08, 0.28};
    air.gain = 1.3;
    air.seed = seed;
    renderAt(s, 0.0, air);

    Voice tone;
    tone.freq = toneFrom;
    tone.freqEnd = toneTo;
    tone.glideTime = 0.08;
    tone.partials = timbre::soft();
    tone.env = {0.03, 0.07, 0.0, 0.08, 0.25};
    tone.gain = 0.25;
    renderAt(s, 0.0, tone);
    finishEffect(s);
    return s;
}

// A dialog opening: rising swoosh.
inline Sound renderPanelIn() {
    return dialogSwoosh(450.0, 3200.0, 420.0, 840.0, 61);
}

// A dialog closing: falling swoosh.
inline Sound renderPanelOut() {
    return dialogSwoosh(3200.0, 450.0, 760.0, 380.0, 67);
}

// A level won: a bright rising arpeggio that blooms into a ringing major
// chord with a few sparkles on top (the music is paused meanwhile).
inline Sound renderWin() {
    Sound s = blankEffect(2.0);
    const std::array<double, 5> arpeggio = {72.0, 76.0, 79.0, 84.0, 88.0};  // C5 E5 G5 C6 E6
    for (std::size_t i = 0; i < arpeggio.size(); ++i) {
        Voice v = note(arpeggio[i], timbre::bell(), {0.003, 0.22, 0.0, 0.1, 0.45}, 0.5);
        v.fmRatio = 2.0;
        v.fmIndex = 0.9;
        v.fmDecay = 0.05;
        v.pan = 0.0;
        renderAt(s, 0.085 * static_cast<double>(i), v);
    }
    const double chordAt = 0.45;
    for (double midi : {84.0, 88.0, 91.0, 96.0}) {  // C6 E6 G6 C7
        Voice v =
            note(midi, timbre::bell(), {0.004, 0.55, 0.0, 0.4, 1.5}, midi > 95.0 ? 0.22 : 0.38);
        v.fmRatio = 2.0;
        v.fmIndex = 1.0;
        v.fmDecay = 0.08;
        v.vibratoHz = 5.0;
        v.vibratoSemitones = 0.05;
        v.vibratoDelay = 0.25;
        renderAt(s, chordAt, v);
    }
    Voice bass = note(48, timbre::soft(), {0.01, 0.5, 0.0, 0.4, 1.4}, 0.45);  // C3
    renderAt(s, chordAt, bass);

    // Sparkles on the C major pentatonic, placed by a fixed seed.
    const std::array<double, 5> pentatonic = {96.0, 98.0, 100.0, 103.0, 105.0};
    Rng rng(71);
    for (int i = 0; i < 7; ++i) {
        const double midi = pentatonic[rng.next() % pentatonic.size()];
        const double at = chordAt + 0.08 + 0.1 * i + 0.03 * rng.unit();
        Voice spark = note(midi, timbre::bell(), {0.002, 0.07, 0.0, 0.05, 0.25}, 0.1);
        renderAt(s, at, spark);
    }
    finishEffect(s);
    return s;
}

// The failed dialog: a soft, descending "aww" that sags a little at its end.
inline Sound renderLose() {
    Sound s = blankEffect(1.7);
    const std::array<double, 3> steps = {71.0, 69.0, 67.0};  // B4 A4 G4
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Voice v = note(steps[i], timbre::soft(), {0.02, 0.25, 0.55, 0.08, 0.3}, 0.6);
        renderAt(s, 0.22 * static_cast<double>(i), v);
    }
    Voice last = note(64, timbre::soft(), {0.03, 0.5, 0.5, 0.35, 1.0}, 0.7);  // E4
    last.freqEnd = midiToHz(63.4);
    last.glideTime = 0.7;
    last.vibratoHz = 4.5;
    last.vibratoSemitones = 0.15;
    last.vibratoDelay = 0.2;
    renderAt(s, 0.66, last);
    Voice low = note(52, timbre::soft(), {0.05, 0.5, 0.4, 0.35, 1.0}, 0.3);  // E3
    renderAt(s, 0.66, low);
    finishEffect(s);
    return s;
}

}  // namespace hexpop::sfx
