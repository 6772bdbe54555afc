// Every rendered file the game loads: names, formats, clean edges, peak
// level, whole-bar loops with a seamless seam, and byte-for-byte repeatability.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../../tools/sfx/Catalogue.h"
#include "../../tools/sfx/WavWriter.h"

namespace {

using namespace hexpop::sfx;

// Each file rendered at most once per test program, on first use: the music
// takes a while, and the effect tests need not wait for it.
const Sound& rendered(std::string_view file) {
    static std::map<std::string, Sound, std::less<>> cache;
    const auto found = cache.find(file);
    if (found != cache.end()) {
        return found->second;
    }
    const Asset* asset = findAsset(file);
    return cache.emplace(std::string(file), asset != nullptr ? asset->render() : Sound{})
        .first->second;
}

double peakDb(const std::vector<std::int16_t>& pcm) {
    int peak = 0;
    for (std::int16_t v : pcm) {
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    return 20.0 * std::log10(peak / 32767.0);
}

TEST(SfxCatalogueTest, NamesEveryFileTheGameLoads) {
    const std::set<std::string> expected = {
        "background.ogg", "game.ogg",    "collision.wav", "hit.wav",     "ready.wav",
        "confirm.wav",    "getcoin.wav", "star.wav",      "panelin.wav", "panelout.wav",
        "win.wav",        "remove.wav",  "lose.wav"};
    std::set<std::string> names;
    for (const Asset& a : catalogue()) {
        EXPECT_TRUE(names.insert(std::string(a.file)).second) << "twice: " << a.file;
        EXPECT_EQ(a.kind == AssetKind::Music, std::string_view(a.file).ends_with(".ogg")) << a.file;
        EXPECT_EQ(findAsset(a.file), &a);
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(findAsset("nothing.wav"), nullptr);
}

TEST(SfxCatalogueTest, EffectsAreShortMonoAndStartAndEndAtZero) {
    std::size_t totalBytes = 0;
    for (const Asset& a : catalogue()) {
        if (a.kind != AssetKind::Effect) {
            continue;
        }
        SCOPED_TRACE(std::string(a.file));
        const Sound& s = rendered(a.file);
        EXPECT_EQ(s.channels, 1);
        EXPECT_EQ(s.sampleRate, 44100);
        ASSERT_GT(s.frames(), 0u);
        EXPECT_LE(s.seconds(), 2.5);
        const std::vector<std::int16_t> pcm = toPcm16(s);
        EXPECT_EQ(pcm.front(), 0);
        EXPECT_EQ(pcm.back(), 0);
        const double db = peakDb(pcm);
        EXPECT_GT(db, -3.5);
        EXPECT_LT(db, -2.5);

        // The sound itself must have died away before the file ends; the
        // safety fade alone would turn a cut-off tail into a thump.
        const std::size_t tail = secondsToFrames(0.012);
        float tailPeak = 0.0f;
        for (std::size_t i = pcm.size() - tail; i < pcm.size(); ++i) {
            tailPeak = std::max(tailPeak, std::fabs(s.samples[i]));
        }
        EXPECT_LT(tailPeak, 0.05f * peakOf(s));
        totalBytes += encodeWav(s).size();
    }
    // All effects loaded at once stay under the effect cache's byte budget.
    EXPECT_LT(totalBytes, 786432u);
}

struct MusicCase {
    const char* file;
    SongScore (*score)();
};
const MusicCase kMusic[] = {{"background.ogg", &hallScore}, {"game.ogg", &gameScore}};

TEST(SfxCatalogueTest, MusicScoresAreValid) {
    for (const MusicCase& m : kMusic) {
        SCOPED_TRACE(m.file);
        std::string error;
        EXPECT_TRUE(validateScore(m.score(), &error)) << error;
    }
}

TEST(SfxCatalogueTest, MusicLoopsAreWholeBarsOfTheRightLength) {
    for (const MusicCase& m : kMusic) {
        SCOPED_TRACE(m.file);
        const Sound& s = rendered(m.file);
        const Timing t = m.score().timing;
        EXPECT_EQ(s.channels, 2);
        EXPECT_EQ(s.sampleRate, 44100);
        EXPECT_EQ(s.frames(), t.frames());
        EXPECT_EQ(s.frames() % t.framesPerBar(), 0u);
        EXPECT_GE(s.seconds(), 20.0);
        EXPECT_LE(s.seconds(), 40.0);
        const double db = peakDb(toPcm16(s));
        EXPECT_GT(db, -3.5);
        EXPECT_LT(db, -2.5);
    }
}

// Playing the loop again must not click: the step from the last frame to
// the first is no bigger than the music's ordinary steps between frames.
TEST(SfxCatalogueTest, MusicLoopSeamIsContinuous) {
    for (const MusicCase& m : kMusic) {
        SCOPED_TRACE(m.file);
        const Sound& s = rendered(m.file);
        const std::size_t frames = s.frames();
        for (std::size_t c = 0; c < 2; ++c) {
            std::vector<float> steps;
            steps.reserve(frames);
            for (std::size_t i = 1; i < frames; ++i) {
                steps.push_back(std::fabs(s.samples[i * 2 + c] - s.samples[(i - 1) * 2 + c]));
            }
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
            const float p99 = steps[steps.size() * 99 / 100];
            const float seam = std::fabs(s.samples[c] - s.samples[(frames - 1) * 2 + c]);
            EXPECT_LE(seam, p99) << "channel " << c;
            EXPECT_LT(std::fabs(s.samples[c]), 0.1f) << "loop starts loud: channel " << c;
        }
    }
}

TEST(SfxCatalogueTest, RenderingTwiceGivesTheSameBytes) {
    for (const Asset& a : catalogue()) {
        SCOPED_TRACE(std::string(a.file));
        const Sound again = a.render();
        const Sound& first = rendered(a.file);
        EXPECT_EQ(again.channels, first.channels);
        EXPECT_TRUE(again.samples == first.samples);
        if (a.kind == AssetKind::Effect) {
            EXPECT_TRUE(encodeWav(again) == encodeWav(first));
        }
    }
}

}  // namespace
