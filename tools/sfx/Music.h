// The two music loops. Each is a fixed number of bars at a tempo that gives
// a whole number of frames per beat; every note is rendered into a circular
// buffer, so tails ringing past the end wrap to the start and the loop's last
// frame flows straight into its first.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Score.h"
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

// Everything a loop needs to be written: its notation and tempo.
struct SongScore {
    Timing timing;
    std::string_view melody;
    std::vector<std::vector<std::string_view>> chords;  // per bar: 1 or 2 chord names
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
    template <typename Part>
    using Cache = std::deque<std::pair<Part, std::vector<float>>>;

    template <typename Part>
    static const std::vector<float>& rendered(Cache<Part>& cache, const Part& part) {
        for (const auto& [known, samples] : cache) {
            if (known == part) {
                return samples;
            }
        }
        Sound mono = Sound::silence(secondsToFrames(part.env.length) + 1, 1);
        render(Target{mono}, 0, part);
        cache.emplace_back(part, std::move(mono.samples));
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

namespace instrument {

inline Voice keys(int midi, double seconds, double gain) {
    Voice v;
    v.freq = midiToHz(midi);
    v.partials = {{1.0, 1.0, 1.0}, {2.0, 0.22, 0.5}, {3.0, 0.06, 0.3}};
    v.fmRatio = 1.0;
    v.fmIndex = 1.1;
    v.fmDecay = 0.12;
    v.env = {0.006, 0.6, 0.3, std::min(0.12, seconds * 0.4), seconds};
    v.gain = gain;
    v.pan = 0.25;
    return v;
}

inline Voice bass(int midi, double seconds, double gain) {
    Voice v;
    v.freq = midiToHz(midi);
    v.partials = {{1.0, 1.0, 1.0}, {2.0, 0.4, 0.6}, {3.0, 0.12, 0.4}};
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
    v.pan = -0.15;
    return v;
}

// Marimba lead of the game theme.
inline Voice marimba(int midi, double seconds, double gain) {
    Voice v;
    v.freq = midiToHz(midi);
    v.partials = {{1.0, 1.0, 1.0}, {3.93, 0.22, 0.2}, {2.0, 0.12, 0.5}};
    v.env = {0.002, 0.28, 0.05, std::min(0.08, seconds * 0.4), seconds};
    v.gain = gain;
    v.pan = -0.15;
    return v;
}

inline Voice kick(double gain) {
    Voice v;
    v.freq = 150.0;
    v.freqEnd = 48.0;
    v.glideTime = 0.028;
    v.env = {0.002, 0.12, 0.0, 0.06, 0.28};
    v.gain = gain;
    return v;
}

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

// Checks what the notation alone cannot: the melody parses with whole bars,
// melody and chords both span the loop, every chord name is known, and the
// tempo gives whole frames per beat. A bad score renders nothing.
inline bool validateScore(const SongScore& score, std::string* error = nullptr) {
    const auto fail = [&](std::string why) {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return false;
    };
    const Timing& t = score.timing;
    if (t.bpm <= 0 || t.bars <= 0 || t.beatsPerBar <= 0 || !t.exact()) {
        return fail("tempo does not give a whole number of frames per beat");
    }
    std::string why;
    const auto melody = parseMelody(score.melody, t.beatsPerBar, &why);
    if (!melody) {
        return fail("melody: " + why);
    }
    if (melody->bars != t.bars) {
        return fail("melody has " + std::to_string(melody->bars) + " bars, not " +
                    std::to_string(t.bars));
    }
    if (score.chords.size() != static_cast<std::size_t>(t.bars)) {
        return fail("chords cover " + std::to_string(score.chords.size()) + " bars, not " +
                    std::to_string(t.bars));
    }
    for (const auto& bar : score.chords) {
        if (bar.empty()) {
            return fail("a bar without a chord");
        }
        for (std::string_view name : bar) {
            if (!parseChord(name)) {
                return fail("unknown chord " + std::string(name));
            }
        }
    }
    return true;
}

inline std::vector<int> chordTones(const Chord& chord, int low) {
    std::vector<int> tones;
    for (int interval : chord.intervals) {
        tones.push_back(placeInOctave((chord.root + interval) % 12, low));
    }
    return tones;
}

// One chord of a bar, with where it starts and how many beats it lasts.
struct ChordSpan {
    Chord chord;
    double beat = 0.0;
    double beats = 4.0;
};

inline std::vector<ChordSpan> chordSpans(const SongScore& score) {
    std::vector<ChordSpan> spans;
    const double barBeats = score.timing.beatsPerBar;
    for (std::size_t bar = 0; bar < score.chords.size(); ++bar) {
        const auto& names = score.chords[bar];
        const double each = barBeats / static_cast<double>(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto chord = parseChord(names[i]);
            if (chord) {
                spans.push_back({*chord, static_cast<double>(bar) * barBeats + each * i, each});
            }
        }
    }
    return spans;
}

// --- background.ogg: the start and map screens. Calm C major, music box. ---

inline SongScore hallScore() {
    SongScore s;
    s.timing = {105, 4, 16};
    s.melody =
        "E5:1 G5:1 C6:1.5 B5:0.5 | A5:2 E5:1 r:1 | F5:1 A5:1 C6:1 A5:1 | G5:3 r:1 |"
        "E5:1 G5:1 C6:1 D6:1 | E6:1.5 D6:0.5 C6:1 A5:1 | F5:1 A5:1 G5:1 B5:1 | C6:3 r:1 |"
        "A5:1 C6:1 F6:1.5 E6:0.5 | D6:2 B5:1 G5:1 | G5:1 B5:1 E6:1.5 D6:0.5 | C6:2 A5:1 r:1 |"
        "A5:1 C6:1 A5:1 F5:1 | G5:1 B5:1 D6:1 B5:1 | A5:1.5 G5:0.5 F5:1 A5:1 | G5:2 r:1 D5:1 |";
    s.chords = {{"C"}, {"Am"}, {"F"},  {"G"},  {"C"}, {"Am"}, {"Dm", "G"}, {"C"},
                {"F"}, {"G"},  {"Em"}, {"Am"}, {"F"}, {"G"},  {"Dm"},      {"G"}};
    return s;
}

inline Sound renderHallTheme() {
    const SongScore score = hallScore();
    if (!validateScore(score)) {
        return Sound{};
    }
    const Timing& t = score.timing;
    const double beat = t.beatSeconds();
    LoopBus band(t);
    LoopBus lead(t);

    for (const ChordSpan& span : chordSpans(score)) {
        const int root = placeInOctave(span.chord.root, 40);
        const int fifth = placeInOctave((span.chord.root + 7) % 12, root);
        // Soft pads struck on each half of the span.
        for (double half = 0.0; half < span.beats; half += 2.0) {
            const double len = std::min(2.0, span.beats - half);
            for (int tone : chordTones(span.chord, 57)) {
                band.play(span.beat + half,
                          instrument::keys(tone, len * beat, half == 0.0 ? 0.12 : 0.09));
            }
        }
        // Bass: root, a pickup, then the fifth.
        band.play(span.beat, instrument::bass(root, 1.4 * beat, 0.42));
        if (span.beats >= 4.0) {
            band.play(span.beat + 1.5, instrument::bass(root, 0.45 * beat, 0.3));
            band.play(span.beat + 2.0, instrument::bass(fifth, 1.4 * beat, 0.36));
            band.play(span.beat + 3.5, instrument::bass(root + 12, 0.45 * beat, 0.26));
        } else {
            band.play(span.beat + 1.5, instrument::bass(root, 0.45 * beat, 0.28));
        }
    }

    // Eight noise variants per drum keep hits lively without all differing.
    std::uint32_t hit = 0;
    const auto seed = [&hit](std::uint32_t base) { return base + (hit++ % 8); };
    for (int bar = 0; bar < t.bars; ++bar) {
        const double top = static_cast<double>(bar * t.beatsPerBar);
        band.play(top, instrument::kick(0.5));
        band.play(top + 2.0, instrument::kick(0.42));
        band.play(top + 1.0, instrument::snare(0.16, seed(1000)));
        band.play(top + 3.0, instrument::snare(0.16, seed(1000)));
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double gain = eighth % 2 == 1 ? 0.085 : 0.045;
            band.play(top + 0.5 * eighth, instrument::shaker(gain, seed(1100)));
        }
        if (bar % 4 == 3) {
            band.play(top + 3.5,
                      instrument::snare(0.09, seed(1000)));  // small fill into the next phrase
        }
    }

    const Melody melody = *parseMelody(score.melody, t.beatsPerBar);  // validated above
    for (const ScoreNote& n : melody.notes) {
        lead.play(n.beat, instrument::musicBox(n.midi, (n.length + 0.6) * beat, 0.3));
    }
    Sound mix = std::move(band.sound());
    mixWithEcho(mix, lead.sound(), t.framesPerBeat() * 3 / 4, 0.3, 0.45, 5);
    normalise(mix);
    return mix;
}

// --- game.ogg: the level screen. Bouncier F major, marimba. ---

inline SongScore gameScore() {
    SongScore s;
    s.timing = {120, 4, 16};
    s.melody =
        "C6:0.5 A5:0.5 F5:0.5 A5:0.5 C6:1 A5:1 | G5:0.5 E5:0.5 C5:0.5 E5:0.5 G5:1.5 r:0.5 |"
        "A5:0.5 F5:0.5 D5:0.5 F5:0.5 A5:1 D6:1 | D6:1.5 C6:0.5 Bb5:1 r:1 |"
        "F5:0.5 G5:0.5 A5:0.5 C6:0.5 F6:1 E6:0.5 D6:0.5 | C6:1 G5:1 E5:1 G5:1 |"
        "F5:0.5 G5:0.5 Bb5:0.5 D6:0.5 C6:1 Bb5:1 | G5:2 E5:1 r:1 |"
        "D6:1 A5:0.5 F5:0.5 A5:1 D6:1 | F6:1 D6:0.5 Bb5:0.5 D6:1 r:1 |"
        "C6:1 A5:0.5 F5:0.5 A5:1 C6:1 | E6:1.5 D6:0.5 C6:1 r:1 |"
        "A5:0.5 Bb5:0.5 A5:0.5 F5:0.5 D5:1 F5:1 | Bb5:0.5 C6:0.5 D6:0.5 F6:0.5 D6:1 Bb5:1 |"
        "G5:1 Bb5:1 D6:1 C6:1 | C6:1 Bb5:0.5 A5:0.5 G5:1 r:1 |";
    s.chords = {{"F"},  {"C"},  {"Dm"}, {"Bb"}, {"F"},  {"C"},  {"Bb"}, {"C"},
                {"Dm"}, {"Bb"}, {"F"},  {"C"},  {"Dm"}, {"Bb"}, {"Gm"}, {"C7"}};
    return s;
}

inline Sound renderGameTheme() {
    const SongScore score = gameScore();
    if (!validateScore(score)) {
        return Sound{};
    }
    const Timing& t = score.timing;
    const double beat = t.beatSeconds();
    LoopBus band(t);
    LoopBus lead(t);

    for (const ChordSpan& span : chordSpans(score)) {
        const int root = placeInOctave(span.chord.root, 38);
        const int fifth = placeInOctave((span.chord.root + 7) % 12, root);
        // Off-beat stabs keep it bouncing.
        for (double off = 0.5; off < span.beats; off += 1.0) {
            for (int tone : chordTones(span.chord, 58)) {
                band.play(span.beat + off, instrument::keys(tone, 0.38 * beat, 0.1));
            }
        }
        const struct {
            double at;
            int midi;
            double len;
            double gain;
        } line[] = {{0.0, root, 0.9, 0.42},  {1.0, root + 12, 0.4, 0.3}, {1.5, root, 0.4, 0.32},
                    {2.0, fifth, 0.9, 0.38}, {3.0, root + 12, 0.4, 0.3}, {3.5, fifth, 0.4, 0.3}};
        for (const auto& step : line) {
            band.play(span.beat + step.at, instrument::bass(step.midi, step.len * beat, step.gain));
        }
    }

    std::uint32_t hit = 0;
    const auto seed = [&hit](std::uint32_t base) { return base + (hit++ % 8); };
    for (int bar = 0; bar < t.bars; ++bar) {
        const double top = static_cast<double>(bar * t.beatsPerBar);
        band.play(top, instrument::kick(0.55));
        band.play(top + 1.5, instrument::kick(0.3));
        band.play(top + 2.0, instrument::kick(0.5));
        band.play(top + 1.0, instrument::snare(0.2, seed(2000)));
        band.play(top + 3.0, instrument::snare(0.2, seed(2000)));
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double gain = eighth % 2 == 1 ? 0.1 : 0.06;
            band.play(top + 0.5 * eighth, instrument::hat(gain, seed(2100)));
        }
        if (bar % 8 == 7) {
            for (double fill : {3.25, 3.5, 3.75}) {
                band.play(top + fill, instrument::snare(0.1, seed(2000)));
            }
        }
    }

    const Melody melody = *parseMelody(score.melody, t.beatsPerBar);  // validated above
    for (const ScoreNote& n : melody.notes) {
        lead.play(n.beat, instrument::marimba(n.midi, (n.length + 0.4) * beat, 0.34));
    }
    Sound mix = std::move(band.sound());
    mixWithEcho(mix, lead.sound(), t.framesPerBeat() * 3 / 4, 0.25, 0.4, 4);
    normalise(mix);
    return mix;
}

}  // namespace hexpop::sfx
