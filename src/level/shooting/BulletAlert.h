#pragma once
// The low-shots alert "BulletAlert": from the fired touch that leaves
// kThreshold shots or fewer it shows and runs "AlertBullet" until stopped;
// later shots do not restart it. A change of the shots by the board checks it
// again both ways.

#include "level/NamedActionPlayer.h"
#include "platform/Node.h"

class BulletAlert {
public:
    static constexpr int kThreshold = 5;
    static constexpr const char* kSequence = "AlertBullet";

    explicit BulletAlert(platform::Node::Ptr alert,
                         NamedActionPlayer play = actionOperatorPlayer());

    static bool shouldStart(int shotsLeft, bool alerted) {
        return shotsLeft <= kThreshold && !alerted;
    }
    // After a fired touch; true when the alert started now.
    bool checkShots(int shotsLeft);
    // After the shots changed by other means (poison and cure twins): on at
    // kThreshold or fewer (a running alert runs on), otherwise stopped.
    void recheckShots(int shotsLeft);
    // Level load, completion and loss: hidden, stopped, ready to start again.
    void stopBulletAlert();
    bool alerted() const { return alerted_; }

private:
    platform::Node::Ptr alert_;
    NamedActionPlayer play_;
    bool alerted_ = false;
};
