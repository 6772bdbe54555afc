#pragma once
// The particle pictures: white shapes on transparent ground (particles tint
// them), drawn with cairo.

#include <string>

namespace particlegen {

enum class TextureKind {
    SoftDot,  // round glow fading to the edge
    HotDot,   // the same with a bright core
    Spark,    // four-pointed twinkle over a glow
    Shard,    // a long diamond splinter with a soft rim
};

struct TextureDef {
    std::string file;
    int size = 64;
    TextureKind kind = TextureKind::SoftDot;
};

// Draws the picture and writes it as PNG; the error text says why on failure.
bool writeTexture(const TextureDef& def, const std::string& path, std::string& error);

}  // namespace particlegen
