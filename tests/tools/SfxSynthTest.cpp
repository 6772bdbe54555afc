// The synthesiser's building blocks: WAV bytes, envelopes, fades and
// normalising, the fast sine, filters, loop wrapping and the score notation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../../tools/sfx/Music.h"
#include "../../tools/sfx/Score.h"
#include "../../tools/sfx/Sound.h"
#include "../../tools/sfx/Synth.h"
#include "../../tools/sfx/WavWriter.h"

namespace {

using namespace hexpop::sfx;

// Reads four bytes, lowest first: 44 AC 00 00 in hex is 68 + 172 * 256 = 44100. Bytes promote to
// int before a shift, so the top byte is cast first; a value of 128 or more shifted by 24 would
// not fit a signed int.
std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
// The shift and the OR yield an int, hence the cast back to 16 bits.
std::uint16_t u16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string tagAt(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST(SfxWavTest, HeaderFieldsDescribeThePcmData) {
    struct Case {
        int channels;
        std::size_t frames;
    };
    for (const Case c : {Case{1, 5}, Case{2, 3}}) {
        SCOPED_TRACE(c.channels);
        const Sound s = Sound::silence(c.frames, c.channels);
        const std::vector<std::uint8_t> b = encodeWav(s);
        // Two bytes per sample: five mono frames give 10 bytes, three stereo frames give 12.
        const auto dataSize = static_cast<std::uint32_t>(c.frames * c.channels * 2);
        // Fatal, because the reads below index the header without checking the length.
        ASSERT_EQ(b.size(), kWavHeaderSize + dataSize);
        EXPECT_EQ(tagAt(b, 0), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, eight bytes together.
        EXPECT_EQ(u32At(b, 4), b.size() - 8);
        EXPECT_EQ(tagAt(b, 8), "WAVE");
        EXPECT_EQ(tagAt(b, 12), "fmt ");
        EXPECT_EQ(u32At(b, 16), 16u);
        EXPECT_EQ(u16At(b, 20), 1u);  // PCM
        EXPECT_EQ(u16At(b, 22), c.channels);
        EXPECT_EQ(u32At(b, 24), 44100u);
        // Bytes per second: 88200 for mono and 176400 for stereo. The field checked next is the
        // size of one frame over all channels.
        EXPECT_EQ(u32At(b, 28), 44100u * 2 * c.channels);
        EXPECT_EQ(u16At(b, 32), 2 * c.channels);
        EXPECT_EQ(u16At(b, 34), 16u);
        EXPECT_EQ(tagAt(b, 36), "data");
        EXPECT_EQ(u32At(b, 40), dataSize);
    }
}

TEST(SfxWavTest, SamplesAreRoundedClampedLittleEndian) {
    Sound s = Sound::silence(5, 1);
    s.samples = {0.0f, 0.5f, -1.0f, 2.0f, -2.0f};
    const std::vector<std::uint8_t> b = encodeWav(s);
    const auto sample = [&](std::size_t i) {
        // The cast brings back the sign: the stored bytes 01 80 in hex read as 32769 and become
        // -32767.
        return static_cast<std::int16_t>(u16At(b, kWavHeaderSize + 2 * i));
    };
    EXPECT_EQ(sample(0), 0);
    // Full scale is 32767, so 0.5 becomes 16383.5 and rounds up. The negative side uses the same
    // scale, so -1 gives -32767 and not -32768.
    EXPECT_EQ(sample(1), 16384);
    EXPECT_EQ(sample(2), -32767);
    EXPECT_EQ(sample(3), 32767);  // out of range is clamped, never wrapped
    EXPECT_EQ(sample(4), -32767);
}

TEST(SfxEnvelopeTest, RisesSoftlyDecaysAndEndsAtZero) {
    // Attack 0.005 s, decay 0.1 s, no sustain, release 0.02 s, total length 0.5 s. The length
    // includes the release, so the level is back at zero exactly there.
    const Envelope env{0.005, 0.1, 0.0, 0.02, 0.5};
    EXPECT_EQ(env.at(0.0), 0.0);
    EXPECT_EQ(env.at(env.length), 0.0);
    EXPECT_NEAR(env.at(env.attack), 1.0, 1e-9);
    // The decay is a time constant, not the time to silence: after 0.1 s the level is still 1/e,
    // about 0.37.
    EXPECT_NEAR(env.at(env.attack + env.decay), std::exp(-1.0), 1e-9);
    double previous = 0.0;
    // Steps one sample at a time. The attack ends between samples 220 and 221 (0.005 * 44100 =
    // 220.5), so the first decay sample is compared with the last attack sample.
    for (double t = 0.0; t <= env.length; t += 1.0 / kSampleRate) {
        const double level = env.at(t);
        ASSERT_GE(level, 0.0);
        ASSERT_LE(level, 1.0);
        if (t <= env.attack) {
            ASSERT_GE(level, previous) << "attack must rise monotonically";
        } else {
            // The small allowance absorbs rounding where the curve is nearly flat.
            ASSERT_LE(level, previous + 1e-12) << "decay and release must not rise";
        }
        previous = level;
    }
}

TEST(SfxEnvelopeTest, SustainHoldsUntilTheRelease) {
    const Envelope env{0.01, 0.05, 0.4, 0.1, 1.0};
    // By 0.8 s nearly 16 decay constants have passed, so what remains above the sustain level is
    // under one part in a million.
    EXPECT_NEAR(env.at(0.8), 0.4, 1e-6);
    // The release fills the last 0.1 s, so it begins at 0.9 s and is under way here.
    EXPECT_LT(env.at(0.95), 0.4);
    EXPECT_EQ(env.at(1.0), 0.0);
}

TEST(SfxSoundTest, FadeEdgesZeroesBothEndsAndKeepsTheMiddle) {
    for (int channels : {1, 2}) {
        Sound s = Sound::silence(1000, channels);
        std::fill(s.samples.begin(), s.samples.end(), 1.0f);
        fadeEdges(s, 0.003, 0.005);
        const std::size_t last = s.samples.size() - 1;
        // Samples are interleaved, so the first and last frames hold one sample per channel; last
        // - c steps back through the final frame.
        for (int c = 0; c < channels; ++c) {
            EXPECT_EQ(s.samples[c], 0.0f);
            EXPECT_EQ(s.samples[last - c], 0.0f);
        }
        // Frame 500 lies beyond the fade-in of about 132 frames and before the fade-out, which
        // covers about the last 220 of the 1000.
        EXPECT_EQ(s.samples[500 * channels], 1.0f);
        // Stops at 130 to stay inside the fade-in.
        for (std::size_t i = 1; i < 130; ++i) {
            ASSERT_GE(s.samples[i * channels], s.samples[(i - 1) * channels]);
        }
    }
}

TEST(SfxSoundTest, NormalisePutsThePeakAtMinusThreeDb) {
    Sound s = Sound::silence(4, 1);
    s.samples = {0.1f, -0.2f, 0.05f, 0.0f};
    normalise(s);
    // The target is about 0.708. The loudest sample here is the negative one, so the peak must be
    // taken by magnitude; the gain is about 3.54.
    EXPECT_NEAR(peakOf(s), std::pow(10.0, -3.0 / 20.0), 1e-6);
    EXPECT_LT(s.samples[1], 0.0f);

    Sound quiet = Sound::silence(4, 1);
    normalise(quiet);  // nothing to scale: must stay silent, not NaN
    for (float x : quiet.samples) {
        EXPECT_EQ(x, 0.0f);
    }
}

TEST(SfxSynthTest, FastSineMatchesTheLibraryOverLongPhases) {
    double worst = 0.0;
    // The step is no simple fraction of a period, so the points land all over the wave. A phase of
    // 60000 radians is about 9549 cycles, or nearly 22 seconds of a 440 Hz tone; negative phases
    // are covered too.
    for (double x = -2000.0; x < 60000.0; x += 0.37) {
        worst = std::max(worst, std::fabs(fastSin(x) - std::sin(x)));
    }
    EXPECT_LT(worst, 1e-6);
}

TEST(SfxSynthTest, FiltersPassTheirBandAndCutTheRest) {
    // Measures the steady gain for a unit sine. Each call makes a new filter, so no state carries
    // over from the previous case.
    const auto gainAt = [](FilterKind kind, double cutoff, double toneHz) {
        Biquad f;
        f.tune(kind, cutoff, 0.707, kSampleRate);
        double peak = 0.0;
        for (int i = 0; i < kSampleRate / 4; ++i) {
            const double y = f.process(std::sin(kTwoPi * toneHz * i / kSampleRate));
            // The first eighth of a second is skipped as the filter's settling time; the rest
            // still holds about twelve cycles of the lowest tone, enough to meet its peak.
            if (i > kSampleRate / 8) {
                peak = std::max(peak, std::fabs(y));  // after it settled
            }
        }
        return peak;
    };
    struct Case {
        FilterKind kind;
        double cutoff, tone, minGain, maxGain;
    };
    // A second-order lowpass or highpass falls to about 0.01 a decade beyond its cutoff, so 0.02
    // leaves room. The bandpass slopes are half as steep: 100 Hz against a 2000 Hz centre still
    // passes about 0.07, hence the looser 0.1.
    const Case cases[] = {
        {FilterKind::Lowpass, 1000.0, 100.0, 0.95, 1.05},
        {FilterKind::Lowpass, 1000.0, 10000.0, 0.0, 0.02},
        {FilterKind::Highpass, 1000.0, 10000.0, 0.95, 1.05},
        {FilterKind::Highpass, 1000.0, 100.0, 0.0, 0.02},
        {FilterKind::Bandpass, 2000.0, 2000.0, 0.95, 1.05},
        {FilterKind::Bandpass, 2000.0, 100.0, 0.0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SCOPED_TRACE(c.tone);
        const double g = gainAt(c.kind, c.cutoff, c.tone);
        EXPECT_GE(g, c.minGain);
        EXPECT_LE(g, c.maxGain);
    }
}

TEST(SfxSynthTest, VoiceStartsAndEndsAtZeroWithItsPeakNearOne) {
    Voice v;
    v.freq = 440.0;
    v.env = {0.004, 0.1, 0.0, 0.02, 0.3};
    // Longer than the 0.3 s voice, so there are frames after its end to inspect.
    Sound s = Sound::silence(secondsToFrames(0.4), 1);
    renderAt(s, 0.0, v);
    EXPECT_EQ(s.samples.front(), 0.0f);
    EXPECT_EQ(s.samples[secondsToFrames(0.3)], 0.0f);  // silent after its length
    // The wave's crests need not meet the moment the envelope is full, so the peak is only close
    // to one.
    EXPECT_NEAR(peakOf(s), 1.0, 0.05);
}

// A note rendered across the end of a loop must continue at its start:
// the wrapped buffer equals the same note rendered into a longer buffer.
TEST(SfxSynthTest, CircularTargetWrapsTailsToTheStart) {
    Voice v;
    v.freq = 330.0;
    v.partials = {{1.0, 1.0, 1.0}, {2.0, 0.3, 0.5}};
    v.env = {0.004, 0.2, 0.0, 0.05, 0.5};
    v.pan = 0.4;
    const std::size_t loop = 30000;  // longer than the note: it wraps once
    // The note lasts 22050 frames, so 3000 fall before the loop's end and 19050 wrap. The tail
    // ends well before start and never lands on the note's own beginning.
    const std::size_t start = loop - 3000;

    Sound wrapped = Sound::silence(loop, 2);
    render(Target{wrapped, true}, start, v);
    Sound straight = Sound::silence(start + secondsToFrames(0.6), 2);
    render(Target{straight, false}, start, v);
    Sound clipped = Sound::silence(loop, 2);
    render(Target{clipped, false}, start, v);

    for (std::size_t i = 0; i < straight.frames(); ++i) {
        const std::size_t at = i % loop;
        // Frames before start are not compared in the wrapped buffer, because they hold the tail
        // there while the straight one is silent.
        const bool ownPart = i >= start && i < loop;
        for (std::size_t c = 0; c < 2; ++c) {
            const float expected = straight.samples[i * 2 + c];
            if (ownPart) {
                // Exact equality can be asked for because both buffers were silent before the note
                // was added.
                ASSERT_EQ(wrapped.samples[at * 2 + c], expected) << i;
            } else if (i >= loop) {
                ASSERT_EQ(wrapped.samples[at * 2 + c], expected) << i;
                ASSERT_EQ(clipped.samples[at * 2 + c], 0.0f) << "a plain sound must clip";
            }
        }
    }
    // Panned right of centre.
    EXPECT_GT(std::fabs(straight.samples[(start + 500) * 2 + 1]),
              std::fabs(straight.samples[(start + 500) * 2]));
}

TEST(SfxSynthTest, SameSeedSameNoiseOtherSeedOtherNoise) {
    Noise n;
    n.env = {0.001, 0.05, 0.0, 0.01, 0.1};
    Sound a = Sound::silence(secondsToFrames(0.1), 1);
    // The copies are taken before anything is rendered, so all three start silent.
    Sound b = a;
    Sound c = a;
    renderAt(a, 0.0, n);
    renderAt(b, 0.0, n);
    // Only the seed changes. The equal pair before it also shows that rendering leaves nothing
    // behind in n that alters the next result.
    n.seed = 2;
    renderAt(c, 0.0, n);
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_NE(a.samples, c.samples);
}

TEST(SfxScoreTest, NoteNames) {
    struct Case {
        const char* name;
        int midi;  // -1: refused
    };
    // The number is 12 * (octave + 1) plus the semitone, so A4 is 60 + 9 = 69 and B-1 is 11. An
    // accidental shifts the pitch without changing the written octave: Cb4 is 71 - 12 + 12 = 71
    // only if it counted up.
    const Case cases[] = {{"C4", 60}, {"A4", 69},  {"Bb5", 82}, {"F#3", 54}, {"B-1", 11},
                          {"c5", 72}, {"H4", -1},  {"C", -1},   {"Cx4", -1}, {"C4x", -1},
                          {"", -1},   {"E#4", 65}, {"Cb4", 71}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto midi = parseNoteName(c.name);
        if (c.midi < 0) {
            EXPECT_FALSE(midi.has_value());
        } else {
            ASSERT_TRUE(midi.has_value());
            EXPECT_EQ(*midi, c.midi);
        }
    }
}

TEST(SfxScoreTest, MelodyPlacesNotesAndRestsOnTheBeat) {
    std::string error;
    // A rest uses up time but adds no note, so five tokens give three notes. Beats count from the
    // start of the melody, not of the bar: G5 starts at 1 + 1 = 2 and C6 at 4, just after the bar
    // line.
    const auto m = parseMelody("E5:1 r:1 G5:2|C6:0.5 r:3.5", 4.0, &error);
    ASSERT_TRUE(m.has_value()) << error;
    EXPECT_EQ(m->bars, 2);
    ASSERT_EQ(m->notes.size(), 3u);
    EXPECT_EQ(m->notes[0].midi, 76);
    EXPECT_EQ(m->notes[1].beat, 2.0);
    EXPECT_EQ(m->notes[1].length, 2.0);
    EXPECT_EQ(m->notes[2].beat, 4.0);
    EXPECT_EQ(m->notes[2].midi, 84);
}

TEST(SfxScoreTest, MelodyRefusesBrokenBarsAndTokens) {
    // The zero-length and the unknown-note rows still add up to four beats, so a check of the bar
    // length alone would let them through.
    const char* broken[] = {
        "E5:1 G5:2 |",            // bar of 3 beats
        "E5:4 | G5:3",            // last bar short
        "E5:1 G5 C6:2 |",         // missing length
        "E5:0 G5:4 |",            // zero length
        "E5:x G5:3 |",            // not a number
        "Q5:4 |",                 // not a note
        "E5:2 G5:2 | C6:2 C6:3",  // last bar long
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(parseMelody(text, 4.0, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(SfxScoreTest, ChordNames) {
    struct Case {
        const char* name;
        int root;
        std::vector<int> intervals;  // empty: refused
    };
    // The root is a pitch class from C = 0, and intervals are semitones above it: F#m7 is 6 with
    // 0, 3, 7, 10. In the refused rows the root is a filler that is not read.
    const Case cases[] = {{"C", 0, {0, 4, 7}},
                          {"Am", 9, {0, 3, 7}},
                          {"Bb", 10, {0, 4, 7}},
                          {"G7", 7, {0, 4, 7, 10}},
                          {"F#m7", 6, {0, 3, 7, 10}},
                          {"Cmaj", 0, {}},
                          {"X", 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto chord = parseChord(c.name);
        if (c.intervals.empty()) {
            EXPECT_FALSE(chord.has_value());
        } else {
            ASSERT_TRUE(chord.has_value());
            EXPECT_EQ(chord->root, c.root);
            EXPECT_EQ(chord->intervals, c.intervals);
        }
    }
    // Gives the lowest note of the pitch class at or above the second argument. From 57, class 9
    // is 57 itself, while class 8 would be 56 and so moves up to 68.
    EXPECT_EQ(placeInOctave(0, 57), 60);
    EXPECT_EQ(placeInOctave(9, 57), 57);
    EXPECT_EQ(placeInOctave(8, 57), 68);
}

TEST(SfxScoreTest, ValidateScoreCatchesMismatches) {
    const SongScore good{{120, 4, 2}, "C5:4 | G5:4", {{"C"}, {"G"}}};
    // The error pointer may be left out.
    EXPECT_TRUE(validateScore(good));
    struct Case {
        const char* what;
        SongScore score;
    };
    // Every row changes one part of the good score. At 120 beats a minute a beat is 22050 frames;
    // at 121 it would be about 21867.77, which cannot be placed on a whole frame.
    const Case cases[] = {
        {"melody one bar short", {{120, 4, 2}, "C5:4", {{"C"}, {"G"}}}},
        {"chords one bar short", {{120, 4, 2}, "C5:4 | G5:4", {{"C"}}}},
        {"unknown chord", {{120, 4, 2}, "C5:4 | G5:4", {{"C"}, {"Gsus"}}}},
        {"bar without chord", {{120, 4, 2}, "C5:4 | G5:4", {{"C"}, {}}}},
        {"tempo not whole frames", {{121, 4, 2}, "C5:4 | G5:4", {{"C"}, {"G"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(validateScore(c.score, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
