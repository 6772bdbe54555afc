#pragma once
// Base of the game's own light-weight script actions (XMoveTo, XScaleTo, ...),
// which run in a node's queue of script actions (Node::pushAction) rather
// than among its timed actions. The queue starts an action when its turn
// comes and steps it every frame until it reports finished.
//
// An action offers a start on its target (startWithTarget), one step of dt
// seconds (update, true once finished) and a finished test (isDone). Before
// its start a step does nothing.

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
    // The kind's own start work, after the target is set.
    virtual void onStart(platform::Node& target) {}

private:
    bool started_ = false;
    bool answered_ = false;
};
