#pragma once
// The bullets waiting at the launcher as the player sees them: the loaded
// bullet "curBullet", the next one "preBullet" and a copy of the next one
// that hops into the launcher after each shot. Their colours are the
// BulletQueue's; this class shows them and plays the hop.

#include <memory>
#include <string>

#include "level/shooting/BulletQueue.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

// What the bullets need to know of the level scene.
class BulletsHost {
public:
    virtual ~BulletsHost() = default;
    // A fired bullet is in flight.
    virtual bool isShooting() const = 0;
    // The end-of-level automatic firing is under way.
    virtual bool isAutoShoot() const = 0;
    // The shooter figure: the angle of the last deal, and its resting pose.
    virtual void setShooterAngle(double angle) { (void)angle; }
    virtual void resetShooter() {}
};

class Bullets {
public:
    static constexpr double kHopSeconds = 0.5;

    // `restPose` and `hopPose` ("xiaoxueren_1", "xiaoxueren_2") may be null.
    Bullets(BulletQueue& queue, BulletsHost& host, platform::Sprite::Ptr curBullet,
            platform::Sprite::Ptr preBullet, platform::Node::Ptr restPose = nullptr,
            platform::Node::Ptr hopPose = nullptr);

    // Deals both bullets fresh, facing `angle` (90 at level start).
    void setCharacter(double angle);
    // After a shot: the next bullet hops into the launcher (at once during the
    // automatic firing) and a new next bullet is drawn.
    void prepareBullet();
    void jumpBulletComplete();
    void jumpBullet2Complete();
    // Counting a shot: a next colour that has left the board is replaced.
    void revalidateNext();
    // Shows the queue's colours again (after a swap or a special loaded).
    void refresh();

    // Validates `color`, then shows its picture on `bullet` at the bullet's
    // current displayed size; returns the colour shown.
    std::string setBulletColor(platform::Sprite& bullet, const std::string& color);
    // Gives `bullet` the first fixed colour of the level (used up) or else a
    // drawn one, and shows it; returns the colour. No flow calls it.
    std::string setBulletColorByColorlist(platform::Sprite& bullet);
    // The picture of a bubble type on a sprite, keeping its displayed size.
    static void showBubblePicture(platform::Sprite& sprite, const std::string& color);

    const platform::Sprite::Ptr& bullet1() const { return bullet1_; }
    const platform::Sprite::Ptr& prebullet() const { return prebullet_; }
    const platform::Sprite::Ptr& jumpBullet() const { return jumpBullet_; }
    BulletQueue& queue() { return queue_; }

private:
    void makeJumpBullet();
    void setPose(bool hopping);

    BulletQueue& queue_;
    BulletsHost& host_;
    platform::Sprite::Ptr bullet1_;
    platform::Sprite::Ptr prebullet_;
    platform::Sprite::Ptr jumpBullet_;
    platform::Node::Ptr restPose_;
    platform::Node::Ptr hopPose_;
};
