/*
 * Keeps the remaining shots and their label in step. Changes during play go through setShootCount,
 * which clamps, redraws and pops; reset skips the pop.
 */
#include "level/shooting/ShotCount.h"

#include <algorithm>

#include "engine/widgets/StrokeTTFFont.h"

ShotCount::ShotCount(platform::Node::Ptr label, NamedActionPlayer play)
    : label_(std::move(label)), play_(std::move(play)) {}

void ShotCount::show() {
    if (StrokeTTFFont* text = StrokeTTFFont::from(label_)) {
        text->setNumber(shootCount_);
    }
}

void ShotCount::reset(int count) {
    shootCount_ = std::max(0, count);
    show();
}

void ShotCount::decreaseShootCount(int count) {
    // Taking 3 from 2 ends at 0, while passing -5 turns 2 into 7.
    setShootCount(shootCount_ - count);
}

void ShotCount::setShootCount(int count) {
    shootCount_ = std::max(0, count);
    show();
    if (label_ && play_) {
        play_(label_, kPopSequence);
    }
}
