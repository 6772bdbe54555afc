/*
 * Checks how a particle system is read from a property list and how it lives in a scene. The
 * helper plist() builds the text, each test writes it into the temporary directory, and
 * XParticleSystemQuad::create reads it by name. Two tests compare the scaled lengths with the
 * file's values, one for each emitter mode. The others step frames to see when particles appear,
 * die out and take the system with them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/NodeSceneFixture.h"
#include "engine/sprites/XParticleSystemQuad.h"

namespace {

using platform::ParticleConfig;

// A property-list description of the given keys (all reals but the integers).
std::string plist(const std::map<std::string, double>& reals,
                  const std::map<std::string, int>& integers = {}) {
    // Reals and integers come in separate maps because each kind has its own tag. std::to_string
    // writes six decimals, which is exact for the values used here.
    std::string body;
    for (const auto& [key, value] : reals) {
        body += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>\n";
    }
    for (const auto& [key, value] : integers) {
        body += "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>\n";
    }
    // Every description names dot.png as its texture, which is why SetUp writes that picture.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + body +
           "<key>textureFileName</key><string>dot.png</string>\n</dict></plist>\n";
}

class XParticleSystemQuadTest : public NodeSceneFixture {
protected:
    void SetUp() override {
        NodeSceneFixture::SetUp();
        writePng("dot.png", 8, 8);
    }
};

TEST_F(XParticleSystemQuadTest, GravitySettingsAreScaledByMinScale) {
    // Apart from the -1 marker, the lengths below are multiples of 3, so that two thirds of them
    // are whole numbers: a speed of 300 gives 200, a gravity of -90 gives -60.
    setWindow(720, 1280);  // MinScale 2/3
    dir.write("g.plist", plist({{"speed", 300},
                                {"speedVariance", 30},
                                {"gravityx", 60},
                                {"gravityy", -90},
                                {"tangentialAcceleration", 15},
                                {"tangentialAccelVariance", 3},
                                {"radialAcceleration", -45},
                                {"radialAccelVariance", 6},
                                {"startParticleSize", 48},
                                {"startParticleSizeVariance", 12},
                                {"finishParticleSize", -1},
                                {"finishParticleSizeVariance", 9},
                                {"sourcePositionVariancex", 30},
                                {"sourcePositionVariancey", 21},
                                {"particleLifespan", 1.5},
                                {"angle", 90}},
                               {{"maxParticles", 20}}));
    auto system = XParticleSystemQuad::create("g.plist");
    // Two thirds has no exact binary form, hence the comparisons with a tolerance.
    const double m = 2.0 / 3.0;
    EXPECT_NEAR(system->getSpeed(), 200, 1e-9);
    EXPECT_NEAR(system->getSpeedVar(), 30 * m, 1e-9);
    EXPECT_NEAR(system->getGravity().x, 40, 1e-9);
    EXPECT_NEAR(system->getGravity().y, -60, 1e-9);
    EXPECT_NEAR(system->getTangentialAccel(), 10, 1e-9);
    EXPECT_NEAR(system->getTangentialAccelVar(), 2, 1e-9);
    EXPECT_NEAR(system->getRadialAccel(), -30, 1e-9);
    EXPECT_NEAR(system->getRadialAccelVar(), 4, 1e-9);
    EXPECT_NEAR(system->getStartSize(), 32, 1e-9);
    EXPECT_NEAR(system->getStartSizeVar(), 8, 1e-9);
    // The file's -1 equals kSameAsStart. Scaled like a length it would become -2/3 and no longer
    // match the marker.
    EXPECT_EQ(system->getEndSize(), ParticleConfig::kSameAsStart);  // the marker stays
    EXPECT_NEAR(system->getEndSizeVar(), 6, 1e-9);
    EXPECT_NEAR(system->getPosVar().x, 20, 1e-9);
    EXPECT_NEAR(system->getPosVar().y, 14, 1e-9);
    // Times, angles and counts are not lengths.
    EXPECT_DOUBLE_EQ(system->getLife(), 1.5);
    EXPECT_DOUBLE_EQ(system->getAngle(), 90);
    EXPECT_EQ(system->getTotalParticles(), 20);
    EXPECT_TRUE(system->getTexture());
}

TEST_F(XParticleSystemQuadTest, RadiusSettingsAreScaledAndTheSameRadiusMarkerStays) {
    // A factor of 0.5 is exact in binary, so this test can compare without a tolerance of its own.
    setWindow(540, 960);  // MinScale 0.5
    dir.write("r.plist", plist({{"maxRadius", 200},
                                {"maxRadiusVariance", 40},
                                {"minRadius", 80},
                                {"minRadiusVariance", 10},
                                {"speed", 300},
                                {"finishParticleSize", 20}},
                               {{"emitterType", 1}, {"maxParticles", 5}}));
    dir.write("same.plist", plist({{"minRadius", -1}}, {{"emitterType", 1}}));
    // Emitter type 1 selects the radius mode. The file's maxRadius becomes the start radius, 200 *
    // 0.5 = 100, and minRadius the end radius, 80 * 0.5 = 40.
    auto system = XParticleSystemQuad::create("r.plist");
    EXPECT_DOUBLE_EQ(system->getStartRadius(), 100);
    EXPECT_DOUBLE_EQ(system->getStartRadiusVar(), 20);
    EXPECT_DOUBLE_EQ(system->getEndRadius(), 40);
    EXPECT_DOUBLE_EQ(system->getEndRadiusVar(), 5);
    // Particle sizes are scaled in this mode as well as in the gravity mode.
    EXPECT_DOUBLE_EQ(system->getEndSize(), 10);
    EXPECT_DOUBLE_EQ(system->getSpeed(), 300);  // a gravity setting: not this mode's
    EXPECT_EQ(XParticleSystemQuad::create("same.plist")->getEndRadius(),
              ParticleConfig::kSameAsStart);
}

TEST_F(XParticleSystemQuadTest, MissingOrBrokenFilesGiveAnEmptyStoppedSystem) {
    // The dict and plist tags are left open, so this text is not well-formed XML.
    dir.write("broken.plist", "<plist><dict><key>speed</key>");
    for (const char* file : {"absent.plist", "broken.plist", "../outside.plist"}) {
        SCOPED_TRACE(file);
        auto system = XParticleSystemQuad::create(file);
        // A failed read still gives an object, so callers can add it to a scene without a null
        // check.
        ASSERT_TRUE(system);
        EXPECT_FALSE(system->isActive());
        scene->addChild(system);
        frames(3);
        EXPECT_EQ(system->getParticleCount(), 0u);
    }
    // Looked up once after the loop: it shows that the message appeared, not which of the files
    // caused it.
    EXPECT_TRUE(logged("cannot be read or parsed"));
}

TEST_F(XParticleSystemQuadTest, StopRestartAndAutoRemoval) {
    dir.write("burst.plist", plist({{"duration", 0.25}, {"particleLifespan", 0.25}, {"speed", 100}},
                                   {{"maxParticles", 30}}));
    auto system = XParticleSystemQuad::create("burst.plist");
    scene->addChild(system);
    // Six frames must be shorter than the 0.25 s duration, or the system would have ended by
    // itself before it is stopped.
    frames(6);
    EXPECT_TRUE(system->isActive());
    const size_t emitted = system->getParticleCount();
    EXPECT_GT(emitted, 0u);

    // Stopped: no new particles; the live ones finish their lives.
    system->stopSystem();
    frames(3);
    // At most, not equal: some particles may already have reached the end of their 0.25 s.
    EXPECT_LE(system->getParticleCount(), emitted);
    frames(20);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), scene.get());  // no auto-removal asked for

    // Restarted: emits again for its whole duration, then removes itself.
    system->setAutoRemoveOnFinish(true);
    system->resetSystem();
    frames(3);
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);
    // The last particles are born near 0.25 s and live 0.25 s more, so removal comes at about 0.5
    // s; these frames must cover that.
    frames(40);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParent(), nullptr);
}

}  // namespace
