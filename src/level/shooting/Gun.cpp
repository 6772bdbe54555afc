/*
 * Starts each straight segment of a bullet's flight, the first from the launch point and later
 * ones from the wall. The bounce count lives on the bullet, so one gun can serve several flights.
 */
#include "level/shooting/Gun.h"

#include "board/BulletPool.h"
#include "engine/core/Common.h"
#include "engine/core/DeviceScreen.h"
#include "engine/core/Globals.h"
#include "engine/services/GameSetup.h"

Gun::Gun(BoardHost& host, HitWallAction playHitWallAction)
    : host_(host), playHitWallAction_(std::move(playHitWallAction)) {}

double Gun::speed() {
    // Scales with the window height: 1280 gives 1600 points per second, 640 gives 800.
    return BUBBLE_SPEED > 0 ? BUBBLE_SPEED : DeviceScreen::height / 1280.0 * 1600.0;
}

Bubble::Ptr Gun::shoot(const std::string& color, platform::Vec2 launch, platform::Vec2 target) {
    platform::Node* layer = host_.gameLayer();
    if (!layer) {
        xlog("Gun.shoot: no game layer, nothing fired");
        return nullptr;
    }
    Bubble::Ptr bullet = BulletPool::getBulletFromPool(color);
    bullet->setPosition(launch);
    // Pooled bullets are reused, so the per-flight values are cleared before the flight starts.
    bullet->reflectCount = 0;
    bullet->scoreAnimationPlayed = false;
    layer->addChild(bullet, 1);
    bullet->shoot(target.x, target.y, speed(), host_);
    return bullet;
}

void Gun::reflect(Bubble& bullet, platform::Vec2 target) {
    // Counted before the test below, so with a setting of 2 the second bounce already earns the
    // bonus.
    ++bullet.reflectCount;
    bullet.shoot(target.x, target.y, speed(), host_);
    // Without the setting no bounce earns the bonus.
    const std::optional<int> from = GameSetup::getHitWallCount();
    if (from && bullet.reflectCount >= *from && playHitWallAction_) {
        playHitWallAction_(bullet.getPositionX(), bullet.getPositionY());
    }
}
