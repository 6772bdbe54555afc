#pragma once
// The level's score: the one place where score is added. It shows the score
// on "scoreNumber", fills the progress strip towards the third star score and
// lights the three star marks as their scores are reached.
//
// Score on its way: anything that flies to the bar first registers its score
// (setToAddScore) and applies it on arrival, so the stars and the score of the
// level (getStar, getScore) already count it while it flies. A registration
// gives a ticket; a flight that knows its ticket applies exactly its own entry,
// the board's flights apply the oldest. settleToAddScore applies everything
// still on its way at once (at completion, so the saved score is the one
// shown); later arrivals then find nothing to apply.

#include <array>
#include <deque>
#include <memory>

#include "engine/sprites/XParticleSystemQuad.h"
#include "level/hud/ScoreIcon.h"
#include "level/hud/ScoreRules.h"
#include "platform/Node.h"

class StrokeTTFFont;

class ScoreBar {
public:
    using Ptr = std::shared_ptr<ScoreBar>;
    using Ticket = long long;

    // Looks up "ScoreBar", "scoreNumber", the strip, the filled stars
    // "firstStar", "secondStar", "thirdStar" and the empty ones
    // "firstemptyStar" ...; missing elements are logged and left out (the
    // score is still kept). Resets with the given (first level's) star scores.
    static Ptr create(const ScoreRules::StarScores& firstLevelStars);

    // Level start: score 0, nothing on its way, strip empty, marks placed.
    void resetScore(int start1score, int start2score, int start3score);
    // Adds `scorechanged` and updates strip, stars and label.
    void changeScore(int scorechanged);

    // Registers a score on its way; the ticket names the entry.
    Ticket setToAddScore(int score);
    // Applies the oldest entry; nothing when none is left.
    void changeScorebyToAddScore();
    // Applies the ticket's entry; false when it is no longer on its way.
    bool changeScorebyToAddScore(Ticket ticket);
    // Forgets the ticket's entry without scoring it (its flight was cancelled).
    bool dropToAddScore(Ticket ticket);
    // Applies everything on its way in one change.
    void settleToAddScore();

    // Stars and score of the level, counting the score on its way.
    int getStar() const;
    long long getScore() const;
    // The score shown (without what is on its way).
    long long getCurrentScore() const { return currentScore_; }
    long long getTotalToAddScore() const { return totalToAddScore_; }
    std::size_t getToAddCount() const { return toAddScorePool_.size(); }
    const ScoreRules::StarScores& getStarScores() const { return score_; }

    // The label that bonus flights aim at ("scoreNumber"), or null.
    const platform::Node::Ptr& getScoreLabel() const { return sceneScore_; }
    // Plays "ScaleShow" on the label (a bonus arrived).
    void playScoreShow();
    const ScoreIcon::Ptr& getProgress() const { return progress_; }
    // Star i from 1 to 3; null when the layout lacks it.
    platform::Node::Ptr getStarNode(int i) const;
    platform::Node::Ptr getEmptyStarNode(int i) const;

private:
    struct ToAdd {
        Ticket ticket;
        int score;
    };
    struct Star {
        platform::Node::Ptr filled;
        platform::Node::Ptr empty;
        XParticleSystemQuad::Ptr particle;
        bool needAction = true;
    };

    void getStars();
    void resetStarPos();
    void showStarByScore();
    void showParticle(Star& star);
    void setSceneScore();
    void applyEntry(std::deque<ToAdd>::iterator it);

    platform::Node::Ptr bar_;
    platform::Node::Ptr sceneScore_;
    StrokeTTFFont* label_ = nullptr;
    ScoreIcon::Ptr progress_;
    std::array<Star, 3> stars_;
    ScoreRules::StarScores score_{0, 0, 0};
    long long currentScore_ = 0;
    std::deque<ToAdd> toAddScorePool_;
    long long totalToAddScore_ = 0;
    Ticket nextTicket_ = 1;
};
