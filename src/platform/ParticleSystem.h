#pragma once
// A particle emitter node drawn as tinted textured quads. It emits, ages and
// moves its particles in its per-frame update (switched on whenever it enters
// a running tree) and draws them through the renderer, additively when its
// blend function says so. Every random draw comes from the game's one
// generator, so a seeded run repeats.
//
// A system is active (emitting) from creation until its duration has passed
// or stopSystem(); live particles then finish their lives. resetSystem()
// clears them and starts emitting again. With auto-removal on, the system
// leaves its parent once it is inactive and has no particles left.

#include <memory>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/ParticleConfig.h"
#include "platform/Texture.h"

namespace platform {

class ParticleSystem : public Node {
public:
    using Ptr = std::shared_ptr<ParticleSystem>;

    // From a description file found through the search paths. A missing or bad
    // file gives an empty, inactive system (logged).
    static Ptr create(const std::string& plistFile);
    static Ptr createWithConfig(const ParticleConfig& config);

    ParticleSystem();

    // Replaces every setting, drops live particles and restarts. The texture
    // named by the settings is loaded through the search paths (names from data
    // must be safe), first beside `baseDir` when one is given.
    void setConfig(const ParticleConfig& config, const std::string& baseDir = {});
    const ParticleConfig& getConfig() const { return config_; }

    // --- running ---
    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    double getElapsed() const { return elapsed_; }

    // --- settings (the running system picks them up for new particles) ---
    // Clamped to 0..kMaxParticles (logged); live particles beyond it are dropped.
    void setTotalParticles(int count);
    int getTotalParticles() const { return config_.totalParticles; }
    void setDuration(double seconds) { config_.duration = seconds < 0 ? -1 : seconds; }
    double getDuration() const { return config_.duration; }
    void setEmissionRate(double perSecond) { config_.emissionRate = perSecond; }
    double getEmissionRate() const { return config_.effectiveEmissionRate(); }
    void setEmitterMode(ParticleEmitterMode mode) { config_.emitterMode = mode; }
    ParticleEmitterMode getEmitterMode() const { return config_.emitterMode; }
    void setPositionType(ParticlePositionType type) { config_.positionType = type; }
    ParticlePositionType getPositionType() const { return config_.positionType; }
    void setSourcePosition(const Vec2& p) { config_.sourcePosition = p; }
    const Vec2& getSourcePosition() const { return config_.sourcePosition; }
    void setPosVar(const Vec2& v) { config_.posVar = v; }
    const Vec2& getPosVar() const { return config_.posVar; }
    void setLife(double s) { config_.life = s; }
    double getLife() const { return config_.life; }
    void setLifeVar(double s) { config_.lifeVar = s; }
    double getLifeVar() const { return config_.lifeVar; }
    void setAngle(double deg) { config_.angle = deg; }
    double getAngle() const { return config_.angle; }
    void setAngleVar(double deg) { config_.angleVar = deg; }
    double getAngleVar() const { return config_.angleVar; }
    void setStartSize(double s) { config_.startSize = s; }
    double getStartSize() const { return config_.startSize; }
    void setStartSizeVar(double s) { config_.startSizeVar = s; }
    double getStartSizeVar() const { return config_.startSizeVar; }
    // ParticleConfig::kSameAsStart keeps each particle at its start size.
    void setEndSize(double s) { config_.endSize = s; }
    double getEndSize() const { return config_.endSize; }
    void setEndSizeVar(double s) { config_.endSizeVar = s; }
    double getEndSizeVar() const { return config_.endSizeVar; }
    void setStartSpin(double deg) { config_.startSpin = deg; }
    void setStartSpinVar(double deg) { config_.startSpinVar = deg; }
    void setEndSpin(double deg) { config_.endSpin = deg; }
    void setEndSpinVar(double deg) { config_.endSpinVar = deg; }
    void setStartColor(const ParticleColor& c) { config_.startColor = c; }
    const ParticleColor& getStartColor() const { return config_.startColor; }
    void setStartColorVar(const ParticleColor& c) { config_.startColorVar = c; }
    const ParticleColor& getStartColorVar() const { return config_.startColorVar; }
    void setEndColor(const ParticleColor& c) { config_.endColor = c; }
    const ParticleColor& getEndColor() const { return config_.endColor; }
    void setEndColorVar(const ParticleColor& c) { config_.endColorVar = c; }
    const ParticleColor& getEndColorVar() const { return config_.endColorVar; }

    // Gravity mode.
    void setGravity(const Vec2& g) { config_.gravityMode.gravity = g; }
    const Vec2& getGravity() const { return config_.gravityMode.gravity; }
    void setSpeed(double v) { config_.gravityMode.speed = v; }
    double getSpeed() const { return config_.gravityMode.speed; }
    void setSpeedVar(double v) { config_.gravityMode.speedVar = v; }
    double getSpeedVar() const { return config_.gravityMode.speedVar; }
    void setRadialAccel(double v) { config_.gravityMode.radialAccel = v; }
    double getRadialAccel() const { return config_.gravityMode.radialAccel; }
    void setRadialAccelVar(double v) { config_.gravityMode.radialAccelVar = v; }
    double getRadialAccelVar() const { return config_.gravityMode.radialAccelVar; }
    void setTangentialAccel(double v) { config_.gravityMode.tangentialAccel = v; }
    double getTangentialAccel() const { return config_.gravityMode.tangentialAccel; }
    void setTangentialAccelVar(double v) { config_.gravityMode.tangentialAccelVar = v; }
    double getTangentialAccelVar() const { return config_.gravityMode.tangentialAccelVar; }

    // Radius mode. ParticleConfig::kSameAsStart as end radius keeps the start radius.
    void setStartRadius(double r) { config_.radiusMode.startRadius = r; }
    double getStartRadius() const { return config_.radiusMode.startRadius; }
    void setStartRadiusVar(double r) { config_.radiusMode.startRadiusVar = r; }
    double getStartRadiusVar() const { return config_.radiusMode.startRadiusVar; }
    void setEndRadius(double r) { config_.radiusMode.endRadius = r; }
    double getEndRadius() const { return config_.radiusMode.endRadius; }
    void setEndRadiusVar(double r) { config_.radiusMode.endRadiusVar = r; }
    double getEndRadiusVar() const { return config_.radiusMode.endRadiusVar; }
    void setRotatePerSecond(double deg) { config_.radiusMode.rotatePerSecond = deg; }
    double getRotatePerSecond() const { return config_.radiusMode.rotatePerSecond; }
    void setRotatePerSecondVar(double deg) { config_.radiusMode.rotatePerSecondVar = deg; }
    double getRotatePerSecondVar() const { return config_.radiusMode.rotatePerSecondVar; }

    // --- look ---
    // Without a texture the particles draw as plain tinted squares.
    void setTexture(std::shared_ptr<Texture2D> texture) {
        texture_ = std::move(texture);
        markChanged();
    }
    // Loads a picture through the search paths; a refused or missing name
    // leaves the texture as it was and returns false (logged).
    bool setTextureFile(const std::string& name);
    const std::shared_ptr<Texture2D>& getTexture() const { return texture_; }
    void setBlendFunc(int source, int destination) {
        config_.blendSource = source;
        config_.blendDestination = destination;
        markChanged();
    }
    void setBlendAdditive(bool on) { setBlendFunc(770, on ? 1 : 771); }
    bool isBlendAdditive() const { return config_.isAdditive(); }

    // Where particle `index` (in emission order of the live ones) is drawn,
    // in world points.
    Vec2 getParticleWorldPosition(size_t index) const;

    void onEnter() override;
    void update(double dt) override;
    // Stopped with no particle left, it has nothing to move, emit or remove.
    bool updateWanted() const override {
        return active_ || !particles_.empty() || (autoRemove_ && getParent() != nullptr);
    }
    void draw(Renderer& renderer, const AffineTransform& world, double opacity) override;

private:
    struct Particle {
        Vec2 pos;     // in the emitter's space, relative to the emitter at birth
        Vec2 origin;  // the emitter's origin at birth: world (free) or parent space (relative)
        Vec2 centre;  // radius mode: the point the particle circles
        Vec2 velocity;
        double radialAccel = 0, tangentialAccel = 0;
        double angle = 0, degreesPerSecond = 0;  // radius mode; angle in degrees
        double startRadius = 0, endRadius = 0;
        double life = 0, age = 0;
        ParticleColor startColor, endColor;
        double startSize = 0, endSize = 0;
        double startSpin = 0, endSpin = 0;
    };

    void emit(const Vec2& origin);
    void advance(Particle& p, double dt) const;
    // The emitter's origin as new particles record it (per position type).
    Vec2 birthOrigin() const;
    // The particle's position in the emitter's current space, once its birth
    // origin is taken into account.
    Vec2 drawnPosition(const Particle& p, const AffineTransform& world,
                       const AffineTransform& toParent) const;

    ParticleConfig config_;
    std::shared_ptr<Texture2D> texture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;
};

}  // namespace platform
