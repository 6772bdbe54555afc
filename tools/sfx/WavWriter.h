// Canonical 44-byte-header PCM WAV, 16-bit little-endian, built byte by byte
// so the output does not depend on the host's endianness.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Sound.h"

namespace hexpop::sfx {

// RIFF tag, size and WAVE take 12 bytes, the format chunk 24 and the data chunk's tag and size 8,
// which makes 44.
inline constexpr std::size_t kWavHeaderSize = 44;

namespace detail {
inline void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}
// Emits the low byte first, so 0x1234 becomes 34 12. Bits above the low 16 are dropped without
// notice.
inline void putU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xffu));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xffu));
}
inline void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    putU16(out, v & 0xffffu);
    putU16(out, v >> 16);
}
}  // namespace detail

inline std::vector<std::uint8_t> encodeWav(const Sound& s) {
    const std::vector<std::int16_t> pcm = toPcm16(s);
    const auto channels = static_cast<std::uint32_t>(s.channels);
    const auto rate = static_cast<std::uint32_t>(s.sampleRate);
    const std::uint32_t blockAlign = channels * 2;
    // Two bytes for each 16-bit sample value.
    const auto dataSize = static_cast<std::uint32_t>(pcm.size() * 2);

    std::vector<std::uint8_t> out;
    out.reserve(kWavHeaderSize + dataSize);
    detail::putTag(out, "RIFF");
    // The RIFF size leaves out the tag and the size field itself: 44 - 8 = 36, plus the samples.
    detail::putU32(out, 36 + dataSize);
    detail::putTag(out, "WAVE");
    detail::putTag(out, "fmt ");
    detail::putU32(out, 16);  // size of the PCM format block
    detail::putU16(out, 1);   // PCM
    detail::putU16(out, channels);
    detail::putU32(out, rate);
    // Bytes per second: mono at 44100 Hz gives 44100 * 2 = 88200.
    detail::putU32(out, rate * blockAlign);
    detail::putU16(out, blockAlign);
    detail::putU16(out, 16);
    detail::putTag(out, "data");
    detail::putU32(out, dataSize);
    for (std::int16_t v : pcm) {
        // The cast keeps the two's complement bit pattern, so -2 becomes 0xFFFE and is stored as
        // FE FF.
        detail::putU16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

}  // namespace hexpop::sfx
