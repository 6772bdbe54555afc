#pragma once
// The particles shown where an ice or support bubble is removed: a particle
// system made stopped, which leaves its parent by itself once it has
// finished, and which hands itself back to its pool whenever it leaves the
// scene (also when the scene itself goes).

#include <functional>
#include <string>

#include "engine/sprites/XParticleSystemQuad.h"

namespace BubbleRemoveParticle {

// `onLeave` is called with the system each time it leaves the running tree.
// A file that can't be read gives an empty system; `loaded` tells which.
XParticleSystemQuad::Ptr create(const std::string& plist,
                                std::function<void(XParticleSystemQuad&)> onLeave,
                                bool* loaded = nullptr);

}  // namespace BubbleRemoveParticle
