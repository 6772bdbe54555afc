/*
 * Translates a stored action sequence into script actions and queues them on a node. playAction
 * finds the node by id and playActionByName builds a request; both end in directPlayAction, which
 * loads the data if needed, looks the sequence up, converts each step through scriptStep and
 * pushes the result. The sequences live in one table shared by the static methods, and the
 * remaining methods mostly forward to it.
 */
#include "engine/actions/ScriptActionManager.h"

#include <optional>
#include <vector>

#include "engine/actions/ActionSequenceTable.h"
#include "engine/actions/ActionStepBuilder.h"
#include "engine/actions/XCallFunc.h"
#include "engine/actions/XDelayTime.h"
#include "engine/actions/XMoveTo.h"
#include "engine/actions/XRemoveSelf.h"
#include "engine/actions/XScaleTo.h"
#include "engine/core/Common.h"
#include "engine/layout/LayoutRecord.h"
#include "engine/layout/LayoutScale.h"
#include "engine/layout/ObjectCreator.h"

namespace script {
namespace {

namespace R = LayoutRecord;
namespace Steps = ActionStepBuilder;
using nlohmann::json;

// Built on first use and shared from then on, so what createSequence or reset does to it is seen
// by later plays.
ActionSequenceTable& table() {
    static ActionSequenceTable t;
    return t;
}

// A number the step needs; logged when missing.
std::optional<double> need(const json& step, const char* key, const std::string& type,
                           const std::string& where) {
    auto n = R::number(step, key);
    if (!n) {
        xlog("ActionManager.directPlayAction: step " + type + " of " + where +
             " lacks the number " + key);
    }
    return n;
}

// One script action for a step, or null (logged) when the step's kind is not
// supported or a value is missing.
platform::Action::Ptr scriptStep(platform::Node& node, const json& step, const std::string& where) {
    const std::string type = R::text(step, "type").value_or("(no type)");
    if (type == Steps::kMoveTo) {
        // The values are all asked for before the test, so a step lacking several of them logs
        // each one, not just the first.
        auto time = need(step, "time", type, where);
        auto x = need(step, "MoveToX", type, where);
        auto y = need(step, "MoveToY", type, where);
        if (time && x && y) {
            return XMoveTo::create(*time, *x, *y);
        }
        return nullptr;
    }
    if (type == Steps::kScaleTo) {
        auto time = need(step, "time", type, where);
        auto fx = need(step, "ScaleXTo", type, where);
        auto fy = need(step, "ScaleYTo", type, where);
        if (time && fx && fy) {
            // The factors are relative to the layout scale: a base of 0.5 and a factor of 1.2 end
            // at 0.6. This base is read while queueing; XScaleTo reads its starting scale
            // separately, when its turn comes.
            const LayoutScale::Factors base = LayoutScale::of(node);
            return XScaleTo::create(*time, base.x * *fx, base.y * *fy);
        }
        return nullptr;
    }
    if (type == Steps::kDelayTime) {
        if (auto time = need(step, "time", type, where)) {
            return XDelayTime::create(*time);
        }
        return nullptr;
    }
    if (type == Steps::kRemoveSelf) {
        return XRemoveSelf::create(R::isTrue(step, "CleanUp"));
    }
    xlog("ActionManager.directPlayAction: step kind " + type + " of " + where +
         " is not supported");
    return nullptr;
}

}  // namespace

bool ActionManager::directPlayAction(const NodePtr& node, const json& request,
                                     std::function<void()> callback) {
    const std::string asked = ActionSequenceTable::describeRequest(request);
    if (!node) {
        xlog("ActionManager.directPlayAction: no node for " + asked);
        return false;
    }
    lazyLoad();
    const json* record = table().find(request);
    if (!record) {
        xlog("ActionManager.directPlayAction: no action sequence of " + asked);
        return false;
    }
    const std::string where = R::text(*record, "name").value_or("unknown") + " (" + asked + ")";
    if (R::isTrue(*record, "loop")) {
        xlog("ActionManager.directPlayAction: loop of " + where + " is not supported");
        return false;
    }

    // Actions are collected here and pushed only after the last step has been converted, so a
    // refusal halfway leaves the node's own queue as it was. A delay of 0.5, two steps and a
    // callback make four actions.
    std::vector<platform::Action::Ptr> queue;
    const double delay = R::number(request, "delayPlayTime").value_or(0);
    if (delay > 0) {
        queue.push_back(XDelayTime::create(delay));
    }
    const json& steps = R::field(*record, "actions");
    // A record whose "actions" is not an array still counts as played: just the delay and the
    // callback, where given, are queued.
    if (steps.is_array()) {
        for (const json& step : steps) {
            auto action = scriptStep(*node, step, where);
            if (!action) {
                return false;  // nothing queued
            }
            queue.push_back(std::move(action));
        }
    }
    // Goes in last, so its turn comes after the steps. On the paths that return false it is
    // dropped without being called.
    if (callback) {
        queue.push_back(XCallFunc::create(std::move(callback)));
    }
    for (const auto& action : queue) {
        node->pushAction(action);
    }
    return true;
}

bool ActionManager::playActionByName(const NodePtr& node, const std::string& name, double delay,
                                     std::function<void()> callback) {
    // Pairs of a string and a value make the braces a JSON object, so this is the same kind of
    // request that playAction passes on. A delay of zero or less adds no waiting action.
    return directPlayAction(node, {{"ActionSequenceName", name}, {"delayPlayTime", delay}},
                            std::move(callback));
}

bool ActionManager::playAction(const json& request) {
    auto node = ObjectCreator::getObjectById(R::field(request, "id"));
    if (!node) {
        xlog("ActionManager.playAction: no node under id " +
             R::idKey(request, "id").value_or("(none)"));
        return false;
    }
    // The request serves twice: its id has picked the node, and its sequence keys now pick what to
    // play.
    return directPlayAction(node, request);
}

void ActionManager::stopAction(const json& request) {
    auto node = ObjectCreator::getObjectById(R::field(request, "id"));
    if (!node) {
        xlog("ActionManager.stopAction: no node under id " +
             R::idKey(request, "id").value_or("(none)"));
        return;
    }
    node->stopAllActions();
}

// directPlayAction calls this before its lookup, so callers need not load first; it is for those
// who want the data read earlier.
void ActionManager::lazyLoad() {
    table().lazyLoad();
}

void ActionManager::createSequence(const json& list) {
    table().createSequence(list);
}

const std::map<std::string, json>& ActionManager::ActionSequence() {
    return table().ActionSequence();
}

const std::map<std::string, json>& ActionManager::NamedActionSequence() {
    return table().NamedActionSequence();
}

bool ActionManager::SequenceIsLoaded() {
    return table().SequenceIsLoaded();
}

void ActionManager::reset() {
    table().reset();
}

}  // namespace script
