#pragma once
// The small energy trail that flies from removed bubbles to the skill bar:
// the particle system "TrailParticle.plist", removing itself when its
// emission is over, tinted by the colour of the bubbles that sent it.

#include <optional>
#include <string>

#include "engine/sprites/XParticleSystemQuad.h"
#include "platform/ParticleConfig.h"

class EnegryParticle {
public:
    static constexpr const char* kFile = "TrailParticle.plist";

    // A new trail, not attached.
    static XParticleSystemQuad::Ptr create();
    // The start colour of a bubble type (0 to 1 per channel); white for
    // none or any type outside the plain six.
    static platform::ParticleColor startColorFor(const std::optional<std::string>& type);
    static void setColor(XParticleSystemQuad& particle, const std::optional<std::string>& type);
    static void resetStartColor(XParticleSystemQuad& particle,
                                const platform::ParticleColor& color);
};
