#include "ParticleTable.h"

namespace particlegen {

namespace {

constexpr Rgba kIce{0.78, 0.93, 1.0, 1.0};
constexpr Rgba kIceEnd{0.55, 0.80, 1.0, 0.0};
constexpr Rgba kGold{1.0, 0.86, 0.36, 1.0};
constexpr Rgba kGoldEnd{1.0, 0.55, 0.12, 0.0};

}  // namespace

// Sizes, speeds and gravity are design units: a bubble is about 90 units wide.
std::vector<EmitterDef> particleEffects() {
    std::vector<EmitterDef> list;

    // Ice cover of a big multi-cell bubble shattering: shards thrown out and
    // falling, spinning as they go.
    EmitterDef bigIce;
    bigIce.file = "particle_bigIce.plist";
    bigIce.texture = "particle_shard.png";
    bigIce.count = 42;
    bigIce.duration = 0.08;
    bigIce.life = 0.75;
    bigIce.lifeVar = 0.2;
    bigIce.speed = 460;
    bigIce.speedVar = 170;
    bigIce.gravityY = -1100;
    bigIce.startSize = 54;
    bigIce.startSizeVar = 18;
    bigIce.endSize = 14;
    bigIce.spinVar = 180;
    bigIce.endSpin = 360;
    bigIce.startColor = kIce;
    bigIce.startColorVar = {0.08, 0.05, 0, 0};
    bigIce.endColor = kIceEnd;
    bigIce.posVarX = 60;
    bigIce.posVarY = 60;
    list.push_back(bigIce);

    // The same for a middle-sized one: fewer, smaller shards.
    EmitterDef middleIce = bigIce;
    middleIce.file = "particle_middleIce.plist";
    middleIce.count = 26;
    middleIce.speed = 340;
    middleIce.speedVar = 120;
    middleIce.startSize = 40;
    middleIce.startSizeVar = 12;
    middleIce.endSize = 10;
    middleIce.posVarX = 36;
    middleIce.posVarY = 36;
    list.push_back(middleIce);

    // A support bubble giving way: a puff of golden sparkles.
    EmitterDef support;
    support.file = "particle_support.plist";
    support.texture = "particle_spark.png";
    support.count = 30;
    support.duration = 0.1;
    support.life = 0.7;
    support.lifeVar = 0.25;
    support.speed = 260;
    support.speedVar = 110;
    support.gravityY = -320;
    support.startSize = 44;
    support.startSizeVar = 14;
    support.endSize = 6;
    support.spinVar = 90;
    support.startColor = kGold;
    support.startColorVar = {0, 0.1, 0.1, 0};
    support.endColor = kGoldEnd;
    support.posVarX = 20;
    support.posVarY = 20;
    list.push_back(support);

    // Energy flying to the skill bar: a glowing trail left behind the moving
    // emitter. The scene tints it by bubble colour; emission lasts a little
    // longer than the flight ("ParticleFlyTime" 0.6 s) so it ends after arrival.
    EmitterDef trail;
    trail.file = "TrailParticle.plist";
    trail.texture = "TrailParticle.png";
    trail.count = 130;
    trail.duration = 0.75;
    trail.life = 0.32;
    trail.lifeVar = 0.08;
    trail.angleVar = 180;
    trail.speed = 24;
    trail.speedVar = 12;
    trail.startSize = 46;
    trail.startSizeVar = 8;
    trail.endSize = 6;
    trail.startColor = {0.6, 0.85, 1.0, 1.0};
    trail.endColor = {1, 1, 1, 0};
    trail.posVarX = 4;
    trail.posVarY = 4;
    trail.positionType = 0;
    list.push_back(trail);

    // A star of the score bar filling: a small golden burst.
    EmitterDef star;
    star.file = "starExplosion.plist";
    star.texture = "particle_spark.png";
    star.count = 36;
    star.duration = 0.12;
    star.life = 0.6;
    star.lifeVar = 0.2;
    star.speed = 230;
    star.speedVar = 80;
    star.startSize = 40;
    star.startSizeVar = 12;
    star.endSize = 4;
    star.spinVar = 120;
    star.startColor = {1.0, 0.95, 0.55, 1.0};
    star.startColorVar = {0, 0.05, 0.2, 0};
    star.endColor = kGoldEnd;
    star.positionType = 2;
    list.push_back(star);

    // A star of the complete dialog: a bigger burst with a gentle fall.
    EmitterDef bigStar = star;
    bigStar.file = "completeStarExplosion.plist";
    bigStar.count = 70;
    bigStar.duration = 0.18;
    bigStar.life = 0.9;
    bigStar.lifeVar = 0.3;
    bigStar.speed = 420;
    bigStar.speedVar = 150;
    bigStar.gravityY = -260;
    bigStar.startSize = 58;
    bigStar.startSizeVar = 16;
    bigStar.endSize = 8;
    bigStar.endSpin = 180;
    list.push_back(bigStar);

    // Fireworks over the complete dialog: a fountain of many-coloured sparks
    // that rise, slow down and fall for a second and a half.
    EmitterDef fireworks;
    fireworks.file = "complete.plist";
    fireworks.texture = "particle_dot.png";
    fireworks.count = 260;
    fireworks.duration = 1.5;
    fireworks.life = 1.2;
    fireworks.lifeVar = 0.4;
    fireworks.angle = 90;
    fireworks.angleVar = 38;
    fireworks.speed = 980;
    fireworks.speedVar = 260;
    fireworks.gravityY = -1250;
    fireworks.startSize = 42;
    fireworks.startSizeVar = 12;
    fireworks.endSize = 10;
    fireworks.startColor = {0.75, 0.6, 0.55, 1.0};
    fireworks.startColorVar = {0.25, 0.4, 0.45, 0};
    fireworks.endColor = {1.0, 0.8, 0.4, 0.0};
    fireworks.posVarX = 240;
    fireworks.posVarY = 10;
    list.push_back(fireworks);

    return list;
}

std::vector<TextureDef> particleTextures() {
    return {
        {"particle_dot.png", 64, TextureKind::SoftDot},
        {"particle_spark.png", 64, TextureKind::Spark},
        {"particle_shard.png", 64, TextureKind::Shard},
        {"TrailParticle.png", 64, TextureKind::HotDot},
    };
}

}  // namespace particlegen
