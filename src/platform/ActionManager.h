#pragma once
// Steps the running actions of every node once a frame (the director owns one
// and steps it after the scheduler). Also runs the nodes' script-action
// queues: actions pushed onto a node run one after another, each started
// when its turn comes and stepped until done; the next one starts on the
// following frame. Queues are separate from the running actions:
// removeAllActionsFromTarget leaves them, a node's cleanup clears both.
//
// Adding or removing actions (or queues) while the manager steps is safe:
// each pass works on a snapshot; removed actions are not stepped again and
// new ones are first stepped on the next pass. Targets can be paused.

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/Action.h"

namespace platform {

class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`. `paused` true pauses the whole target (false
    // leaves its state). False (logged) without action or target, or when the
    // action already runs.
    bool addAction(const Action::Ptr& action, Node* target, bool paused);
    // Each removal stops the removed actions.
    void removeAction(const Action* action);
    void removeAllActionsFromTarget(const Node* target);
    // The first action of the target with the tag.
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    Action::Ptr getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const { return entries_.size(); }
    // True while an action or a queue of a target that is not paused would be
    // stepped by the next pass (the frame loop may sleep only when none is);
    // an action that changes only how its target is drawn counts only while
    // that target is drawn.
    bool hasActiveActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    // Appends to the target's script-action queue.
    bool pushQueuedAction(const Action::Ptr& action, Node* target);
    // Stops the queue's current action and drops the rest.
    void removeQueuedActions(const Node* target);
    // Actions waiting or running in the target's queue.
    size_t getNumberOfQueuedActions(const Node* target) const;

    // For a node that is being destroyed: drops its actions, queue and pause
    // without stopping anything (stopping could reach into the dying node).
    void forgetTarget(const Node* target);

    // One pass: running actions in the order they were added, then the queues.
    void update(double dt);
    // Drops everything without stopping (the director shutting down).
    void clear();

private:
    struct Entry {
        Action::Ptr action;
        Node* target = nullptr;
        bool removed = false;
    };
    struct Queue {
        Node* target = nullptr;
        std::deque<Action::Ptr> pending;
        Action::Ptr current;
        bool removed = false;
    };

    void removeEntries(const std::vector<std::shared_ptr<Entry>>& gone);
    void stepEntry(const std::shared_ptr<Entry>& e, double dt);
    void stepQueue(const std::shared_ptr<Queue>& q, double dt);
    std::shared_ptr<Queue> findQueue(const Node* target) const;

    std::vector<std::shared_ptr<Entry>> entries_;
    std::vector<std::shared_ptr<Queue>> queues_;
    std::unordered_set<const Node*> pausedTargets_;
};

}  // namespace platform
