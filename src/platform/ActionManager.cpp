/*
 * Keeps two lists, the running actions and one queue per target, and steps both in update. A pass
 * walks copies of the lists, whose shared entries carry a removed flag; whatever takes an entry or
 * queue out of its list sets that flag, and the pass then skips it. Removal comes in two kinds:
 * removeEntries and removeQueuedActions stop the actions they take out, while forgetTarget and
 * clear only let them go. A pause is kept per target and holds back its actions and its queue
 * alike.
 */
#include "platform/ActionManager.h"

#include <algorithm>
#include <cstdio>

#include "platform/Fault.h"
#include "platform/LogSink.h"
#include "platform/Node.h"

namespace platform {

namespace {

// Keeps the target alive through a step that may detach it from its parent
// (null for nodes not owned by a shared_ptr).
std::shared_ptr<Node> keepAlive(Node* target) {
    return target->weak_from_this().lock();
}

}  // namespace

bool ActionManager::addAction(const Action::Ptr& action, Node* target, bool paused) {
    if (!action || target == nullptr) {
        logFormat("ActionManager: addAction without %s", action ? "a target" : "an action");
        return false;
    }
    if (action->isRunning()) {
        logFormat("ActionManager: the action already runs; run a clone of it");
        return false;
    }
    auto entry = std::make_shared<Entry>();
    entry->action = action;
    entry->target = target;
    // Listed before it is started, so a start that calls back into the manager already finds the
    // action and can remove it.
    entries_.push_back(entry);
    if (paused) {
        // The pause belongs to the target and not to this action: it also holds back what the
        // target was already running, and it lasts until resumeTarget, forgetTarget or clear, even
        // if the action is removed first.
        pausedTargets_.insert(target);
    }
    action->startWithTarget(target);
    return true;
}

void ActionManager::removeEntries(const std::vector<std::shared_ptr<Entry>>& gone) {
    // Out of the list first, so a stop that adds or removes actions sees a
    // consistent manager.
    for (const auto& e : gone) {
        // stepEntry reads this flag after its step too, so an action that removes itself while
        // stepping is not stopped a second time.
        e->removed = true;
        std::erase(entries_, e);
    }
    for (const auto& e : gone) {
        e->action->stop();
    }
}

void ActionManager::removeAction(const Action* action) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [action](const auto& e) { return e->action.get() == action; });
    if (it != entries_.end()) {
        removeEntries({*it});
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    std::vector<std::shared_ptr<Entry>> gone;
    for (const auto& e : entries_) {
        if (e->target == target) {
            gone.push_back(e);
        }
    }
    removeEntries(gone);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    // Entries stand in the order they were added, so of two actions with the same tag the older
    // one goes and the newer one stays.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->target == target && e->action->getTag() == tag;
    });
    if (it != entries_.end()) {
        removeEntries({*it});
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    std::vector<std::shared_ptr<Entry>> gone;
    for (const auto& e : entries_) {
        if (e->target == target && e->action->getTag() == tag) {
            gone.push_back(e);
        }
    }
    removeEntries(gone);
}

Action::Ptr ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& e : entries_) {
        if (e->target == target && e->action->getTag() == tag) {
            return e->action;
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(std::count_if(
        entries_.begin(), entries_.end(), [target](const auto& e) { return e->target == target; }));
}

void ActionManager::pauseTarget(const Node* target) {
    pausedTargets_.insert(target);
}

void ActionManager::resumeTarget(const Node* target) {
    pausedTargets_.erase(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return pausedTargets_.find(target) != pausedTargets_.end();
}

std::shared_ptr<ActionManager::Queue> ActionManager::findQueue(const Node* target) const {
    for (const auto& q : queues_) {
        if (q->target == target) {
            return q;
        }
    }
    return nullptr;
}

bool ActionManager::pushQueuedAction(const Action::Ptr& action, Node* target) {
    if (!action || target == nullptr) {
        logFormat("ActionManager: pushQueuedAction without %s", action ? "a target" : "an action");
        return false;
    }
    auto q = findQueue(target);
    if (!q) {
        q = std::make_shared<Queue>();
        q->target = target;
        queues_.push_back(q);
    }
    q->pending.push_back(action);
    return true;
}

void ActionManager::removeQueuedActions(const Node* target) {
    auto q = findQueue(target);
    if (!q) {
        return;
    }
    q->removed = true;
    std::erase(queues_, q);
    q->pending.clear();
    // Moving the action out empties q->current before the stop, and the local pointer keeps the
    // action alive until the stop has returned.
    if (Action::Ptr current = std::move(q->current)) {
        current->stop();
    }
}

size_t ActionManager::getNumberOfQueuedActions(const Node* target) const {
    auto q = findQueue(target);
    return q ? q->pending.size() + (q->current ? 1 : 0) : 0;
}

void ActionManager::forgetTarget(const Node* target) {
    // Held here until the lists are consistent again: letting an action go may
    // free other nodes, whose destructors come back to this manager.
    std::vector<std::shared_ptr<Entry>> entries;
    std::vector<std::shared_ptr<Queue>> queues;
    for (const auto& e : entries_) {
        if (e->target == target) {
            e->removed = true;
            entries.push_back(e);
        }
    }
    for (const auto& q : queues_) {
        if (q->target == target) {
            q->removed = true;
            queues.push_back(q);
        }
    }
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
    std::erase_if(queues_, [](const auto& q) { return q->removed; });
    pausedTargets_.erase(target);
}

void ActionManager::stepEntry(const std::shared_ptr<Entry>& e, double dt) {
    const Action::Ptr action = e->action;
    const std::shared_ptr<Node> keep = keepAlive(e->target);
    if (!guardCall([&] { action->step(dt); })) {
        // A faulting action is in no state to go on.
        if (!e->removed) {
            removeEntries({e});
        }
        return;
    }
    // The step may have stopped it (a call that cleaned the node up).
    if (!e->removed && action->isDone()) {
        removeEntries({e});
    }
}

void ActionManager::stepQueue(const std::shared_ptr<Queue>& q, double dt) {
    const std::shared_ptr<Node> keep = keepAlive(q->target);
    if (!q->current) {
        if (q->pending.empty()) {
            return;
        }
        // Made current before it starts, so a removeQueuedActions called from within the start
        // finds the action and stops it.
        q->current = q->pending.front();
        q->pending.pop_front();
        const Action::Ptr starting = q->current;
        const bool started = guardCall([&] { starting->startWithTarget(q->target); });
        if (q->removed) {
            return;  // the start cleaned the node up
        }
        if (!started) {
            // With no current action left, the next pass goes on to the next one pending.
            q->current.reset();
            return;
        }
    }
    const Action::Ptr current = q->current;
    const bool stepped = guardCall([&] { current->step(dt); });
    // A step that removed its own queue leaves nothing to finish here: removeQueuedActions has
    // already stopped the action, and after forgetTarget it must not be stopped.
    if (q->removed || q->current != current) {
        return;
    }
    if (!stepped || current->isDone()) {
        // Cleared before the stop, so that a stop which calls removeQueuedActions does not stop
        // the same action again.
        q->current.reset();
        current->stop();
    }
}

void ActionManager::update(double dt) {
    const auto entries = entries_;
    for (const auto& e : entries) {
        if (!e->removed && !isTargetPaused(e->target)) {
            stepEntry(e, dt);
        }
    }
    // This copy is taken after the running actions have stepped, so a queue that one of them
    // creates is stepped in this same pass. A queue created by another queue's step waits for the
    // next pass.
    const auto queues = queues_;
    for (const auto& q : queues) {
        if (!q->removed && !isTargetPaused(q->target)) {
            stepQueue(q, dt);
        }
    }
    // Drained queues leave the list only at the end of the pass. An action pushed while the last
    // one was being stopped therefore joins the existing queue and keeps it listed.
    std::erase_if(queues_, [](const auto& q) {
        if (q->current || !q->pending.empty()) {
            return false;
        }
        q->removed = true;
        return true;
    });
}

bool ActionManager::hasActiveActions() const {
    for (const auto& e : entries_) {
        if (e->removed || isTargetPaused(e->target)) {
            continue;
        }
        // Nothing of it shows or happens while its target is hidden.
        if (e->action->changesOnlyItsTarget() && !e->target->isDrawn()) {
            continue;
        }
        return true;
    }
    // Here the target's visibility is not looked at: a queue counts even while its target is
    // hidden, whatever kind of action it holds.
    for (const auto& q : queues_) {
        if (!q->removed && !isTargetPaused(q->target)) {
            return true;
        }
    }
    return false;
}

void ActionManager::clear() {
    // Moved out first: actions let go here may free nodes that call back.
    const auto entries = std::move(entries_);
    const auto queues = std::move(queues_);
    entries_.clear();
    queues_.clear();
    pausedTargets_.clear();
    // Should a pass be under way, its copies still hold these entries; the flags make it skip the
    // rest.
    for (const auto& e : entries) {
        e->removed = true;
    }
    for (const auto& q : queues) {
        q->removed = true;
    }
}

}  // namespace platform
