#pragma once
// A particle effect read from its description file and scaled by MinScale,
// so effects authored for the 1080 x 1920 design keep their look on any
// window. Running it is the platform system's: stopSystem() ends emission
// (live particles finish), resetSystem() restarts it, and with auto-removal
// on it leaves its parent once it has finished.

#include <memory>
#include <string>

#include "platform/ParticleConfig.h"
#include "platform/ParticleSystem.h"

class XParticleSystemQuad : public platform::ParticleSystem {
public:
    using Ptr = std::shared_ptr<XParticleSystemQuad>;

    // A missing or bad file gives an empty, inactive system (logged).
    static Ptr create(const std::string& plistFile);

    // Scales the design-unit settings by m: gravity, speeds, accelerations
    // (gravity mode), radii (radius mode), sizes and the position variance;
    // the "same as start" markers stay markers.
    static void scaleConfig(platform::ParticleConfig& config, double m);

    const std::string& getFile() const { return file_; }

private:
    std::string file_;
};
