// The particle files the game names are built into the data root, parse with
// the platform's reader and name a picture that is there.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/FileUtils.h"
#include "platform/ParticleConfig.h"

namespace {

const std::filesystem::path kPictures = std::filesystem::path(HEXPOP_DATA_ROOT) / "hd";

TEST(ParticleToolOutput, EveryParticleFileOfTheGameParsesAndHasItsPicture) {
    const char* const files[] = {
        "particle_bigIce.plist", "particle_middleIce.plist", "particle_support.plist",
        "TrailParticle.plist",   "starExplosion.plist",      "completeStarExplosion.plist",
        "complete.plist",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        auto text = platform::FileUtils::readWholeFile((kPictures / file).string());
        ASSERT_TRUE(text) << "not built";
        auto config = platform::parseParticlePlist(*text, file);
        ASSERT_TRUE(config);
        EXPECT_GT(config->totalParticles, 0);
        EXPECT_LE(config->totalParticles, 2000);  // pooled systems stay light
        EXPECT_GT(config->life, 0);
        EXPECT_GT(config->duration, 0) << "every effect ends, so it can remove itself";
        EXPECT_GT(config->startSize, 0);
        EXPECT_GT(config->startColor.a, 0);
        EXPECT_TRUE(platform::FileUtils::isSafeDataName(config->textureFileName));
        EXPECT_TRUE(std::filesystem::is_regular_file(kPictures / config->textureFileName))
            << config->textureFileName;
    }
}

TEST(ParticleToolOutput, TheEnergyTrailUsesItsOwnPictureAndOutlastsItsFlight) {
    auto text = platform::FileUtils::readWholeFile((kPictures / "TrailParticle.plist").string());
    ASSERT_TRUE(text);
    auto config = platform::parseParticlePlist(*text, "TrailParticle.plist");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->textureFileName, "TrailParticle.png");
    // Free particles stay behind the moving emitter: a trail.
    EXPECT_EQ(config->positionType, platform::ParticlePositionType::Free);
    // Emission covers the flight of "ParticleFlyTime" (0.6 s in setup.json).
    EXPECT_GE(config->duration, 0.6);
}

}  // namespace
