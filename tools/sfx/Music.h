// The two music loops: their scores and arrangements. Each is a whole
// number of bars rendered into a LoopBus, so the loop's last frame flows
// straight into its first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Instruments.h"
#include "LoopBus.h"
#include "Score.h"
#include "Sound.h"

namespace hexpop::sfx {

// Everything a loop needs to be written: its notation and tempo.
struct SongScore {
    Timing timing;
    // A view, not a copy: the text must outlive the score. The scores below point at string
    // literals, which do.
    std::string_view melody;
    std::vector<std::vector<std::string_view>> chords;  // per bar: 1 or 2 chord names
};

// Checks what the notation alone cannot: the melody parses with whole bars,
// melody and chords both span the loop, every chord name is known, and the
// tempo gives whole frames per beat. A bad score renders nothing.
inline bool validateScore(const SongScore& score, std::string* error = nullptr) {
    // Returns false so that a check can report and leave in one statement. With a null error
    // pointer the reason is dropped.
    const auto fail = [&](std::string why) {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return false;
    };
    const Timing& t = score.timing;
    // The sign checks must come first, because exact() takes a remainder by bpm and zero would be
    // undefined. At 44100 frames per second, for example, 105 bpm passes with 2,646,000 / 105 =
    // 25,200 frames per beat.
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
    // chordSpans would pass over an empty bar or an unknown name without a word and leave a hole
    // in the backing, so both are rejected here.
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

// Each tone is moved into the octave at low on its own, so the result follows the chord's interval
// order and need not rise in pitch. The remainder keeps the sum a pitch class: root 7 plus
// interval 7 is 14, which becomes 2.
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
    // Counted from the start of the loop, not of the bar.
    double beat = 0.0;
    double beats = 4.0;
};

// Names in a bar share its beats equally. In the hall theme the bar at index 6 holds Dm and G, so
// they start at beats 24 and 26 and last two beats each.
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
    // The adjacent literals join into one string, so each piece has to end with its bar line or
    // two bars would run together.
    s.melody =
        "E5:1 G5:1 C6:1.5 B5:0.5 | A5:2 E5:1 r:1 | F5:1 A5:1 C6:1 A5:1 | G5:3 r:1 |"
        "E5:1 G5:1 C6:1 D6:1 | E6:1.5 D6:0.5 C6:1 A5:1 | F5:1 A5:1 G5:1 B5:1 | C6:3 r:1 |"
        "A5:1 C6:1 F6:1.5 E6:0.5 | D6:2 B5:1 G5:1 | G5:1 B5:1 E6:1.5 D6:0.5 | C6:2 A5:1 r:1 |"
        "A5:1 C6:1 A5:1 F5:1 | G5:1 B5:1 D6:1 B5:1 | A5:1.5 G5:0.5 F5:1 A5:1 | G5:2 r:1 D5:1 |";
    s.chords = {{"C"}, {"Am"}, {"F"},  {"G"},  {"C"}, {"Am"}, {"Dm", "G"}, {"C"},
                {"F"}, {"G"},  {"Em"}, {"Am"}, {"F"}, {"G"},  {"Dm"},      {"G"}};
    return s;
}

// Backing and lead go to separate buses because only the lead gets the echo. Both are built from
// the same timing, as mixWithEcho indexes them frame by frame.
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
            // Trims the last stroke to what is left of the span; spans of two or four beats give a
            // full two beats each time.
            const double len = std::min(2.0, span.beats - half);
            for (int tone : chordTones(span.chord, 57)) {
                band.play(span.beat + half,
                          instrument::keys(tone, len * beat, half == 0.0 ? 0.12 : 0.09));
            }
        }
        // Bass: root, a pickup, then the fifth.
        band.play(span.beat, instrument::bass(root, 1.4 * beat, 0.34));
        // A two-beat span gets only the root and its pickup, since the later steps would sound
        // over the next chord. In a full bar the octave at 3.5 leads into the next one.
        if (span.beats >= 4.0) {
            band.play(span.beat + 1.5, instrument::bass(root, 0.45 * beat, 0.24));
            band.play(span.beat + 2.0, instrument::bass(fifth, 1.4 * beat, 0.29));
            band.play(span.beat + 3.5, instrument::bass(root + 12, 0.45 * beat, 0.21));
        } else {
            band.play(span.beat + 1.5, instrument::bass(root, 0.45 * beat, 0.22));
        }
    }

    // Eight noise variants per drum keep hits lively without all differing.
    std::uint32_t hit = 0;
    // Snare and shaker share the counter. In the first bar the snares take 1000 and 1001, then the
    // shakers 1102 to 1107, 1100 and 1101; the next bar starts at 1002, so the pattern shifts from
    // bar to bar.
    const auto seed = [&hit](std::uint32_t base) { return base + (hit++ % 8); };
    for (int bar = 0; bar < t.bars; ++bar) {
        const double top = static_cast<double>(bar * t.beatsPerBar);
        band.play(top, instrument::kick(0.4));
        band.play(top + 2.0, instrument::kick(0.34));
        band.play(top + 1.0, instrument::snare(0.16, seed(1000)));
        band.play(top + 3.0, instrument::snare(0.16, seed(1000)));
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double gain = eighth % 2 == 1 ? 0.085 : 0.045;
            band.play(top + 0.5 * eighth, instrument::shaker(gain, seed(1100)));
        }
        // True for bar indexes 3, 7, 11 and 15, so the last fill leads back into the top of the
        // loop.
        if (bar % 4 == 3) {
            band.play(top + 3.5,
                      instrument::snare(0.09, seed(1000)));  // small fill into the next phrase
        }
    }

    const Melody melody = *parseMelody(score.melody, t.beatsPerBar);  // validated above
    for (const ScoreNote& n : melody.notes) {
        // Notes ring 0.6 beat past their written length and overlap the next one. The final D5
        // starts at beat 63 and sounds until 64.6, so its tail wraps onto the loop's opening.
        lead.play(n.beat, instrument::musicBox(n.midi, (n.length + 0.6) * beat, 0.3));
    }
    // Takes the samples out of the bus, so band must not be played into after this.
    Sound mix = std::move(band.sound());
    // Repeats come three quarters of a beat apart, at levels of about 0.3, 0.135, 0.061, 0.027 and
    // 0.012.
    mixWithEcho(mix, lead.sound(), t.framesPerBeat() * 3 / 4, 0.3, 0.45, 5);
    // Runs last because the echo can raise the peak. The edges are not faded as they are for
    // effects, since that would be heard as a dip at every repeat.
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
    // Every bar has a single chord, and the bass line in renderGameTheme depends on it.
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
        // Offsets run across four beats from the start of the span, with no shorter variant as in
        // the hall theme. In a bar split between two chords the first chord's later steps would
        // sound over the second.
        const struct {
            double at;
            int midi;
            double len;
            double gain;
        } line[] = {{0.0, root, 0.9, 0.34},  {1.0, root + 12, 0.4, 0.24}, {1.5, root, 0.4, 0.26},
                    {2.0, fifth, 0.9, 0.30}, {3.0, root + 12, 0.4, 0.24}, {3.5, fifth, 0.4, 0.24}};
        for (const auto& step : line) {
            band.play(span.beat + step.at, instrument::bass(step.midi, step.len * beat, step.gain));
        }
    }

    std::uint32_t hit = 0;
    const auto seed = [&hit](std::uint32_t base) { return base + (hit++ % 8); };
    for (int bar = 0; bar < t.bars; ++bar) {
        const double top = static_cast<double>(bar * t.beatsPerBar);
        band.play(top, instrument::kick(0.44));
        band.play(top + 1.5, instrument::kick(0.24));
        band.play(top + 2.0, instrument::kick(0.4));
        band.play(top + 1.0, instrument::snare(0.2, seed(2000)));
        band.play(top + 3.0, instrument::snare(0.2, seed(2000)));
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double gain = eighth % 2 == 1 ? 0.1 : 0.06;
            band.play(top + 0.5 * eighth, instrument::hat(gain, seed(2100)));
        }
        // Bar indexes 7 and 15. The last hit falls a quarter beat, or 0.125 s, before the bar
        // ends, so at the end of the loop its 0.18 s burst spills over to the start.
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
    // Four repeats at levels 0.25, 0.1, 0.04 and 0.016. The last G5 starts at beat 62, so its
    // repeats fall on 62.75 and 63.5, then wrap to 0.25 and 1.
    mixWithEcho(mix, lead.sound(), t.framesPerBeat() * 3 / 4, 0.25, 0.4, 4);
    normalise(mix);
    return mix;
}

}  // namespace hexpop::sfx
