/*
 * Turns one EmitterDef into the complete text of an XML property list and returns it; saving it is
 * left to the caller. Small lambdas append key and value pairs to one shared body, which is
 * wrapped in the header and closing tags at the end. Most values pass through unchanged, while the
 * particle capacity and the blend factors are derived from the definition.
 */
#pragma once
// Writes a particle description as a property list with the usual emitter
// keys (gravity mode). Header-only.

#include <cstdio>
#include <string>

#include "EmitterDef.h"

namespace particlegen {

// Keeps six significant digits and drops trailing zeros: 0.10 gives "0.1", -1100 gives "-1100",
// and 1234567 becomes "1.23457e+06". The longest results still fit the buffer.
inline std::string plistNumber(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

inline std::string writeParticlePlist(const EmitterDef& e) {
    std::string body;
    auto real = [&](const std::string& key, double v) {
        body += "    <key>" + key + "</key>\n    <real>" + plistNumber(v) + "</real>\n";
    };
    auto integer = [&](const std::string& key, int v) {
        body += "    <key>" + key + "</key>\n    <integer>" + std::to_string(v) + "</integer>\n";
    };
    // The channel name is appended to the prefix, so "startColorVariance" yields
    // "startColorVarianceRed" and its three siblings.
    auto color = [&](const std::string& prefix, const Rgba& c) {
        real(prefix + "Alpha", c.a);
        real(prefix + "Blue", c.b);
        real(prefix + "Green", c.g);
        real(prefix + "Red", c.r);
    };
    real("angle", e.angle);
    real("angleVariance", e.angleVar);
    // These are OpenGL blend factors: 770 is source alpha, 1 adds onto the background in full, and
    // 771 (one minus source alpha) gives ordinary transparency.
    integer("blendFuncDestination", e.additive ? 1 : 771);
    integer("blendFuncSource", 770);
    real("duration", e.duration);
    integer("emitterType", 0);
    color("finishColor", e.endColor);
    color("finishColorVariance", e.endColorVar);
    real("finishParticleSize", e.endSize);
    real("finishParticleSizeVariance", e.endSizeVar);
    real("gravityx", e.gravityX);
    real("gravityy", e.gravityY);
    // The capacity, not the count: 42 particles with life 0.75 over 0.08 seconds need 393.75,
    // written as 394. For 130 with life 0.32 over 0.75 the result, about 55, is below the count,
    // so 130 is written.
    integer("maxParticles", capacityOf(e));
    real("particleLifespan", e.life);
    real("particleLifespanVariance", e.lifeVar);
    integer("positionType", e.positionType);
    // EmitterDef has no field for this spread, nor for the tangential one below, so both are fixed
    // at zero.
    real("radialAccelVariance", 0);
    real("radialAcceleration", e.radialAccel);
    real("rotationEnd", e.endSpin);
    // One spinVar serves both ends: with spinVar 180 and endSpin 360, a particle starts at 0 give
    // or take 180 degrees and ends at 360 give or take 180.
    real("rotationEndVariance", e.spinVar);
    real("rotationStart", 0);
    real("rotationStartVariance", e.spinVar);
    real("sourcePositionVariancex", e.posVarX);
    real("sourcePositionVariancey", e.posVarY);
    real("sourcePositionx", 0);
    real("sourcePositiony", 0);
    real("speed", e.speed);
    real("speedVariance", e.speedVar);
    color("startColor", e.startColor);
    color("startColorVariance", e.startColorVar);
    real("startParticleSize", e.startSize);
    real("startParticleSizeVariance", e.startSizeVar);
    real("tangentialAccelVariance", 0);
    real("tangentialAcceleration", e.tangentialAccel);
    body += "    <key>textureFileName</key>\n    <string>" + e.texture + "</string>\n";
    integer("yCoordFlipped", 1);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           body + "</dict>\n</plist>\n";
}

}  // namespace particlegen
