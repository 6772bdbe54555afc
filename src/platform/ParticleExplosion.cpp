/*
 * Fills a ParticleConfig with fixed burst settings; the particle count is stored as given, and
 * ParticleSystem::setTotalParticles clamps it later.
 */
#include "platform/ParticleExplosion.h"

namespace platform {

ParticleConfig explosionParticleConfig(int totalParticles) {
    ParticleConfig c;
    c.totalParticles = totalParticles;
    // Every particle leaves within the first tenth of a second.
    c.burst = true;
    c.duration = 0.1;
    c.emitterMode = ParticleEmitterMode::Gravity;
    c.positionType = ParticlePositionType::Free;
    c.angle = 90;
    // The spread factor runs from -1 to 1, so 360 reaches from -270 to 450 degrees and covers the
    // circle twice.
    c.angleVar = 360;
    c.gravityMode.speed = 120;
    c.gravityMode.speedVar = 40;
    c.life = 0.8;
    c.lifeVar = 0.3;
    c.startSize = 14;
    c.startSizeVar = 6;
    c.endSize = 4;
    c.startColor = {1.0, 0.85, 0.4, 1.0};
    c.startColorVar = {0.0, 0.15, 0.3, 0.0};
    c.endColor = {1.0, 0.4, 0.1, 0.0};
    c.blendSource = 770;
    c.blendDestination = 1;
    return c;
}

}  // namespace platform
