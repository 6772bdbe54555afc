/*
 * Turns the text of a property list into a ParticleConfig and works out the emission rate such a
 * config implies. plist::parse yields a JSON value, PlistDict reads typed values from its top
 * level, and readColor and readChoice build colours and bounded integers on those reads. Bad
 * single values are logged and replaced, so only text that fails to parse or holds no dictionary
 * ends in nullopt. Nothing here sets emissionRate or burst, so a parsed config has its rate
 * derived from the particle count and lifespan.
 */
#include "platform/ParticleConfig.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/LogSink.h"
#include "platform/PropertyList.h"

namespace platform {

// An explicit rate wins even over burst. With 100 particles and a life of 0.8 the derived rate is
// 125 a second; as a burst with a duration of 0.1 it is 1000. The infinite default duration is
// negative, so a burst that keeps it also gives infinity.
double ParticleConfig::effectiveEmissionRate() const {
    if (emissionRate > 0) {
        return emissionRate;
    }
    if (totalParticles <= 0) {
        return 0;
    }
    const double span = burst ? duration : life;
    return span > 0 ? totalParticles / span : std::numeric_limits<double>::infinity();
}

namespace {

// Typed reads from the description's top-level dictionary.
class PlistDict {
public:
    PlistDict(const nlohmann::json& dict, const std::string& debugName)
        : dict_(dict), name_(debugName) {}

    bool has(const char* key) const { return dict_.contains(key); }

    // A number from a real, an integer, a numeric string or a boolean; the
    // fallback (logged) when the value is something else or not finite.
    double number(const char* key, double fallback) const {
        auto it = dict_.find(key);
        if (it == dict_.end()) {
            return fallback;
        }
        if (it->is_boolean()) {
            return it->get<bool>() ? 1 : 0;
        }
        if (it->is_number()) {
            const double v = it->get<double>();
            if (std::isfinite(v)) {
                return v;
            }
        } else if (it->is_string()) {
            const std::string& text = it->get_ref<const std::string&>();
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // strtod skips leading blanks but stops at trailing ones, so they are passed over
            // here: "12 " reads as 12, while "12px" still stops at the p and falls back.
            while (end != nullptr && std::isspace(static_cast<unsigned char>(*end))) {
                ++end;
            }
            if (end != text.c_str() && end != nullptr && *end == '\0' && std::isfinite(v)) {
                return v;
            }
        }
        platform::logFormat("ParticleConfig: %s: bad number for %s, using %g", name_.c_str(), key,
                            fallback);
        return fallback;
    }

    // The first key present of two spellings.
    double number(const char* key, const char* alias, double fallback) const {
        // Presence alone decides: a bad value under the first spelling gives the fallback, and the
        // alias is not tried.
        return has(key) ? number(key, fallback) : number(alias, fallback);
    }

    std::string text(const char* key) const {
        auto it = dict_.find(key);
        return it != dict_.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

private:
    // Held by reference, so the parsed value must outlive this reader; parseParticlePlist keeps it
    // alive in a local declared earlier.
    const nlohmann::json& dict_;
    std::string name_;
};

// Each component has its own key, such as startColorRed, and falls back by itself, so a
// description may give some channels and leave the others at their defaults.
ParticleColor readColor(const PlistDict& d, const char* prefix, const ParticleColor& fallback) {
    auto component = [&](const char* suffix, double def) {
        const std::string key = std::string(prefix) + suffix;
        return d.number(key.c_str(), def);
    };
    return {component("Red", fallback.r), component("Green", fallback.g),
            component("Blue", fallback.b), component("Alpha", fallback.a)};
}

// An integer setting within [lo, hi]; out-of-range values fall back (logged).
int readChoice(const PlistDict& d, const char* key, int lo, int hi, int fallback,
               const std::string& name) {
    const double v = d.number(key, fallback);
    // Testing the double before the cast keeps huge values from overflowing int. Fractions inside
    // the range are truncated: 1.5 becomes 1 for 0..2, but for 0..1 it is refused.
    if (v >= lo && v <= hi) {
        return static_cast<int>(v);
    }
    platform::logFormat("ParticleConfig: %s: %s %g is out of range, using %d", name.c_str(), key, v,
                        fallback);
    return fallback;
}

}  // namespace

std::optional<ParticleConfig> parseParticlePlist(const std::string& text,
                                                 const std::string& debugName) {
    const auto parsed = plist::parse(text, debugName);
    if (!parsed) {
        return std::nullopt;  // the reader has logged why
    }
    if (!parsed->is_object()) {
        platform::logFormat("ParticleConfig: %s holds no property-list dictionary",
                            debugName.c_str());
        return std::nullopt;
    }
    const PlistDict d(*parsed, debugName);
    ParticleConfig c;

    const double total = d.number("maxParticles", 0);
    // Compared as a double, because casting something like 1e12 to int first would be undefined. A
    // negative count leaves totalParticles at its default of 0.
    if (total > ParticleConfig::kMaxParticles) {
        platform::logFormat("ParticleConfig: %s: %g particles cut to %d", debugName.c_str(), total,
                            ParticleConfig::kMaxParticles);
        c.totalParticles = ParticleConfig::kMaxParticles;
    } else if (total < 0) {
        platform::logFormat("ParticleConfig: %s: negative particle count, none emitted",
                            debugName.c_str());
    } else {
        c.totalParticles = static_cast<int>(total);
    }
    c.duration = d.number("duration", c.duration);
    // Every negative duration becomes the one infinite marker. Zero stays zero and ends emission
    // after the first step of ParticleSystem::update.
    if (c.duration < 0) {
        c.duration = ParticleConfig::kInfiniteDuration;
    }
    c.emitterMode =
        static_cast<ParticleEmitterMode>(readChoice(d, "emitterType", 0, 1, 0, debugName));
    c.positionType =
        static_cast<ParticlePositionType>(readChoice(d, "positionType", 0, 2, 0, debugName));

    // Passing the field itself as fallback keeps the struct's initialisers as the source of these
    // defaults.
    c.angle = d.number("angle", c.angle);
    c.angleVar = d.number("angleVariance", c.angleVar);
    c.life = d.number("particleLifespan", c.life);
    c.lifeVar = d.number("particleLifespanVariance", c.lifeVar);
    c.startSize = d.number("startParticleSize", c.startSize);
    c.startSizeVar = d.number("startParticleSizeVariance", c.startSizeVar);
    // A value of -1 passes through untouched, since ParticleSystem::emit compares it exactly with
    // kSameAsStart.
    c.endSize = d.number("finishParticleSize", c.endSize);
    c.endSizeVar = d.number("finishParticleSizeVariance", c.endSizeVar);
    c.startSpin = d.number("rotationStart", c.startSpin);
    c.startSpinVar = d.number("rotationStartVariance", c.startSpinVar);
    c.endSpin = d.number("rotationEnd", c.endSpin);
    c.endSpinVar = d.number("rotationEndVariance", c.endSpinVar);
    c.startColor = readColor(d, "startColor", c.startColor);
    c.startColorVar = readColor(d, "startColorVariance", c.startColorVar);
    c.endColor = readColor(d, "finishColor", c.endColor);
    c.endColorVar = readColor(d, "finishColorVariance", c.endColorVar);
    c.sourcePosition = Vec2(d.number("sourcePositionx", 0), d.number("sourcePositiony", 0));
    c.posVar = Vec2(d.number("sourcePositionVariancex", 0), d.number("sourcePositionVariancey", 0));

    auto& g = c.gravityMode;
    g.gravity = Vec2(d.number("gravityx", 0), d.number("gravityy", 0));
    g.speed = d.number("speed", g.speed);
    g.speedVar = d.number("speedVariance", g.speedVar);
    g.radialAccel = d.number("radialAcceleration", g.radialAccel);
    g.radialAccelVar = d.number("radialAccelVariance", "radialAccelerationVariance", 0);
    g.tangentialAccel = d.number("tangentialAcceleration", g.tangentialAccel);
    g.tangentialAccelVar = d.number("tangentialAccelVariance", "tangentialAccelerationVariance", 0);

    auto& r = c.radiusMode;
    // The path runs from maxRadius to minRadius, so a missing minRadius lets particles close in on
    // their centre.
    r.startRadius = d.number("maxRadius", r.startRadius);
    r.startRadiusVar = d.number("maxRadiusVariance", r.startRadiusVar);
    r.endRadius = d.number("minRadius", r.endRadius);
    r.endRadiusVar = d.number("minRadiusVariance", r.endRadiusVar);
    r.rotatePerSecond = d.number("rotatePerSecond", r.rotatePerSecond);
    r.rotatePerSecondVar = d.number("rotatePerSecondVariance", r.rotatePerSecondVar);

    // GL blend factors are small enumerants.
    c.blendSource = readChoice(d, "blendFuncSource", 0, 0xFFFF, 770, debugName);
    c.blendDestination = readChoice(d, "blendFuncDestination", 0, 0xFFFF, 771, debugName);
    c.textureFileName = d.text("textureFileName");
    c.yCoordFlipped = d.number("yCoordFlipped", 1) < 0 ? -1 : 1;

    if (!d.text("textureImageData").empty()) {
        // Embedded pictures would need a gzip decoder; the named file is used instead.
        platform::logFormat("ParticleConfig: %s: embedded picture data ignored, using \"%s\"",
                            debugName.c_str(), c.textureFileName.c_str());
    }
    return c;
}

}  // namespace platform
