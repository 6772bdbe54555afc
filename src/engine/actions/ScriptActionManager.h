#pragma once
// A second player of the action data's sequences that builds the game's own
// script actions (XMoveTo, XScaleTo, XDelayTime, XCallFunc, XRemoveSelf) and
// pushes them onto the node's queue of script actions, which steps them one
// after another. It knows only moving to a point, scaling to, waiting and
// removing: a sequence with any other step, or a looping one, is refused
// whole (logged, nothing queued).
//
// Named script::ActionManager because the platform's stepper of timed actions
// is platform::ActionManager. It keeps its own registries, filled from its
// own reading of "actiondata.json" on its first play.

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Node.h"

namespace script {

class ActionManager {
public:
    using NodePtr = platform::Node::Ptr;

    // Queues the sequence the request names ("ActionSequenceId", else
    // "ActionSequenceName"; "delayPlayTime" seconds first), then `callback`.
    // False (logged) when the sequence is missing or not supported.
    static bool directPlayAction(const NodePtr& node, const nlohmann::json& request,
                                 std::function<void()> callback = {});
    static bool playActionByName(const NodePtr& node, const std::string& name, double delay = 0,
                                 std::function<void()> callback = {});
    // On the node entered under the request's "id" in ObjectCreator's pool.
    static bool playAction(const nlohmann::json& request);
    // Stops the node's timed actions; its queued script actions go on.
    static void stopAction(const nlohmann::json& request);

    static void lazyLoad();
    static void createSequence(const nlohmann::json& list);

    static const std::map<std::string, nlohmann::json>& ActionSequence();
    static const std::map<std::string, nlohmann::json>& NamedActionSequence();
    static bool SequenceIsLoaded();

    // Forgets the loaded data (tests).
    static void reset();
};

}  // namespace script
