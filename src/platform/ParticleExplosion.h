#pragma once
// The built-in explosion: a short burst of particles flying out in every
// direction and fading, drawn additively. Layouts make it with a particle
// count and then override its settings.

#include "platform/ParticleConfig.h"

namespace platform {

ParticleConfig explosionParticleConfig(int totalParticles);

}  // namespace platform
