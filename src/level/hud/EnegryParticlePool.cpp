/*
 * Hands out trails from a ReturningNodePool, giving it one function to make a trail and one to
 * restart it.
 */
#include "level/hud/EnegryParticlePool.h"

#include "level/hud/EnegryParticle.h"

EnegryParticlePool::Ptr EnegryParticlePool::instance;

EnegryParticlePool::Ptr EnegryParticlePool::create(std::size_t count) {
    auto pool = std::make_shared<EnegryParticlePool>();
    pool->pool_ = ReturningNodePool<XParticleSystemQuad>::create(
        count, [] { return EnegryParticle::create(); },
        [](const XParticleSystemQuad::Ptr& particle) { particle->resetSystem(); });
    instance = pool;
    return pool;
}

XParticleSystemQuad::Ptr EnegryParticlePool::get() {
    auto particle = pool_->get();
    if (particle) {
        // A reused trail may come back hidden or with its emission spent, so both are reset before
        // it is handed out.
        particle->setVisible(true);
        particle->resetSystem();
    }
    return particle;
}
