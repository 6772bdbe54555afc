/*
 * Runs particle systems inside a headless director and checks how they load, emit, move, end and
 * draw. The fixture provides a temporary folder on the search path, a running scene and a fixed
 * random seed. Tests add a system to the scene and advance time in fixed steps, then read particle
 * counts, world positions or pixels. Many expected numbers depend on the step: a particle is born
 * during a frame and starts to age and move in the next one. The director and the search paths are
 * process-wide, so teardown has to undo them.
 */
#include "platform/ParticleSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Director.h"
#include "platform/FileUtils.h"
#include "platform/ParticleExplosion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "support/HeadlessDirector.h"
#include "support/Pixels.h"
#include "support/TempDir.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

using support::at;
using support::near;
using support::Surface;

::testing::AssertionResult near(const Vec2& actual, const Vec2& expected, double tolerance = 1e-6) {
    if (std::abs(actual.x - expected.x) > tolerance ||
        std::abs(actual.y - expected.y) > tolerance) {
        return ::testing::AssertionFailure()
               << "got (" << actual.x << ", " << actual.y << ") expected (" << expected.x << ", "
               << expected.y << ")";
    }
    return ::testing::AssertionSuccess();
}

// Particles that stay where they are born, for counting and placing.
ParticleConfig still(int total, double life) {
    // Speed and gravity keep their defaults, so nothing moves unless a test sets them. With no
    // explicit rate, total divided by life decides the pace.
    ParticleConfig c;
    c.totalParticles = total;
    c.life = life;
    c.startSize = 4;
    return c;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance().addSearchPath(dir.path(), true);
        // If this fails, SetUp returns and GoogleTest skips the test body, so no test runs without
        // a director. TearDown still runs.
        ASSERT_TRUE(support::startHeadlessDirector(kWidth, kHeight));
        scene = Scene::create();
        director().runWithScene(scene);
        // Tests that depend on random directions, such as the explosion, get the same draws
        // whenever they run.
        seedRandom(1234);
    }
    void TearDown() override {
        // The fixture gives up its reference before the director is purged, so the scene is not
        // kept alive past the director by this pointer.
        scene.reset();
        Director::purge();
        // The file lookup outlives the fixture, and a path left behind would point later tests at
        // this folder.
        FileUtils::getInstance().removeSearchPath(dir.path());
    }

    static Director& director() { return Director::getInstance(); }

    void write(const std::string& name, const std::string& bytes) { dir.write(name, bytes); }

    // A solid white picture.
    void writeWhitePicture(const std::string& name, int size) {
        // Names may include a folder, such as fx/spark.png, which has to exist before the picture
        // is saved.
        fs::create_directories(fs::path(dir.file(name)).parent_path());
        ASSERT_TRUE(support::savePng(support::newSurface(size, size, support::kWhite).get(),
                                     dir.file(name)));
    }

    static void frames(int count, double dt) { support::runFrames(count, dt); }

    // Draws a frame and reads it back (y up).
    Surface shot() { return support::screenshot(dir.file("frame.png"), 0); }

    TempDir dir;
    Scene::Ptr scene;
};

TEST_F(ParticleSystemTest, LoadsADescriptionAndThePictureBesideIt) {
    writeWhitePicture("fx/spark.png", 4);
    write("fx/spark.plist",
          "<plist><dict><key>maxParticles</key><integer>30</integer>"
          "<key>particleLifespan</key><real>3</real>"
          "<key>textureFileName</key><string>spark.png</string></dict></plist>");
    // The description names just spark.png, so finding the picture shows that the lookup starts in
    // the description's own folder. The rate below is 30 particles over 3 s, or 10 a second.
    auto system = ParticleSystem::create("fx/spark.plist");
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getTotalParticles(), 30);
    EXPECT_DOUBLE_EQ(system->getEmissionRate(), 10);
    ASSERT_TRUE(system->getTexture());
    EXPECT_EQ(system->getTexture()->pixelsWide(), 4);

    // A picture name that climbs out of the search paths is refused.
    writeWhitePicture("secret.png", 4);
    // The picture does exist one level above fx, so the missing texture below comes from refusing
    // the name and not from a missing file. The system itself still works without it.
    write("fx/sneaky.plist",
          "<plist><dict><key>maxParticles</key><integer>5</integer>"
          "<key>textureFileName</key><string>../secret.png</string></dict></plist>");
    auto sneaky = ParticleSystem::create("fx/sneaky.plist");
    EXPECT_EQ(sneaky->getTexture(), nullptr);
    EXPECT_TRUE(sneaky->isActive());
}

TEST_F(ParticleSystemTest, BadDescriptionsGiveEmptyInactiveSystems) {
    write("garbage.plist", "\x89PNG not a property list");
    write("array.plist", "<plist><array/></plist>");
    // missing.plist was not written; the other two exist but hold no usable dictionary.
    for (const char* name : {"missing.plist", "garbage.plist", "array.plist"}) {
        auto system = ParticleSystem::create(name);
        ASSERT_TRUE(system) << name;
        EXPECT_FALSE(system->isActive()) << name;
        scene->addChild(system);
    }
    frames(3, 0.25);
    for (const auto& child : scene->getChildren()) {
        EXPECT_EQ(std::static_pointer_cast<ParticleSystem>(child)->getParticleCount(), 0u);
    }
    // Empty systems must not cost a draw call, even while they are in the scene.
    EXPECT_EQ(director().getRenderer().drawCallsLastFrame(), 0);
}

TEST_F(ParticleSystemTest, EmitsAtCountOverLifeUpToTheTotal) {
    // 16 particles living 2 s: 8 a second, 2 a frame at dt 0.25.
    auto system = ParticleSystem::createWithConfig(still(16, 2));
    scene->addChild(system);
    // Pairs of a frame number and the count expected after it. From frame 9 on, two particles die
    // as two are born, so the count stays at 16.
    const std::vector<std::pair<int, size_t>> expected = {{1, 2}, {4, 8}, {8, 16}, {12, 16}};
    int done = 0;
    for (auto [frame, count] : expected) {
        // The table holds absolute frame numbers, so only the difference is run: 1, 3, 4 and 4
        // frames.
        frames(frame - done, 0.25);
        done = frame;
        EXPECT_EQ(system->getParticleCount(), count) << "after frame " << frame;
    }
    // A smaller total drops the extra particles at once.
    system->setTotalParticles(5);
    EXPECT_EQ(system->getParticleCount(), 5u);
    // The rate follows the new total (2.5 a second); the count never passes it.
    size_t most = 0;
    // Checked after single frames, because the count can dip when old particles die. The highest
    // value shows that the system does fill up to 5 again.
    for (int i = 0; i < 16; ++i) {
        frames(1, 0.25);
        EXPECT_LE(system->getParticleCount(), 5u);
        most = std::max(most, system->getParticleCount());
    }
    EXPECT_EQ(most, 5u);
    system->setTotalParticles(1000000);
    EXPECT_EQ(system->getTotalParticles(), ParticleConfig::kMaxParticles);
}

TEST_F(ParticleSystemTest, SeededRunsRepeat) {
    ParticleConfig c = still(20, 1);
    c.lifeVar = 0.5;
    c.angleVar = 180;
    c.gravityMode.speed = 30;
    c.gravityMode.speedVar = 20;
    c.posVar = Vec2(5, 5);
    // Reseeds and builds a new system, so that the particles depend on the seed alone. The lowest
    // life is 0.5 s and the run lasts 0.2 s, so no particle has died when the positions are read.
    auto run = [&](uint64_t seed) {
        seedRandom(seed);
        auto system = ParticleSystem::createWithConfig(c);
        system->setPosition(32, 24);
        scene->addChild(system);
        frames(12, 1.0 / 60);
        std::vector<Vec2> out;
        for (size_t i = 0; i < system->getParticleCount(); ++i) {
            out.push_back(system->getParticleWorldPosition(i));
        }
        // A system left in the scene would keep drawing random numbers during the next run and
        // change its result.
        scene->removeChild(system);
        return out;
    };
    const auto first = run(7);
    // Without this, two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, DurationEndsEmissionAndLiveParticlesFinish) {
    ParticleConfig c = still(100, 2);  // 50 a second
    c.duration = 1;
    auto system = ParticleSystem::createWithConfig(c);
    scene->addChild(system);
    frames(3, 0.25);
    EXPECT_TRUE(system->isActive());
    // The fourth step reaches 1 s, which ends emission with 50 × 1 = 50 particles born.
    frames(1, 0.25);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 50u);
    frames(4, 0.25);  // no new ones
    // At 2 s the oldest particles are just reaching the end of their life, so only bounds are
    // checked.
    EXPECT_LE(system->getParticleCount(), 50u);
    EXPECT_GT(system->getParticleCount(), 0u);
    frames(4, 0.25);  // the last ones were born at 1 s and live 2 s
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), scene.get());  // no auto-removal asked for

    // Restarting empties the system and emits afresh.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    frames(1, 0.25);
    // 50 a second over 0.25 s is 12.5, and only whole particles come out.
    EXPECT_EQ(system->getParticleCount(), 12u);
}

TEST_F(ParticleSystemTest, StopSystemLetsLiveParticlesFinish) {
    auto system = ParticleSystem::createWithConfig(still(16, 2));  // endless
    scene->addChild(system);
    frames(2, 0.25);
    EXPECT_EQ(system->getParticleCount(), 4u);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    // The oldest two, born in frame 1, are 1.75 s old after frame 8, so all four remain. Two more
    // frames take both pairs to 2 s.
    frames(6, 0.25);
    EXPECT_EQ(system->getParticleCount(), 4u);
    frames(2, 0.25);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, AutoRemovalAfterTheLastParticle) {
    ParticleConfig c = still(4, 0.5);
    c.duration = 0.25;
    auto system = ParticleSystem::createWithConfig(c);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // 4 particles over 0.5 s is 8 a second, so this single frame bears two and also uses up the
    // 0.25 s duration.
    frames(1, 0.25);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParent(), scene.get());  // its particles still live
    frames(2, 0.25);
    // The local pointer keeps the system alive after the scene lets go of it, which makes the
    // reuse below possible.
    EXPECT_EQ(system->getParent(), nullptr);

    // A pooled system comes back: added again and restarted, it runs once more.
    scene->addChild(system);
    // Its duration has already run out, so adding it to the scene is not enough to make it emit
    // again.
    system->resetSystem();
    frames(1, 0.25);
    EXPECT_EQ(system->getParticleCount(), 2u);
    frames(3, 0.25);
    EXPECT_EQ(system->getParent(), nullptr);
}

// World positions of one particle after its emitter moves 20 to the right, and then after the
// emitter's parent moves 20 up.
struct PositionCase {
    ParticlePositionType type;
    const char* name;
    Vec2 afterEmitterMoves, afterParentMoves;
};

// The particle is born at (10 + 5, 10 + 5) = (15, 15). Free particles ignore both moves, relative
// ones follow only the parent, and grouped ones follow both, ending at (35, 35).
TEST_F(ParticleSystemTest, PositionTypesWhenTheEmitterMoves) {
    const std::vector<PositionCase> cases = {
        {ParticlePositionType::Free, "free", {15, 15}, {15, 15}},
        {ParticlePositionType::Relative, "relative", {15, 15}, {15, 35}},
        {ParticlePositionType::Grouped, "grouped", {35, 15}, {35, 35}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = Node::create();
        parent->setPosition(10, 10);
        scene->addChild(parent);
        ParticleConfig config = still(1, 100);
        // The rate asks for 250 particles in one frame, but the total of 1 limits it to a single
        // one, which the long life keeps from being replaced.
        config.emissionRate = 1000;  // born in the first frame
        config.positionType = c.type;
        auto system = ParticleSystem::createWithConfig(config);
        system->setPosition(5, 5);
        parent->addChild(system);
        frames(1, 0.25);
        ASSERT_EQ(system->getParticleCount(), 1u);
        EXPECT_TRUE(near(system->getParticleWorldPosition(0), Vec2(15, 15)));

        system->setPosition(25, 5);
        frames(1, 0.25);
        EXPECT_TRUE(near(system->getParticleWorldPosition(0), c.afterEmitterMoves));
        parent->setPosition(10, 30);
        frames(1, 0.25);
        EXPECT_TRUE(near(system->getParticleWorldPosition(0), c.afterParentMoves));
        scene->removeChild(parent);
    }
}

struct RadiusCase {
    const char* name;
    double endRadius;
    double radiusAfterOneSecond;
};

TEST_F(ParticleSystemTest, RadiusModeCirclesWhileTheRadiusMovesToItsEnd) {
    // The radius changes linearly over the life: halfway from 40 to 60 is 50, and the marker keeps
    // it at 40.
    const std::vector<RadiusCase> cases = {
        {"shrinking", 10, 25},  // halfway through a 2 s life from 40 to 10
        {"growing", 60, 50},
        {"same as start", ParticleConfig::kSameAsStart, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleConfig config = still(1, 2);
        config.emissionRate = 1000;
        config.emitterMode = ParticleEmitterMode::Radius;
        config.radiusMode.startRadius = 40;
        config.radiusMode.endRadius = c.endRadius;
        config.radiusMode.rotatePerSecond = 90;  // a quarter turn a second, counter-clockwise
        auto system = ParticleSystem::createWithConfig(config);
        system->setPosition(32, 24);
        scene->addChild(system);
        frames(1, 0.25);
        EXPECT_TRUE(near(system->getParticleWorldPosition(0), Vec2(32 + 40, 24)));  // born at 0°
        // Four steps make 1 s, a quarter turn, so the particle is now straight above the centre
        // and the radius can be read from y alone.
        frames(4, 0.25);
        EXPECT_TRUE(
            near(system->getParticleWorldPosition(0), Vec2(32, 24 + c.radiusAfterOneSecond), 1e-6));
        scene->removeChild(system);
    }
}

TEST_F(ParticleSystemTest, GravityModeMovesAlongTheAngleAndFalls) {
    ParticleConfig config = still(1, 10);
    config.emissionRate = 1000;
    config.angle = 0;
    config.gravityMode.speed = 40;
    auto system = ParticleSystem::createWithConfig(config);
    system->setPosition(10, 24);
    scene->addChild(system);
    frames(5, 0.25);  // born in the first frame, then 1 s of flight
    // 40 points a second for 1 s, starting from x = 10.
    EXPECT_TRUE(near(system->getParticleWorldPosition(0), Vec2(50, 24)));

    // Pulled down by gravity, mirrored by the flipped y axis.
    for (int flip : {1, -1}) {
        config.gravityMode.gravity = Vec2(0, -100);
        config.yCoordFlipped = flip;
        auto falling = ParticleSystem::createWithConfig(config);
        scene->addChild(falling);
        frames(5, 0.25);
        const double y = falling->getParticleWorldPosition(0).y;
        // Starting at y = 0, a pull of 100 moves a particle about 50 points in 1 s (100 × 1² / 2).
        // The exact figure depends on how the steps are summed, so the limits are loose and mainly
        // check the direction.
        EXPECT_TRUE(flip > 0 ? y < -10 : y > 10) << "flip " << flip << " y " << y;
    }
}

TEST_F(ParticleSystemTest, ExplosionBurstsInEveryDirectionAndEnds) {
    auto system = ParticleSystem::createWithConfig(explosionParticleConfig(40));
    system->setPosition(32, 24);
    scene->addChild(system);
    // 8 / 60 is about 0.13 s, long enough for the whole burst to be out while no particle has died
    // yet.
    frames(8, 1.0 / 60);  // past its tenth of a second
    EXPECT_FALSE(system->isActive());
    ASSERT_EQ(system->getParticleCount(), 40u);
    int left = 0, right = 0, up = 0, down = 0;
    for (size_t i = 0; i < system->getParticleCount(); ++i) {
        const Vec2 p = system->getParticleWorldPosition(i);
        // Comparisons add 0 or 1. A particle exactly on the centre line counts for neither side.
        left += p.x < 32;
        right += p.x > 32;
        down += p.y < 24;
        up += p.y > 24;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    EXPECT_GT(up, 0);
    EXPECT_GT(down, 0);
    frames(120, 1.0 / 60);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, DrawsTintedQuadsNormalAndAdditive) {
    writeWhitePicture("dot.png", 4);
    director().setClearColor(Color4B{0, 0, 0, 255});
    // A red square of 16 points that keeps its size ("same as start").
    ParticleConfig red = still(1, 100);
    // High enough for the single particle to be born in the first frame.
    red.emissionRate = 1000;
    red.startSize = 16;
    red.endSize = ParticleConfig::kSameAsStart;
    // Equal start and end colours keep the tint constant, so the pixels do not depend on the
    // particle's age.
    red.startColor = red.endColor = {1, 0, 0, 1};
    red.textureFileName = "dot.png";
    auto normal = ParticleSystem::createWithConfig(red);
    ASSERT_TRUE(normal->getTexture());
    normal->setPosition(16, 24);
    scene->addChild(normal);

    // Blue added onto a red layer shows magenta; blended normally it would be blue.
    auto backdrop = LayerColor::create(Color4B{255, 0, 0, 255}, 24, 24);
    backdrop->setPosition(36, 12);
    scene->addChild(backdrop);
    ParticleConfig blue = red;
    blue.startColor = blue.endColor = {0, 0, 1, 1};
    blue.blendDestination = 1;
    auto additive = ParticleSystem::createWithConfig(blue);
    additive->setPosition(48, 24);
    // The higher order draws this system over the backdrop, which must already be there for the
    // blue to be added to it.
    scene->addChild(additive, 1);

    frames(1, 0.25);
    frames(20, 0.25);  // 5 s on, the size is still the start size
    Surface pixels = shot();
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(near(at(pixels.get(), 16, 24), Color4B{255, 0, 0, 255}));
    // The square reaches 8 points either way from (16, 24), covering x 8 to 24 and y 16 to 32.
    // Points 9 and (22, 30) lie just inside; x = 5 and y = 35 lie outside and show the black
    // background.
    EXPECT_TRUE(near(at(pixels.get(), 9, 24), Color4B{255, 0, 0, 255}));
    EXPECT_TRUE(near(at(pixels.get(), 22, 30), Color4B{255, 0, 0, 255}));
    EXPECT_TRUE(near(at(pixels.get(), 5, 24), Color4B{0, 0, 0, 255}));
    EXPECT_TRUE(near(at(pixels.get(), 16, 35), Color4B{0, 0, 0, 255}));
    EXPECT_TRUE(near(at(pixels.get(), 48, 24), Color4B{255, 0, 255, 255}));
    // Inside the backdrop, which starts at (36, 12), but outside the blue square, which starts at
    // (40, 16), so the red is unchanged.
    EXPECT_TRUE(near(at(pixels.get(), 38, 14), Color4B{255, 0, 0, 255}));

    // Without a picture the particles still show, as plain squares.
    normal->setTexture(nullptr);
    Surface plain = shot();
    EXPECT_TRUE(near(at(plain.get(), 16, 24), Color4B{255, 0, 0, 255}));
}

}  // namespace
}  // namespace platform
