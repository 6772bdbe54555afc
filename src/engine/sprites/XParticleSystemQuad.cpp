/*
 * Reads a particle description, scales its lengths to the current design scale and configures a
 * platform particle system with the result.
 */
#include "engine/sprites/XParticleSystemQuad.h"

#include "engine/core/Common.h"
#include "engine/layout/UiLayoutParser.h"
#include "platform/FileUtils.h"

namespace {

std::string directoryOf(const std::string& file) {
    const size_t slash = file.rfind('/');
    // The slash is kept: "fx/fire.plist" gives "fx/", and a name without a slash gives an empty
    // string.
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

double scaledUnlessMarker(double value, double m) {
    // The marker is recognised by exact equality, so multiplying it would turn it into an ordinary
    // value.
    return value == platform::ParticleConfig::kSameAsStart ? value : value * m;
}

}  // namespace

void XParticleSystemQuad::scaleConfig(platform::ParticleConfig& c, double m) {
    // Just the settings of the active emitter mode are scaled; those of the other mode stay in
    // design units.
    if (c.emitterMode == platform::ParticleEmitterMode::Gravity) {
        auto& g = c.gravityMode;
        g.gravity = platform::Vec2(g.gravity.x * m, g.gravity.y * m);
        g.speed *= m;
        g.speedVar *= m;
        g.tangentialAccel *= m;
        g.tangentialAccelVar *= m;
        g.radialAccel *= m;
        g.radialAccelVar *= m;
    } else {
        auto& r = c.radiusMode;
        r.startRadius *= m;
        r.startRadiusVar *= m;
        r.endRadius = scaledUnlessMarker(r.endRadius, m);
        r.endRadiusVar *= m;
    }
    c.startSize *= m;
    c.startSizeVar *= m;
    c.endSize = scaledUnlessMarker(c.endSize, m);
    c.endSizeVar *= m;
    c.posVar = platform::Vec2(c.posVar.x * m, c.posVar.y * m);
}

XParticleSystemQuad::Ptr XParticleSystemQuad::create(const std::string& plistFile) {
    auto system = std::make_shared<XParticleSystemQuad>();
    system->file_ = plistFile;
    auto text = platform::FileUtils::getInstance().getDataFromDataName(plistFile);
    auto config = text ? platform::parseParticlePlist(*text, plistFile) : std::nullopt;
    if (!config) {
        xlog("XParticleSystemQuad: " + plistFile +
             " cannot be read or parsed; the system stays empty");
        // The caller still gets a system, stopped and without a configuration, instead of null.
        system->stopSystem();
        return system;
    }
    double m = UiLayoutParser::MinScale;
    // Written as a negation so that NaN is caught as well as zero and negative values.
    if (!(m > 0)) {
        // Before start-up has set the design resolution: the design's own size.
        xlog("XParticleSystemQuad: no design scale yet; " + plistFile + " runs unscaled");
        m = 1;
    }
    // Scaling comes first because setConfig receives the finished values.
    scaleConfig(*config, m);
    system->setConfig(*config, directoryOf(plistFile));
    return system;
}
