/*
 * Feeds property-list text to the particle parser and checks the resulting configuration, then
 * checks the emission rate computed from hand-filled configurations. Small builders turn keys and
 * values into XML, and a wrapper adds the surrounding document. The cases draw a line between two
 * kinds of bad input: a wrong value inside a well-formed dictionary is replaced or bounded, while
 * a broken document yields no configuration at all.
 */
#include "platform/ParticleConfig.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

// Supplies the outer dictionary, so the body must hold only key and value pairs. An empty body
// would still give a valid, empty dictionary.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>\n" +
           body + "</dict></plist>\n";
}

// std::to_string writes six decimals, so 0.25 becomes 0.250000. Values needing more digits or an
// exponent have to be written as raw XML, as the 1e300 case does.
std::string real(const std::string& key, double v) {
    return "<key>" + key + "</key><real>" + std::to_string(v) + "</real>\n";
}

std::string integer(const std::string& key, int v) {
    return "<key>" + key + "</key><integer>" + std::to_string(v) + "</integer>\n";
}

// The value is inserted without XML escaping, so it must not contain characters such as & or <.
std::string text(const std::string& key, const std::string& v) {
    return "<key>" + key + "</key><string>" + v + "</string>\n";
}

// Fills the gravity and the radius settings together, although emitterType selects only one mode.
// Both groups must be read regardless of the mode, and most neighbouring values differ so that a
// swapped pair of keys shows up.
TEST(ParticleConfigTest, ReadsEveryKeyFamily) {
    const std::string body =
        integer("maxParticles", 120) + real("duration", 2.5) + integer("emitterType", 0) +
        real("angle", 45) + real("angleVariance", 10) + real("particleLifespan", 1.5) +
        real("particleLifespanVariance", 0.25) + real("speed", 300) + real("speedVariance", 30) +
        real("gravityx", -5) + real("gravityy", -120) + real("radialAcceleration", 7) +
        real("radialAccelVariance", 2) + real("tangentialAcceleration", -8) +
        real("tangentialAccelVariance", 3) + real("maxRadius", 90) + real("maxRadiusVariance", 9) +
        real("minRadius", 12) + real("minRadiusVariance", 4) + real("rotatePerSecond", 180) +
        real("rotatePerSecondVariance", 18) + real("startParticleSize", 32) +
        real("startParticleSizeVariance", 6) + real("finishParticleSize", -1) +
        real("finishParticleSizeVariance", 5) + real("rotationStart", 15) +
        real("rotationStartVariance", 5) + real("rotationEnd", 270) +
        real("rotationEndVariance", 20) + real("startColorRed", 1) + real("startColorGreen", 0.5) +
        real("startColorBlue", 0.25) + real("startColorAlpha", 0.75) +
        real("startColorVarianceRed", 0.1) + real("startColorVarianceGreen", 0.2) +
        real("startColorVarianceBlue", 0.3) + real("startColorVarianceAlpha", 0.4) +
        real("finishColorRed", 0.125) + real("finishColorGreen", 0.375) +
        real("finishColorBlue", 0.625) + real("finishColorAlpha", 0) +
        real("finishColorVarianceRed", 0.05) + real("finishColorVarianceGreen", 0.06) +
        real("finishColorVarianceBlue", 0.07) + real("finishColorVarianceAlpha", 0.08) +
        real("sourcePositionx", 11) + real("sourcePositiony", -13) +
        real("sourcePositionVariancex", 20) + real("sourcePositionVariancey", 25) +
        integer("blendFuncSource", 770) + integer("blendFuncDestination", 1) +
        text("textureFileName", "spark.png") + integer("yCoordFlipped", -1) +
        text("textureImageData", "H4sIAAAAAAAAA+3BMQEAAADCoPVPbQ0PoAAAAAAAAAAAAAAAAA==");
    auto parsed = parseParticlePlist(plist(body), "full.plist");
    ASSERT_TRUE(parsed);
    const ParticleConfig& c = *parsed;
    EXPECT_EQ(c.totalParticles, 120);
    EXPECT_DOUBLE_EQ(c.duration, 2.5);
    EXPECT_EQ(c.emitterMode, ParticleEmitterMode::Gravity);
    // The body has no positionType key, so this is the default.
    EXPECT_EQ(c.positionType, ParticlePositionType::Free);
    EXPECT_DOUBLE_EQ(c.angle, 45);
    EXPECT_DOUBLE_EQ(c.angleVar, 10);
    EXPECT_DOUBLE_EQ(c.life, 1.5);
    EXPECT_DOUBLE_EQ(c.lifeVar, 0.25);
    EXPECT_DOUBLE_EQ(c.gravityMode.speed, 300);
    EXPECT_DOUBLE_EQ(c.gravityMode.speedVar, 30);
    EXPECT_EQ(c.gravityMode.gravity, Vec2(-5, -120));
    EXPECT_DOUBLE_EQ(c.gravityMode.radialAccel, 7);
    EXPECT_DOUBLE_EQ(c.gravityMode.radialAccelVar, 2);
    EXPECT_DOUBLE_EQ(c.gravityMode.tangentialAccel, -8);
    EXPECT_DOUBLE_EQ(c.gravityMode.tangentialAccelVar, 3);
    // The description says maximum and minimum, the configuration says start and end: the radius
    // runs from maxRadius (90) to minRadius (12).
    EXPECT_DOUBLE_EQ(c.radiusMode.startRadius, 90);
    EXPECT_DOUBLE_EQ(c.radiusMode.startRadiusVar, 9);
    EXPECT_DOUBLE_EQ(c.radiusMode.endRadius, 12);
    EXPECT_DOUBLE_EQ(c.radiusMode.endRadiusVar, 4);
    EXPECT_DOUBLE_EQ(c.radiusMode.rotatePerSecond, 180);
    EXPECT_DOUBLE_EQ(c.radiusMode.rotatePerSecondVar, 18);
    EXPECT_DOUBLE_EQ(c.startSize, 32);
    EXPECT_DOUBLE_EQ(c.startSizeVar, 6);
    // The body gives -1 here, which must arrive as the marker for "keep the start size" and not as
    // a negative size.
    EXPECT_EQ(c.endSize, ParticleConfig::kSameAsStart);
    EXPECT_DOUBLE_EQ(c.endSizeVar, 5);
    EXPECT_DOUBLE_EQ(c.startSpin, 15);
    EXPECT_DOUBLE_EQ(c.startSpinVar, 5);
    EXPECT_DOUBLE_EQ(c.endSpin, 270);
    EXPECT_DOUBLE_EQ(c.endSpinVar, 20);
    // Exact comparison works because six decimals are enough for these fractions to parse back to
    // the same doubles.
    EXPECT_EQ(c.startColor, (ParticleColor{1, 0.5, 0.25, 0.75}));
    EXPECT_EQ(c.startColorVar, (ParticleColor{0.1, 0.2, 0.3, 0.4}));
    EXPECT_EQ(c.endColor, (ParticleColor{0.125, 0.375, 0.625, 0}));
    EXPECT_EQ(c.endColorVar, (ParticleColor{0.05, 0.06, 0.07, 0.08}));
    EXPECT_EQ(c.sourcePosition, Vec2(11, -13));
    EXPECT_EQ(c.posVar, Vec2(20, 25));
    EXPECT_EQ(c.blendSource, 770);
    EXPECT_EQ(c.blendDestination, 1);
    // Follows from the two blend values above; the drawing test in the particle system suite shows
    // the effect on pixels.
    EXPECT_TRUE(c.isAdditive());
    EXPECT_EQ(c.textureFileName, "spark.png");
    EXPECT_EQ(c.yCoordFlipped, -1);
    EXPECT_DOUBLE_EQ(c.effectiveEmissionRate(), 80);  // 120 particles over 1.5 s of life
}

TEST(ParticleConfigTest, RadiusModeAndItsSameAsStartMarker) {
    auto parsed = parseParticlePlist(plist(integer("emitterType", 1) + real("maxRadius", 50) +
                                           real("minRadius", -1) + integer("positionType", 2)),
                                     "radius.plist");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->emitterMode, ParticleEmitterMode::Radius);
    EXPECT_EQ(parsed->positionType, ParticlePositionType::Grouped);
    // For the end radius, -1 is likewise the marker and not a length, so bounding negative radii
    // to zero would break it.
    EXPECT_EQ(parsed->radiusMode.endRadius, ParticleConfig::kSameAsStart);
}

// One malformed or unusual input with the check for the field it affects. The check is a plain
// function pointer, so the lambdas in the table cannot capture anything.
struct OddValue {
    const char* name;
    std::string body;
    void (*check)(const ParticleConfig&);
};

// Parsing must succeed in these cases. Numbers outside a range move to a bound, while values that
// cannot be read as a finite number leave the default in place.
TEST(ParticleConfigTest, OddValuesAreMadeSafe) {
    const std::vector<OddValue> cases = {
        {"count above the cap", integer("maxParticles", 1000000),
         [](const ParticleConfig& c) {
             EXPECT_EQ(c.totalParticles, ParticleConfig::kMaxParticles);
         }},
        {"negative count", integer("maxParticles", -3),
         [](const ParticleConfig& c) { EXPECT_EQ(c.totalParticles, 0); }},
        {"absurd count", "<key>maxParticles</key><real>1e300</real>",
         [](const ParticleConfig& c) {
             // 1e300 does not fit in an int, and converting such a double is undefined in C++, so
             // the bound has to be applied before the conversion.
             EXPECT_EQ(c.totalParticles, ParticleConfig::kMaxParticles);
         }},
        {"negative duration is endless", real("duration", -7),
         [](const ParticleConfig& c) { EXPECT_EQ(c.duration, ParticleConfig::kInfiniteDuration); }},
        {"not-a-number keeps the default", "<key>speed</key><real>nan</real>",
         [](const ParticleConfig& c) { EXPECT_EQ(c.gravityMode.speed, 0); }},
        {"infinite life keeps the default", "<key>particleLifespan</key><real>inf</real>",
         [](const ParticleConfig& c) { EXPECT_EQ(c.life, 1); }},
        {"unknown emitter type", integer("emitterType", 7),
         [](const ParticleConfig& c) { EXPECT_EQ(c.emitterMode, ParticleEmitterMode::Gravity); }},
        {"unknown position type", integer("positionType", -1),
         [](const ParticleConfig& c) { EXPECT_EQ(c.positionType, ParticlePositionType::Free); }},
        {"number written as text", text("speed", " 42.5 "),
         [](const ParticleConfig& c) { EXPECT_EQ(c.gravityMode.speed, 42.5); }},
        {"text that is no number", text("speed", "fast"),
         [](const ParticleConfig& c) { EXPECT_EQ(c.gravityMode.speed, 0); }},
        {"a dictionary where a number belongs", "<key>angle</key><dict/>",
         [](const ParticleConfig& c) { EXPECT_EQ(c.angle, 0); }},
        {"booleans", "<key>yCoordFlipped</key><false/><key>duration</key><true/>",
         [](const ParticleConfig& c) {
             // False gives 1 rather than 0, because this field is used as a sign, 1 or -1, and
             // zero would be neither.
             EXPECT_EQ(c.yCoordFlipped, 1);
             // True counts as the number 1, here a duration of one second.
             EXPECT_EQ(c.duration, 1);
         }},
        {"long variance spellings",
         real("radialAccelerationVariance", 4) + real("tangentialAccelerationVariance", 6),
         [](const ParticleConfig& c) {
             // The short spellings, radialAccelVariance and tangentialAccelVariance, fill the same
             // two fields in the full description above.
             EXPECT_EQ(c.gravityMode.radialAccelVar, 4);
             EXPECT_EQ(c.gravityMode.tangentialAccelVar, 6);
         }},
        {"blend enumerant out of range", integer("blendFuncDestination", 99999999),
         [](const ParticleConfig& c) { EXPECT_EQ(c.blendDestination, 771); }},
        {"texture name that is not text", "<key>textureFileName</key><integer>5</integer>",
         [](const ParticleConfig& c) { EXPECT_EQ(c.textureFileName, ""); }},
    };
    for (const auto& c : cases) {
        auto parsed = parseParticlePlist(plist(c.body), c.name);
        // Stops the test at the first refusal, since the check below dereferences the result. The
        // trace is not set yet, so the name is streamed here.
        ASSERT_TRUE(parsed) << c.name;
        // The expectations sit inside the lambdas and do not mention the case, so the trace adds
        // its name to their failures.
        SCOPED_TRACE(c.name);
        c.check(*parsed);
    }
}

// Refusal is all or nothing: the text that is cut short already holds a complete maxParticles
// entry, yet no partly filled configuration comes back. Well-formed XML is not enough either, as
// the list includes an array at the top, another root element and a root with no content.
TEST(ParticleConfigTest, BrokenDescriptionsAreRefused) {
    const std::vector<std::string> bad = {
        "",
        "not xml at all",
        "<plist><dict><key>maxParticles</key><integer>5</integer>",  // cut short
        "<plist version=\"1.0\"><array><integer>1</integer></array></plist>",
        "<plist><dict><key>maxParticles</key></dict></plist>",  // key without a value
        "<svg><dict/></svg>",
        "<plist></plist>",
    };
    for (const auto& text : bad) {
        EXPECT_FALSE(parseParticlePlist(text, "bad.plist")) << text;
    }
}

// Inputs of the rate calculation. A negative duration means endless emission, and an explicit rate
// of 0 means that none was given, so the rate is derived from the other fields.
struct RateCase {
    const char* name;
    int total;
    double life, duration, explicitRate;
    bool burst;
    double expected;
};

// An explicit rate comes first: 100 particles over 4 s would give 25, but 7 is used. A burst
// divides by the duration instead of the life, so 50 over 0.5 s gives 100. Where the divisor is
// zero or endless, the result is infinity, meaning everything is emitted at once; a count of zero
// gives 0.
TEST(ParticleConfigTest, EmissionRate) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<RateCase> cases = {
        {"count over life", 100, 4, -1, 0, false, 25},
        {"explicit rate wins", 100, 4, -1, 7, false, 7},
        {"burst spreads the count over the duration", 50, 2, 0.5, 0, true, 100},
        {"endless burst comes out at once", 50, 2, -1, 0, true, inf},
        {"no life means at once", 10, 0, -1, 0, false, inf},
        {"nothing to emit", 0, 2, -1, 0, false, 0},
    };
    for (const auto& c : cases) {
        ParticleConfig config;
        config.totalParticles = c.total;
        config.life = c.life;
        config.duration = c.duration;
        config.emissionRate = c.explicitRate;
        config.burst = c.burst;
        // Plain equality handles infinity, and the finite quotients here are exact in binary.
        EXPECT_EQ(config.effectiveEmissionRate(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace platform
