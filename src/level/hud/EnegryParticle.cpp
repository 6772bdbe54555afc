/*
 * Creates the trail particles and tints them by looking up a picture name, with white as the
 * fallback.
 */
#include "level/hud/EnegryParticle.h"

#include <map>

XParticleSystemQuad::Ptr EnegryParticle::create() {
    auto particle = XParticleSystemQuad::create(kFile);
    // Removal at the end of the emission takes the trail out of the scene, and that is also what
    // sends a pooled one back.
    particle->setAutoRemoveOnFinish(true);
    return particle;
}

platform::ParticleColor EnegryParticle::startColorFor(const std::optional<std::string>& type) {
    // Names must match exactly, extension included: "20000000.png" gives yellow {1, 1, 0, 1},
    // "20000000" falls through to white.
    static const std::map<std::string, platform::ParticleColor> colors = {
        {"10000000.png", {0, 0.51, 1, 1}},    {"20000000.png", {1, 1, 0, 1}},
        {"30000000.png", {0.48, 1, 0, 1}},    {"40000000.png", {1, 0.26, 0.22, 1}},
        {"50000000.png", {0.93, 0.35, 1, 1}}, {"60000000.png", {1, 1, 1, 1}},
    };
    if (type) {
        auto it = colors.find(*type);
        if (it != colors.end()) {
            return it->second;
        }
    }
    return {1, 1, 1, 1};
}

void EnegryParticle::setColor(XParticleSystemQuad& particle,
                              const std::optional<std::string>& type) {
    resetStartColor(particle, startColorFor(type));
}

void EnegryParticle::resetStartColor(XParticleSystemQuad& particle,
                                     const platform::ParticleColor& color) {
    particle.setStartColor(color);
}
