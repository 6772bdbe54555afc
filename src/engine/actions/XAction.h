#pragma once
// Base of the game's own light-weight script actions (XMoveTo, XScaleTo, ...),
// which run in a node's queue of script actions (Node::pushAction) rather
// than among its timed actions. The queue starts an action when its turn
// comes and steps it every frame until it reports finished.
//
// An action offers a start on its target (startWithTarget), one step of dt
// seconds (update, true once finished) and a finished test (isDone). Before
// its start a step does nothing.

#include <algorithm>
#include <string_view>

#include "platform/Action.h"

class XAction : public platform::Action {
public:
    static constexpr std::string_view type = "customAction";

    void startWithTarget(platform::Node* target) override;
    // One frame of the queue: update once started, and remember its answer.
    void step(double dt) final;
    // The answer of the last step, unless a kind has its own test.
    bool isDone() const override { return answered_; }
    // One step of dt seconds; true when the action is finished.
    virtual bool update(double dt) = 0;

    bool isStarted() const { return started_; }

protected:
    XAction() = default;

    // The timed actions' rule: sums of frame times (60 x 1/60) count as
    // reaching the length they should.
    static constexpr double kTimeEpsilon = platform::ActionInterval::kTimeEpsilon;
    // Whether `elapsed` seconds cover a length of `seconds`.
    static bool covers(double elapsed, double seconds) { return elapsed >= seconds - kTimeEpsilon; }
    // The share of `seconds` that `elapsed` covers, 0 to 1 (1 once covered).
    static double progress(double elapsed, double seconds) {
        return seconds > 0 && !covers(elapsed, seconds) ? std::min(elapsed / seconds, 1.0) : 1.0;
    }
    // The kind's own start work, after the target is set.
    virtual void onStart(platform::Node& target) {}

private:
    bool started_ = false;
    bool answered_ = false;
};
