/*
 * Runs one particle emitter as a scene node: it loads a config, emits and moves particles on each
 * update and draws them as quads. setConfig copies the settings, limits the count, picks the
 * texture and restarts; update then ages and moves the living before emitting new ones; draw only
 * reads the result. Particles are stored in the emitter's local space together with the place of
 * the emitter at their birth, and drawnPosition combines both with the current transforms.
 * Stopping ends emission only, so living particles play out before the node can remove itself.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/LogSink.h"
#include "platform/Random.h"
#include "platform/Renderer.h"

namespace platform {

namespace {

// Uniform in [-1, 1): the spread factor of every variance.
double spread() {
    return randomUnit() * 2 - 1;
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Each channel draws its own spread, so variance shifts the hue as well as the brightness.
// Clamping here rather than in draw keeps both ends of the fade within 0..1.
ParticleColor varied(const ParticleColor& base, const ParticleColor& var) {
    ParticleColor c;
    c.r = clamp01(base.r + var.r * spread());
    c.g = clamp01(base.g + var.g * spread());
    c.b = clamp01(base.b + var.b * spread());
    c.a = clamp01(base.a + var.a * spread());
    return c;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// A vector given in the space a transform maps to, expressed in the space it maps from.
Vec2 intoLocal(const AffineTransform& t, const Vec2& v) {
    // v is a difference of two points, so only the linear part of the inverse applies; adding its
    // translation would shift the result. Under a scale of 2, an offset of 10 becomes 5.
    const AffineTransform inv = t.inverted();
    return {inv.a * v.x + inv.c * v.y, inv.b * v.x + inv.d * v.y};
}

uint8_t channel(double v) {
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0));
}

// The slash is kept so a name can be appended directly: "fx/boom.plist" gives "fx/". Without a
// slash the result is empty, which makes setConfig go straight to setTextureFile.
std::string directoryOf(const std::string& file) {
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace

ParticleSystem::Ptr ParticleSystem::create(const std::string& plistFile) {
    auto system = std::make_shared<ParticleSystem>();
    auto text = FileUtils::getInstance().getDataFromFile(plistFile);
    if (!text) {
        logFormat("ParticleSystem: cannot read %s, the system stays empty", plistFile.c_str());
        system->active_ = false;
        return system;
    }
    auto config = parseParticlePlist(*text, plistFile);
    if (!config) {
        logFormat("ParticleSystem: %s is unusable, the system stays empty", plistFile.c_str());
        system->active_ = false;
        return system;
    }
    system->setConfig(*config, directoryOf(plistFile));
    return system;
}

ParticleSystem::Ptr ParticleSystem::createWithConfig(const ParticleConfig& config) {
    auto system = std::make_shared<ParticleSystem>();
    system->setConfig(config);
    return system;
}

ParticleSystem::ParticleSystem() {
    setAnchorPoint(Vec2(0.5, 0.5));
}

void ParticleSystem::setConfig(const ParticleConfig& config, const std::string& baseDir) {
    config_ = config;
    // Runs after the copy because it writes the clamped count back into config_, on which update
    // relies when it casts the count to size_t.
    setTotalParticles(config.totalParticles);
    const std::string& name = config_.textureFileName;
    if (!name.empty()) {
        // Descriptions usually name their picture beside themselves.
        const std::string beside = baseDir + name;
        // The name is checked before it is joined to the folder. If any test fails, setTextureFile
        // looks the plain name up and makes the same name check itself.
        if (!baseDir.empty() && FileUtils::isSafeDataName(name) &&
            !FileUtils::getInstance().fullPathForFilename(beside).empty()) {
            texture_ = Director::getInstance().getTextureCache().addImage(beside);
            markChanged();
        } else {
            setTextureFile(name);
        }
    }
    resetSystem();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    if (!particles_.empty()) {
        markChanged();
    }
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
}

void ParticleSystem::setTotalParticles(int count) {
    if (count < 0 || count > ParticleConfig::kMaxParticles) {
        logFormat("ParticleSystem: %d particles clamped to 0..%d", count,
                  ParticleConfig::kMaxParticles);
        count = std::clamp(count, 0, ParticleConfig::kMaxParticles);
    }
    config_.totalParticles = count;
    if (particles_.size() > static_cast<size_t>(count)) {
        // Particles sit in order of birth, so shrinking drops the youngest.
        particles_.resize(static_cast<size_t>(count));
        markChanged();
    }
}

bool ParticleSystem::setTextureFile(const std::string& name) {
    if (!FileUtils::isSafeDataName(name)) {
        logFormat("ParticleSystem: refused picture name \"%s\"", name.c_str());
        return false;
    }
    auto texture = Director::getInstance().getTextureCache().addImage(name);
    if (!texture) {
        logFormat("ParticleSystem: no picture %s, particles draw as squares", name.c_str());
        return false;
    }
    texture_ = std::move(texture);
    markChanged();
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Leaving with cleanup drops the update, so every entry switches it on again.
    scheduleUpdate();
}

Vec2 ParticleSystem::birthOrigin() const {
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return getNodeToWorldTransform().apply(Vec2());
        case ParticlePositionType::Relative:
            return getNodeToParentTransform().apply(Vec2());
        case ParticlePositionType::Grouped:
            break;
    }
    return Vec2();
}

Vec2 ParticleSystem::drawnPosition(const Particle& p, const AffineTransform& world,
                                   const AffineTransform& toParent) const {
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            // The emitter's shift since the birth is undone in local units. Without scale or
            // rotation, a particle born at local x 5 of an emitter at world x 100 shows at 105;
            // once the emitter is at 130, the term is -30, local x becomes -25 and the world x is
            // 105 again.
            return p.pos + intoLocal(world, p.origin - world.apply(Vec2()));
        case ParticlePositionType::Relative:
            return p.pos + intoLocal(toParent, p.origin - toParent.apply(Vec2()));
        case ParticlePositionType::Grouped:
            break;
    }
    return p.pos;
}

Vec2 ParticleSystem::getParticleWorldPosition(size_t index) const {
    if (index >= particles_.size()) {
        return Vec2();
    }
    const AffineTransform world = getNodeToWorldTransform();
    return world.apply(drawnPosition(particles_[index], world, getNodeToParentTransform()));
}

void ParticleSystem::emit(const Vec2& origin) {
    const ParticleConfig& c = config_;
    const double flip = c.yCoordFlipped < 0 ? -1 : 1;
    Particle p;
    // A life of 0 is allowed: update drops such a particle on the next step, before advance would
    // divide by its life.
    p.life = std::max(0.0, c.life + c.lifeVar * spread());
    p.centre = c.sourcePosition + Vec2(c.posVar.x * spread(), c.posVar.y * spread());
    p.pos = p.centre;
    p.origin = origin;
    p.startColor = varied(c.startColor, c.startColorVar);
    p.endColor = varied(c.endColor, c.endColorVar);
    p.startSize = std::max(0.0, c.startSize + c.startSizeVar * spread());
    // With the marker the finish size copies the varied start size, and endSizeVar has no say.
    p.endSize = c.endSize == ParticleConfig::kSameAsStart
                    ? p.startSize
                    : std::max(0.0, c.endSize + c.endSizeVar * spread());
    p.startSpin = c.startSpin + c.startSpinVar * spread();
    p.endSpin = c.endSpin + c.endSpinVar * spread();
    const double angle = c.angle + c.angleVar * spread();

    if (c.emitterMode == ParticleEmitterMode::Gravity) {
        const auto& g = c.gravityMode;
        const double speed = g.speed + g.speedVar * spread();
        p.velocity =
            Vec2(std::cos(radians(angle)) * speed, std::sin(radians(angle)) * speed * flip);
        p.radialAccel = g.radialAccel + g.radialAccelVar * spread();
        p.tangentialAccel = g.tangentialAccel + g.tangentialAccelVar * spread();
    } else {
        const auto& r = c.radiusMode;
        p.startRadius = r.startRadius + r.startRadiusVar * spread();
        p.endRadius = r.endRadius == ParticleConfig::kSameAsStart
                          ? p.startRadius
                          : r.endRadius + r.endRadiusVar * spread();
        p.degreesPerSecond = r.rotatePerSecond + r.rotatePerSecondVar * spread();
        p.angle = angle;
        // Set here because new particles are drawn before their first advance.
        p.pos = p.centre + Vec2(std::cos(radians(angle)) * p.startRadius,
                                std::sin(radians(angle)) * p.startRadius * flip);
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, double dt) const {
    const double flip = config_.yCoordFlipped < 0 ? -1 : 1;
    if (config_.emitterMode == ParticleEmitterMode::Gravity) {
        // Measured from the configured source, not the particle's own centre, so posVar gives a
        // particle a radial direction from the start. Exactly at the source there is none, and
        // radial and tangential acceleration are zero.
        const Vec2 rel = p.pos - config_.sourcePosition;
        const double len = rel.length();
        const Vec2 radial = len > 0 ? rel * (1.0 / len) : Vec2();
        // Counter-clockwise perpendicular; mirrored motion turns the other way.
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2& g = config_.gravityMode.gravity;
        const Vec2 accel = radial * p.radialAccel + tangential * (p.tangentialAccel * flip) +
                           Vec2(g.x, g.y * flip);
        // Velocity changes first and the new one moves the particle: from rest, an acceleration of
        // 100 over 0.1 s gives speed 10 and a move of 1.
        p.velocity = p.velocity + accel * dt;
        p.pos = p.pos + p.velocity * dt;
        return;
    }
    p.angle += p.degreesPerSecond * dt;
    const double radius = lerp(p.startRadius, p.endRadius, p.age / p.life);
    p.pos = p.centre +
            Vec2(std::cos(radians(p.angle)) * radius, std::sin(radians(p.angle)) * radius * flip);
}

void ParticleSystem::update(double dt) {
    if (!std::isfinite(dt) || dt < 0) {
        return;
    }
    // Live particles move every step; the last ones leaving must be drawn away too.
    if (!particles_.empty()) {
        markChanged();
    }
    // Age and move the live particles, dropping those whose life is over.
    size_t kept = 0;
    // Survivors slide down over the dropped ones in their old order, which keeps the drawing order
    // stable and avoids an erase for each death.
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            continue;
        }
        advance(p, dt);
        if (kept != i) {
            particles_[kept] = p;
        }
        ++kept;
    }
    particles_.resize(kept);

    if (active_) {
        const size_t total = static_cast<size_t>(config_.totalParticles);
        const double rate = config_.effectiveEmissionRate();
        if (particles_.size() < total && rate > 0) {
            const double room = static_cast<double>(total - particles_.size());
            double count = room;
            // The counter carries fractions between steps: at 100 a second and a dt of 0.016, 1.6
            // emits 1, and the remaining 0.6 makes 2.2 and emits 2. An infinite rate fills all the
            // room at once and bypasses the counter, where infinity times a dt of 0 would give
            // NaN.
            if (std::isfinite(rate)) {
                emitCounter_ += rate * dt;
                count = std::min(std::floor(emitCounter_), room);
                // Emission held back by a full system does not pile up.
                emitCounter_ = std::min(emitCounter_ - count, 1.0);
            }
            if (count >= 1) {
                const Vec2 origin = birthOrigin();
                for (long n = static_cast<long>(count); n > 0; --n) {
                    emit(origin);
                }
            }
        }
        if (!particles_.empty()) {
            markChanged();
        }
        elapsed_ += dt;
        // Tested after emission, so even a duration of 0 gets one emitting step.
        if (config_.duration >= 0 && elapsed_ >= config_.duration) {
            stopSystem();
        }
    }

    if (!active_ && particles_.empty() && autoRemove_ && getParent() != nullptr) {
        // Kept as the last step, as detaching may release the last reference to this system.
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world, double opacity) {
    if (particles_.empty()) {
        return;
    }
    const AffineTransform toParent = getNodeToParentTransform();
    const bool additive = config_.isAdditive();
    // Whole picture; v runs down as in images (lower-left, lower-right, upper-right, upper-left).
    static const Vec2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& p : particles_) {
        // A particle born with no life is drawn once before update drops it; it shows its finish
        // state instead of dividing by zero.
        const double t = p.life > 0 ? clamp01(p.age / p.life) : 1.0;
        const double half = lerp(p.startSize, p.endSize, t) / 2;
        // Written as a negation so that NaN is skipped too.
        if (!(half > 0)) {
            continue;
        }
        const Vec2 centre = drawnPosition(p, world, toParent);
        // Spin is clockwise in y-up space.
        const double spin = radians(lerp(p.startSpin, p.endSpin, t));
        const double s = std::sin(spin), c = std::cos(spin);
        // Turned about the particle's centre in local space first, so the node's scale and
        // rotation then apply to the quad as a whole. At 90 degrees (1, 0) goes to (0, -1).
        auto corner = [&](double x, double y) {
            return world.apply(centre + Vec2(x * c + y * s, -x * s + y * c));
        };
        const Vec2 corners[4] = {corner(-half, -half), corner(half, -half), corner(half, half),
                                 corner(-half, half)};
        const Color4B tint{channel(lerp(p.startColor.r, p.endColor.r, t)),
                           channel(lerp(p.startColor.g, p.endColor.g, t)),
                           channel(lerp(p.startColor.b, p.endColor.b, t)),
                           channel(lerp(p.startColor.a, p.endColor.a, t) * opacity)};
        if (texture_) {
            renderer.drawQuad(texture_.get(), corners, kUv, tint, additive);
        } else {
            renderer.fillQuad(corners, tint);
        }
    }
}

}  // namespace platform
