#pragma once
// The shots left in a level, shown on "ShootCountLabel". Every change but the
// level start pops the label with the sequence "FillStar". The count never
// goes below 0.

#include "level/NamedActionPlayer.h"
#include "platform/Node.h"

class ShotCount {
public:
    static constexpr const char* kPopSequence = "FillStar";

    explicit ShotCount(platform::Node::Ptr label, NamedActionPlayer play = actionOperatorPlayer());

    // Level start: the level's shots, shown without the pop.
    void reset(int count);
    // A fired shot: one fewer.
    void shoot() { decreaseShootCount(1); }
    // `count` fewer (a negative count adds: bought shots pass -5).
    void decreaseShootCount(int count);
    void setShootCount(int count);

    int shootCount() const { return shootCount_; }
    bool hasShots() const { return shootCount_ > 0; }

private:
    void show();

    platform::Node::Ptr label_;
    NamedActionPlayer play_;
    int shootCount_ = 0;
};
