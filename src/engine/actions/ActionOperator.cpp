#include "engine/actions/ActionOperator.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/actions/ActionSequenceTable.h"
#include "engine/actions/ActionStepBuilder.h"
#include "engine/core/Common.h"
#include "engine/layout/LayoutRecord.h"
#include "engine/layout/ObjectCreator.h"
#include "platform/CompositeActions.h"
#include "platform/InstantActions.h"
#include "platform/IntervalActions.h"

namespace R = LayoutRecord;
using nlohmann::json;

namespace {

ActionSequenceTable& table() {
    static ActionSequenceTable t;
    return t;
}

// "MoveIn (id 3)" for log lines.
std::string describeSequence(const json& record) {
    std::string text = R::text(record, "name").value_or("unknown");
    if (auto id = R::idKey(record, "id")) {
        text += " (id " + *id + ")";
    }
    return text;
}

// The steps of the sequence (none for a missing one), then `finish`.
platform::ActionInterval::Ptr buildSeries(platform::Node& node, const json* record,
                                          const platform::FiniteTimeAction::Ptr& finish) {
    std::vector<platform::FiniteTimeAction::Ptr> steps;
    if (record) {
        const std::string where = describeSequence(*record);
        const json& list = R::field(*record, "actions");
        if (list.is_array()) {
            for (const json& step : list) {
                if (auto action = ActionStepBuilder::build(node, step, where)) {
                    steps.push_back(std::move(action));
                }
            }
        } else if (!list.is_null()) {
            xlog("ActionOperator: actions of " + where + " is not a list; no steps");
        }
    }
    if (finish) {
        steps.push_back(finish);
    }
    return platform::Sequence::create(std::move(steps));
}

}  // namespace

void ActionOperator::directPlayAction(const NodePtr& node, const json& request,
                                      platform::FiniteTimeAction::Ptr finish) {
    if (!node) {
        xlog("ActionOperator.directPlayAction: no node for " +
             ActionSequenceTable::describeRequest(request));
        return;
    }
    lazyLoad();
    const json* record = table().find(request);
    if (!record && !R::field(request, "ActionSequenceId").is_null()) {
        // A layout record that names a sequence the data lacks: nothing plays.
        xlog("ActionOperator.directPlayAction: no action sequence of " +
             ActionSequenceTable::describeRequest(request) + "; nothing played");
        return;
    }
    if (!record) {
        xlog("ActionOperator.directPlayAction: no action sequence of " +
             ActionSequenceTable::describeRequest(request) + "; played as an empty one");
    }

    platform::Action::Ptr series = buildSeries(*node, record, finish);
    if (record && R::isTrue(*record, "loop")) {
        series = platform::RepeatForever::create(
            std::static_pointer_cast<platform::ActionInterval>(series));
    }

    const double delay = R::number(request, "delayPlayTime").value_or(0);
    if (delay <= 0) {
        start(node, series, true);
        return;
    }
    // The wait does not stop what runs now; its end stops everything (the wait
    // included) and starts the series.
    std::weak_ptr<platform::Node> weak = node;
    auto begin = platform::CallFunc::create([weak, series] {
        if (auto target = weak.lock()) {
            start(target, series, true);
        }
    });
    start(node, platform::Sequence::create(platform::DelayTime::create(delay), begin), false);
}

namespace {

// A play asked of a node without a parent waits for the node to enter the
// running scene: then, and not before, it stops the node's other actions and
// starts. The watch chains the node's own enter-and-leave handler, which
// sees every event as before and is put back at the first one.
struct HeldPlay {
    std::weak_ptr<platform::Node> node;
    platform::Action::Ptr action;  // null once a later play took its place
    std::function<void(platform::NodeEvent)> previous;
};

std::map<const platform::Node*, std::weak_ptr<HeldPlay>>& heldPlays() {
    static std::map<const platform::Node*, std::weak_ptr<HeldPlay>> held;
    return held;
}

std::shared_ptr<HeldPlay> heldPlayOf(const platform::Node::Ptr& node) {
    auto& held = heldPlays();
    auto it = held.find(node.get());
    if (it == held.end()) {
        return nullptr;
    }
    auto play = it->second.lock();
    if (!play || play->node.lock() != node) {
        held.erase(it);  // a freed node's watch, or another node at the same address
        return nullptr;
    }
    return play;
}

void holdUntilEnter(const platform::Node::Ptr& node, platform::Action::Ptr action) {
    if (auto play = heldPlayOf(node)) {
        play->action = std::move(action);  // the later held play wins
        return;
    }
    auto play = std::make_shared<HeldPlay>();
    play->node = node;
    play->action = std::move(action);
    play->previous = node->getNodeEventHandler();
    heldPlays()[node.get()] = play;
    node->setNodeEventHandler([play](platform::NodeEvent e) {
        if (play->previous) {
            play->previous(e);
        }
        if (e == platform::NodeEvent::Cleanup) {
            return;
        }
        auto target = play->node.lock();
        if (!target) {
            return;
        }
        auto held = heldPlays().find(target.get());
        if (held != heldPlays().end() && held->second.lock() == play) {
            heldPlays().erase(held);
        }
        platform::Action::Ptr action = std::move(play->action);
        target->setNodeEventHandler(play->previous);
        if (e == platform::NodeEvent::Enter && action) {
            target->stopAllActions();
            target->runAction(action);
        }
    });
}

}  // namespace

void ActionOperator::start(const NodePtr& node, const platform::Action::Ptr& action,
                           bool stopOthers) {
    if (stopOthers && !node->getParent()) {
        holdUntilEnter(node, action);
        return;
    }
    // A play that starts now takes the place of one still waiting.
    if (auto play = heldPlayOf(node)) {
        play->action = nullptr;
    }
    if (stopOthers) {
        node->stopAllActions();
    }
    // A node under a parent outside the running scene holds the action until it enters.
    node->runAction(action);
}

void ActionOperator::playActionByName(const NodePtr& node, const std::string& name, double delay,
                                      std::function<void()> callback) {
    platform::FiniteTimeAction::Ptr finish;
    if (callback) {
        finish = platform::CallFunc::create(std::move(callback));
    }
    directPlayAction(node, {{"ActionSequenceName", name}, {"delayPlayTime", delay}},
                     std::move(finish));
}

void ActionOperator::playAction(const json& request) {
    auto node = ObjectCreator::getObjectById(R::field(request, "id"));
    if (!node) {
        xlog("ActionOperator.playAction: no node under id " +
             R::idKey(request, "id").value_or("(none)"));
        return;
    }
    directPlayAction(node, request);
}

void ActionOperator::stopAction(const json& request) {
    auto node = ObjectCreator::getObjectById(R::field(request, "id"));
    if (!node) {
        xlog("ActionOperator.stopAction: no node under id " +
             R::idKey(request, "id").value_or("(none)"));
        return;
    }
    node->stopAllActions();
}

void ActionOperator::lazyLoad() {
    if (!table().SequenceIsLoaded()) {
        Common::setReloader("ActionOperator", [] { table().reset(); });
    }
    table().lazyLoad();
}

void ActionOperator::createSequence(const json& list) {
    table().createSequence(list);
}

const std::map<std::string, json>& ActionOperator::ActionSequence() {
    return table().ActionSequence();
}

const std::map<std::string, json>& ActionOperator::NamedActionSequence() {
    return table().NamedActionSequence();
}

bool ActionOperator::SequenceIsLoaded() {
    return table().SequenceIsLoaded();
}

void ActionOperator::install() {
    ObjectCreator::setActionStarter(
        [](const NodePtr& node, const json& request) { directPlayAction(node, request); });
}

void ActionOperator::reset() {
    table().reset();
}
