#pragma once
// One particle effect as data: its file name, texture and emitter settings in
// design units (1080 x 1920; the game scales them by MinScale). Header-only.

#include <string>

namespace particlegen {

struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
};

struct EmitterDef {
    std::string file;     // "<name>.plist" in hd/
    std::string texture;  // a picture file in hd/
    // Emission: `count` particles spread over `duration` seconds; a duration
    // of -1 emits for ever at count / life particles a second.
    int count = 0;
    double duration = 0.1;
    double life = 0.6, lifeVar = 0.2;
    double angle = 90, angleVar = 180;  // degrees, counter-clockwise from +x
    double speed = 0, speedVar = 0;
    double gravityX = 0, gravityY = 0;
    double radialAccel = 0, tangentialAccel = 0;
    double startSize = 32, startSizeVar = 0;
    double endSize = 0, endSizeVar = 0;  // -1: the start size
    double spinVar = 0, endSpin = 0;     // degrees
    Rgba startColor, startColorVar{0, 0, 0, 0};
    Rgba endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    double posVarX = 0, posVarY = 0;
    int positionType = 0;  // 0 free (trails stay behind a moving emitter), 2 grouped
    bool additive = true;  // glowing: adds onto what lies below
};

// The particle capacity that emits `count` particles within the duration:
// the platform emits capacity / life particles a second.
inline int capacityOf(const EmitterDef& e) {
    if (e.duration <= 0) {
        return e.count;
    }
    const double capacity = e.count * e.life / e.duration;
    return capacity < e.count ? e.count : static_cast<int>(capacity + 0.5);
}

}  // namespace particlegen
