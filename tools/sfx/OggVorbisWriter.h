// Ogg Vorbis encoding of a rendered sound, for the music loops.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Sound.h"

namespace hexpop::sfx {

struct OggOptions {
    float quality = 0.4f;  // libvorbis VBR quality, -0.1 .. 1
    bool loopTags = true;  // LOOPSTART/LOOPLENGTH comments: the whole file loops
};

// Encodes `sound` into `out`. The stream serial number is fixed, so the same
// sound always gives the same bytes. Returns false and fills `error` on failure.
bool encodeOggVorbis(const Sound& sound, const OggOptions& options, std::vector<std::uint8_t>& out,
                     std::string& error);

}  // namespace hexpop::sfx
