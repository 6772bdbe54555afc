#pragma once
// The settings of a particle emitter, as a plain value, and their reading from
// a property-list description (the usual emitter keys: maxParticles, duration,
// emitterType, speeds, sizes, colours and their variances, textureFileName,
// blendFuncSource/Destination, ...).

#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace platform {

enum class ParticleEmitterMode { Gravity = 0, Radius = 1 };

// Free: particles stay where they were emitted in the world when the emitter
// (or anything above it) moves. Relative: they follow the emitter's parent but
// not the emitter's own moves. Grouped: they move with the emitter.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

// Colour components on the 0..1 scale.
struct ParticleColor {
    double r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const ParticleColor& o) const = default;
};

struct ParticleConfig {
    // Marker for the finish size and the end radius: the same as the start.
    static constexpr double kSameAsStart = -1;
    static constexpr double kInfiniteDuration = -1;
    // Upper bound on live particles of one system; larger counts are cut (logged).
    static constexpr int kMaxParticles = 5000;

    int totalParticles = 0;
    double duration = kInfiniteDuration;  // seconds of emission
    // Particles a second. 0 derives it: totalParticles / life, or for a burst
    // totalParticles / duration (all at once when the duration is not positive).
    double emissionRate = 0;
    bool burst = false;

    ParticleEmitterMode emitterMode = ParticleEmitterMode::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;

    double angle = 0, angleVar = 0;  // degrees, counter-clockwise from +x
    double life = 1, lifeVar = 0;    // seconds
    double startSize = 0, startSizeVar = 0;
    double endSize = kSameAsStart, endSizeVar = 0;
    double startSpin = 0, startSpinVar = 0;  // quad rotation, degrees clockwise
    double endSpin = 0, endSpinVar = 0;
    ParticleColor startColor, startColorVar{0, 0, 0, 0};
    ParticleColor endColor, endColorVar{0, 0, 0, 0};
    Vec2 sourcePosition;  // emission point in the emitter's space
    Vec2 posVar;

    struct GravityMode {
        Vec2 gravity;
        double speed = 0, speedVar = 0;
        double radialAccel = 0, radialAccelVar = 0;
        double tangentialAccel = 0, tangentialAccelVar = 0;
    } gravityMode;

    struct RadiusMode {
        double startRadius = 0, startRadiusVar = 0;
        double endRadius = 0, endRadiusVar = 0;
        double rotatePerSecond = 0, rotatePerSecondVar = 0;  // degrees, counter-clockwise
    } radiusMode;

    // GL blend factors as the description gives them (770/771 normal).
    int blendSource = 770, blendDestination = 771;
    std::string textureFileName;
    int yCoordFlipped = 1;  // -1 mirrors the particles' motion vertically

    // A destination factor of GL_ONE adds the particles onto what lies below.
    bool isAdditive() const { return blendDestination == 1; }
    // Particles a second, per the rule above; +infinity means "all at once".
    double effectiveEmissionRate() const;
};

// Reads a property-list description. Unknown keys are ignored, missing ones
// keep the defaults above; numbers that are not finite are replaced by the
// default and the particle count is clamped to 0..kMaxParticles (logged).
// Nullopt (logged) when the text is not a property list holding a dictionary.
std::optional<ParticleConfig> parseParticlePlist(const std::string& text,
                                                 const std::string& debugName);

}  // namespace platform
