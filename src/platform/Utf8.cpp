/*
 * Turns UTF-8 bytes into code points and finds character boundaries. Decoding, prefix measuring
 * and validation share one strict decoder and advance by the length it reports, at least 1, so
 * their loops end on malformed input too. Truncation looks only at continuation bits.
 */
#include "platform/Utf8.h"

namespace platform::utf8 {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// Decodes one character at text[i]; sets `length` to the bytes it took.
uint32_t decodeOne(const std::string& text, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t b0 = byte(i);
    // Stays 1 on each failure path, so the caller resumes at the very next byte; only a fully
    // checked sequence raises it.
    length = 1;
    if (b0 < 0x80) {
        return b0;
    }
    size_t need = 0;
    uint32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        cp = b0 & 0x07;
    } else {
        return kReplacement;
    }
    if (i + need >= text.size()) {
        return kReplacement;  // cut short
    }
    for (size_t k = 1; k <= need; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Smallest code point per continuation count; C0 AF decodes to 0x2F, below 0x80, and is
    // refused as overlong.
    static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[need] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacement;
    }
    length = need + 1;
    return cp;
}

}  // namespace

std::vector<uint32_t> decode(const std::string& text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t length = 1;
        out.push_back(decodeOne(text, i, length));
        i += length;
    }
    return out;
}

std::string truncate(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    // With 41 E2 82 AC and maxBytes 3, `end` steps from 3 to 1, leaving "A".
    size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

size_t prefixBytes(const std::string& text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) {
        size_t length = 1;
        decodeOne(text, i, length);
        i += length;
    }
    return i;
}

bool isValid(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        size_t length = 1;
        decodeOne(text, i, length);
        // A malformed sequence is taken one byte at a time.
        if (length == 1 && static_cast<uint8_t>(text[i]) >= 0x80) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace platform::utf8
