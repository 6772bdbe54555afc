#pragma once
// The energy trails of the level scene: a pool made with the scene (3 trails,
// growing by 2). A trail that leaves the scene restarts its emission and goes
// back to the pool; at each level load every trail still in the scene is
// detached, which cancels its flight.

#include <cstddef>
#include <memory>

#include "engine/sprites/XParticleSystemQuad.h"
#include "level/ReturningNodePool.h"

class EnegryParticlePool {
public:
    using Ptr = std::shared_ptr<EnegryParticlePool>;

    // Makes the pool and makes it `instance`.
    static Ptr create(std::size_t count);
    static Ptr instance;

    // A trail ready to be added, emission restarted.
    XParticleSystemQuad::Ptr get();
    // Detaches every trail still in the scene (level load).
    void recallAll() { pool_->recallAll(); }
    std::size_t available() const { return pool_->available(); }
    std::size_t madeCount() const { return pool_->madeCount(); }

private:
    std::shared_ptr<ReturningNodePool<XParticleSystemQuad>> pool_;
};
