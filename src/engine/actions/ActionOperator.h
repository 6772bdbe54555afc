#pragma once
// Plays the named sequences of the action data file ("actiondata.json") on
// nodes with the platform's timed actions: dialogs moving in and out, pulsing
// buttons, popping labels. The file is read once, on the first play.
//
// A play stops every other action of the node first (a delayed play only when
// its delay is over), then runs the sequence's steps one after another,
// followed by the caller's finishing action; a looping sequence repeats all
// of it, the finishing action included, for ever.
//
// A node without a parent (a detached dialog, a layout root not yet shown)
// keeps the play until it next enters the running scene; only then does the
// play stop the node's other actions and start. The wait watches the node's
// enter and leave events, passing each on to the node's own handler, which
// is put back at the first of them. A node whose parent is outside the
// running scene starts the play at once; the platform holds its actions
// until it runs.
//
// A request names the sequence by "ActionSequenceId" (which wins) or
// "ActionSequenceName" and gives "delayPlayTime" in seconds (0 or absent: no
// delay). An id that names no sequence plays nothing (logged). A name the
// data lacks plays as an empty one (logged), so the finishing action still
// runs and the caller's flow goes on.

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Action.h"
#include "platform/Node.h"

class ActionOperator {
public:
    using NodePtr = platform::Node::Ptr;

    static void directPlayAction(const NodePtr& node, const nlohmann::json& request,
                                 platform::FiniteTimeAction::Ptr finish = nullptr);
    // The sequence `name` after `delay` seconds; `callback` (optional) runs
    // after its last step.
    static void playActionByName(const NodePtr& node, const std::string& name, double delay = 0,
                                 std::function<void()> callback = {});
    // On the node entered under the request's "id" in ObjectCreator's pool.
    static void playAction(const nlohmann::json& request);
    // Stops every running action of the node under the request's "id".
    static void stopAction(const nlohmann::json& request);

    static void lazyLoad();
    static void createSequence(const nlohmann::json& list);

    static const std::map<std::string, nlohmann::json>& ActionSequence();
    static const std::map<std::string, nlohmann::json>& NamedActionSequence();
    static bool SequenceIsLoaded();

    // Makes the layout build start the sequences its records name.
    static void install();
    // Forgets the loaded data, so the next play reads the file again (tests).
    static void reset();

private:
    static void start(const NodePtr& node, const platform::Action::Ptr& action, bool stopOthers);
};
