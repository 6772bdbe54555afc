/*
 * Uses alerted_ as a latch: checkShots sets it when the alert starts, and stopBulletAlert clears
 * it so that a later check can start the alert again.
 */
#include "level/shooting/BulletAlert.h"

BulletAlert::BulletAlert(platform::Node::Ptr alert, NamedActionPlayer play)
    : alert_(std::move(alert)), play_(std::move(play)) {}

bool BulletAlert::checkShots(int shotsLeft) {
    if (!shouldStart(shotsLeft, alerted_)) {
        return false;
    }
    // Set even without a node, so the start is still reported just once.
    alerted_ = true;
    if (alert_) {
        alert_->setVisible(true);
        if (play_) {
            play_(alert_, kSequence);
        }
    }
    return true;
}

void BulletAlert::recheckShots(int shotsLeft) {
    // Six shots stop the alert; five start it or let it run on.
    if (shotsLeft > kThreshold) {
        stopBulletAlert();
        return;
    }
    checkShots(shotsLeft);
}

void BulletAlert::stopBulletAlert() {
    alerted_ = false;
    if (alert_) {
        alert_->setVisible(false);
        alert_->stopAllActions();
    }
}
