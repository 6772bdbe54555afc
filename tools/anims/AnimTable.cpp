#include "AnimTable.h"

namespace animgen {

namespace {

struct MapLook {
    ArtKind kind;
    Rgb color;
};

// The decorations of the world map, given out to its animation names in turn.
const MapLook kMapLooks[] = {
    {ArtKind::Twinkle, {1.0, 0.9, 0.45}},  {ArtKind::Flag, {0.9, 0.22, 0.25}},
    {ArtKind::Windmill, {0.95, 0.6, 0.3}}, {ArtKind::Butterfly, {0.95, 0.5, 0.85}},
    {ArtKind::Cloud, {0.85, 0.92, 1.0}},   {ArtKind::Ripple, {0.4, 0.75, 1.0}},
    {ArtKind::Fireflies, {0.8, 1.0, 0.4}}, {ArtKind::Bird, {0.3, 0.3, 0.38}},
    {ArtKind::Lantern, {1.0, 0.55, 0.2}},  {ArtKind::Butterfly, {0.45, 0.7, 1.0}},
    {ArtKind::Flag, {0.25, 0.55, 0.95}},   {ArtKind::Twinkle, {0.7, 0.9, 1.0}},
};

}  // namespace

std::vector<AnimDef> animations() {
    std::vector<AnimDef> list = {
        // Board effects and the level button's highlight.
        {"10001", ArtKind::Beam, {0.85, 0.4, 1.0}, 512, 128, 10, 24, false},     // skill hit
        {"10003", ArtKind::Pop, {0.75, 0.9, 1.0}, 128, 128, 8, 30, false},       // bubble pop
        {"10004", ArtKind::Halo, {1.0, 0.85, 0.3}, 200, 200, 12, 12, true},      // highlight
        {"10005", ArtKind::Lightning, {0.5, 0.8, 1.0}, 512, 128, 8, 24, false},  // lightning
        {"10006", ArtKind::Blast, {1.0, 0.55, 0.15}, 256, 256, 10, 24, false},   // bomb
    };
    // The world map's animations.
    std::vector<std::string> mapNames = {"10002", "10007", "10008", "10009"};
    for (int n = 10; n <= 23; ++n) {
        mapNames.push_back("1000" + std::to_string(n));
    }
    for (size_t i = 0; i < mapNames.size(); ++i) {
        const MapLook& look = kMapLooks[i % (sizeof kMapLooks / sizeof kMapLooks[0])];
        list.push_back({mapNames[i], look.kind, look.color, 160, 160, 12, 10, true});
    }
    return list;
}

}  // namespace animgen
