// A tiny text notation for the music: melodies as "E5:1 G5:0.5 r:0.5 | ..."
// (note or rest, colon, length in beats; "|" closes a bar) and chords by
// name ("C", "Am", "Bb", "G7").
#pragma once

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace hexpop::sfx {

struct ScoreNote {
    double beat = 0.0;    // start, in beats from the top of the tune
    double length = 1.0;  // in beats
    int midi = 60;
};

struct Melody {
    std::vector<ScoreNote> notes;
    int bars = 0;
};

// Pitch class of a note letter with an optional '#' or 'b'; advances `pos`.
inline std::optional<int> parsePitchClass(std::string_view text, std::size_t& pos) {
    static constexpr int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (pos >= text.size()) {
        return std::nullopt;
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos])));
    if (letter < 'A' || letter > 'G') {
        return std::nullopt;
    }
    int pc = kLetters[letter - 'A'];
    ++pos;
    if (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
        pc += text[pos] == '#' ? 1 : -1;
        ++pos;
    }
    return (pc + 12) % 12;
}

// "C4" is MIDI 60.
inline std::optional<int> parseNoteName(std::string_view text) {
    std::size_t pos = 0;
    const auto pc = parsePitchClass(text, pos);
    if (!pc || pos >= text.size()) {
        return std::nullopt;
    }
    int octave = 0;
    const auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), octave);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return 12 * (octave + 1) + *pc;
}

// Parses a melody; every bar must hold exactly `beatsPerBar` beats, so a
// typo in the score fails loudly instead of shifting the rest of the tune.
inline std::optional<Melody> parseMelody(std::string_view text, double beatsPerBar,
                                         std::string* error = nullptr) {
    Melody melody;
    double beat = 0.0;
    double barStart = 0.0;
    const auto fail = [&](const std::string& why) -> std::optional<Melody> {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    };
    const auto closeBar = [&]() {
        if (std::fabs(beat - barStart - beatsPerBar) > 1e-9) {
            return false;
        }
        ++melody.bars;
        barStart = beat;
        return true;
    };
    // Bar lines need no spaces around them.
    std::string spaced;
    for (char c : text) {
        if (c == '|') {
            spaced += " | ";
        } else {
            spaced += c;
        }
    }
    std::istringstream in{spaced};
    std::string token;
    while (in >> token) {
        if (token == "|") {
            if (!closeBar()) {
                return fail("bar " + std::to_string(melody.bars + 1) + " does not hold " +
                            std::to_string(beatsPerBar) + " beats");
            }
            continue;
        }
        const auto colon = token.find(':');
        if (colon == std::string::npos) {
            return fail("missing length in '" + token + "'");
        }
        const std::string name = token.substr(0, colon);
        double length = 0.0;
        const char* first = token.data() + colon + 1;
        const char* last = token.data() + token.size();
        const auto [end, ec] = std::from_chars(first, last, length);
        if (ec != std::errc() || end != last || length <= 0.0) {
            return fail("bad length in '" + token + "'");
        }
        if (name != "r") {
            const auto midi = parseNoteName(name);
            if (!midi) {
                return fail("bad note in '" + token + "'");
            }
            melody.notes.push_back({beat, length, *midi});
        }
        beat += length;
    }
    if (beat != barStart && !closeBar()) {
        return fail("last bar does not hold " + std::to_string(beatsPerBar) + " beats");
    }
    return melody;
}

struct Chord {
    int root = 0;                // pitch class
    std::vector<int> intervals;  // semitones above the root
};

inline std::optional<Chord> parseChord(std::string_view name) {
    std::size_t pos = 0;
    const auto root = parsePitchClass(name, pos);
    if (!root) {
        return std::nullopt;
    }
    Chord chord{*root, {0, 4, 7}};
    const std::string_view rest = name.substr(pos);
    if (rest == "m") {
        chord.intervals = {0, 3, 7};
    } else if (rest == "7") {
        chord.intervals = {0, 4, 7, 10};
    } else if (rest == "m7") {
        chord.intervals = {0, 3, 7, 10};
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    return chord;
}

// The MIDI note of pitch class `pc` inside [low, low + 12).
inline int placeInOctave(int pc, int low) {
    return low + ((pc - low) % 12 + 12) % 12;
}

}  // namespace hexpop::sfx
