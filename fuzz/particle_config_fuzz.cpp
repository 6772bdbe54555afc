// Feeds arbitrary bytes to the particle-file reader and runs the emitter it
// describes for a few frames. Particle files may come from a downloaded
// package, so no input may crash, hang or leak, and the emitter never holds
// more particles than the reader's cap.
//
//   particle_config_fuzz CORPUS_DIR [SEED_DIR...]
//
// The built data root's particle ".plist" files make a good seed set.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/ParticleConfig.h"
#include "platform/ParticleSystem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietLog("particle_config_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto config = platform::parseParticlePlist(bytes, "fuzz.plist");
    if (!config) {
        return 0;
    }
    if (config->totalParticles < 0 ||
        config->totalParticles > platform::ParticleConfig::kMaxParticles) {
        __builtin_trap();
    }
    auto system = platform::ParticleSystem::createWithConfig(*config);
    for (int frame = 0; frame < 8; ++frame) {
        system->update(1.0 / 60);
        if (system->getParticleCount() >
            static_cast<size_t>(platform::ParticleConfig::kMaxParticles)) {
            __builtin_trap();
        }
    }
    return 0;
}
