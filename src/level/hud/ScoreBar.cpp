/*
 * Keeps a running score and mirrors it in a label, a progress strip and three star marks. Points
 * reach the running score through changeScore, either directly or out of a queue of entries still
 * on their way, whose sum totalToAddScore_ carries so that getScore and getStar can count them
 * early. create looks the elements up and then runs resetScore, which places the marks along the
 * strip and rearms them for the level.
 */
#include "level/hud/ScoreBar.h"

#include <algorithm>
#include <string>

#include "engine/actions/ActionOperator.h"
#include "engine/core/Common.h"
#include "engine/layout/ObjectCreator.h"
#include "engine/services/HelperSound.h"
#include "engine/sound/Resource.h"
#include "engine/widgets/StrokeTTFFont.h"

namespace {

constexpr const char* kFilledStars[3] = {"firstStar", "secondStar", "thirdStar"};
constexpr const char* kEmptyStars[3] = {"firstemptyStar", "secondemptyStar", "thirdemptyStar"};
constexpr const char* kStarParticle = "starExplosion.plist";

}  // namespace

ScoreBar::Ptr ScoreBar::create(const ScoreRules::StarScores& firstLevelStars) {
    auto bar = std::make_shared<ScoreBar>();
    bar->bar_ = ObjectCreator::getObjectByName("ScoreBar");
    bar->sceneScore_ = ObjectCreator::getObjectByName("scoreNumber");
    bar->label_ = StrokeTTFFont::from(bar->sceneScore_);
    if (!bar->label_) {
        xlog("ScoreBar: no label \"scoreNumber\"; the score is kept but not shown");
    }
    // The strip and the marks must exist before resetScore below, which empties the one and
    // positions the others by its width.
    bar->progress_ = ScoreIcon::create();
    bar->getStars();
    bar->resetScore(firstLevelStars[0], firstLevelStars[1], firstLevelStars[2]);
    return bar;
}

void ScoreBar::getStars() {
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        Star& star = stars_[i];
        star.filled = ObjectCreator::getObjectByName(kFilledStars[i]);
        star.empty = ObjectCreator::getObjectByName(kEmptyStars[i]);
        if (!star.filled || !star.empty) {
            xlog(std::string("ScoreBar: star mark ") + kFilledStars[i] + " or " + kEmptyStars[i] +
                 " is missing");
        }
    }
    // The bursts sit beside the filled stars, one z-order above the first.
    const auto& first = stars_[0].filled;
    // Without the first filled star or its parent there is nowhere to attach bursts, so the
    // particles stay null and showParticle skips them.
    if (!first || !first->getParent()) {
        return;
    }
    for (Star& star : stars_) {
        star.particle = XParticleSystemQuad::create(kStarParticle);
        // Stopped at once so that nothing bursts until showParticle restarts the system.
        star.particle->stopSystem();
        first->getParent()->addChild(star.particle, first->getLocalZOrder() + 1);
    }
}

void ScoreBar::resetScore(int start1score, int start2score, int start3score) {
    // Set first, because resetStarPos below reads score_ to place the marks.
    score_ = {start1score, start2score, start3score};
    currentScore_ = 0;
    setSceneScore();
    if (progress_) {
        progress_->reset();
    }
    resetStarPos();
    toAddScorePool_.clear();
    totalToAddScore_ = 0;
}

void ScoreBar::resetStarPos() {
    for (Star& star : stars_) {
        if (star.filled) {
            star.filled->setVisible(false);
        }
        // Rearms the mark, so it can light once in the new level.
        star.needAction = true;
    }
    // The third star score is the divisor below and stands for the strip's full width, so it has
    // to be positive.
    if (score_[2] <= 0) {
        xlog("ScoreBar: third star score " + std::to_string(score_[2]) +
             " is not positive; the star marks stay where they are");
        return;
    }
    if (!progress_ || !stars_[0].empty) {
        return;
    }
    const platform::Node& strip = *progress_->container();
    const double w = strip.getContentSize().width * strip.getScaleX();
    const auto& firstEmpty = *stars_[0].empty;
    // A fifth of the empty star's displayed width, taken off each x. With star scores 1000, 2000
    // and 4000, a strip displayed 400 wide and a star 50 wide, d is 10 and the marks go to x 90,
    // 190 and 390.
    const double d = firstEmpty.getContentSize().width * firstEmpty.getScaleX() / 5;
    const double xs[3] = {static_cast<double>(score_[0]) / score_[2] * w - d,
                          static_cast<double>(score_[1]) / score_[2] * w - d, w - d};
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        for (const auto& node : {stars_[i].filled, stars_[i].empty}) {
            if (node) {
                node->setPositionX(xs[i]);
            }
        }
    }
}

void ScoreBar::changeScore(int scorechanged) {
    currentScore_ += scorechanged;
    if (progress_) {
        progress_->setProgress(ScoreRules::progressPercent(currentScore_, score_));
    }
    showStarByScore();
    setSceneScore();
}

void ScoreBar::showStarByScore() {
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        Star& star = stars_[i];
        // needAction lets a mark light once per reset, and a later drop in score does not put it
        // out. One change may light several: from 900 to 2500 with star scores 1000, 2000 and 4000
        // lights the first two, with a sound for each.
        if (!star.needAction || currentScore_ < score_[i]) {
            continue;
        }
        star.needAction = false;
        Helper::playEffect(Resource::SOUND_STAR);
        if (star.filled) {
            star.filled->setVisible(true);
            ActionOperator::playActionByName(star.filled, "FillStar");
        }
        showParticle(star);
    }
}

void ScoreBar::showParticle(Star& star) {
    if (!star.particle) {
        return;
    }
    if (star.filled) {
        // The burst shares the filled star's parent, so the position can be copied without
        // conversion. It is copied at this point because resetStarPos moves the stars but not the
        // particles.
        star.particle->setPosition(star.filled->getPosition());
    }
    star.particle->resetSystem();
}

void ScoreBar::setSceneScore() {
    if (label_) {
        label_->setNumber(static_cast<double>(currentScore_));
    }
}

ScoreBar::Ticket ScoreBar::setToAddScore(int score) {
    // The counter keeps running through resetScore, so a ticket from before a reset matches no
    // entry registered after it.
    const Ticket ticket = nextTicket_++;
    toAddScorePool_.push_back({ticket, score});
    totalToAddScore_ += score;
    return ticket;
}

void ScoreBar::applyEntry(std::deque<ToAdd>::iterator it) {
    // The score is copied out before erase invalidates the iterator. The entry also leaves the
    // queue and the total before changeScore runs, so getScore never counts it twice: 500 shown
    // and 200 on its way read 700 before and after.
    const int score = it->score;
    toAddScorePool_.erase(it);
    totalToAddScore_ = std::max(0LL, totalToAddScore_ - score);
    changeScore(score);
}

void ScoreBar::changeScorebyToAddScore() {
    if (!toAddScorePool_.empty()) {
        applyEntry(toAddScorePool_.begin());
    }
}

// A linear search by ticket, since flights may land in another order than they were registered.
// False means the entry was already applied, dropped, settled or cleared by a reset.
bool ScoreBar::changeScorebyToAddScore(Ticket ticket) {
    for (auto it = toAddScorePool_.begin(); it != toAddScorePool_.end(); ++it) {
        if (it->ticket == ticket) {
            applyEntry(it);
            return true;
        }
    }
    return false;
}

bool ScoreBar::dropToAddScore(Ticket ticket) {
    for (auto it = toAddScorePool_.begin(); it != toAddScorePool_.end(); ++it) {
        if (it->ticket == ticket) {
            totalToAddScore_ = std::max(0LL, totalToAddScore_ - it->score);
            toAddScorePool_.erase(it);
            return true;
        }
    }
    return false;
}

void ScoreBar::settleToAddScore() {
    if (toAddScorePool_.empty()) {
        return;
    }
    long long total = 0;
    for (const ToAdd& entry : toAddScorePool_) {
        total += entry.score;
    }
    // Emptied before the change, so the points move from the queue to the score. Entries of 50, 70
    // and 30 become a single change of 150, with one update of the strip and label.
    toAddScorePool_.clear();
    totalToAddScore_ = 0;
    changeScore(static_cast<int>(total));
}

int ScoreBar::getStar() const {
    return ScoreRules::starsForScore(getScore(), score_);
}

long long ScoreBar::getScore() const {
    return currentScore_ + totalToAddScore_;
}

void ScoreBar::playScoreShow() {
    if (sceneScore_) {
        ActionOperator::playActionByName(sceneScore_, "ScaleShow");
    }
}

platform::Node::Ptr ScoreBar::getStarNode(int i) const {
    return i >= 1 && i <= 3 ? stars_[static_cast<std::size_t>(i - 1)].filled : nullptr;
}

platform::Node::Ptr ScoreBar::getEmptyStarNode(int i) const {
    return i >= 1 && i <= 3 ? stars_[static_cast<std::size_t>(i - 1)].empty : nullptr;
}
