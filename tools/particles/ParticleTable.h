#pragma once
// The game's particle effects and their textures, as data. Add a row to add
// an effect; every row is written to hd/ by the generator.

#include <vector>

#include "EmitterDef.h"
#include "ParticleTextures.h"

namespace particlegen {

std::vector<EmitterDef> particleEffects();
std::vector<TextureDef> particleTextures();

}  // namespace particlegen
