/*
 * Keeps a table of handlers by event name and runs them by way of the director's notification
 * centre. A post stores its arguments in the name's entry and sends a notification that carries
 * only the name; the observer added by init receives it and calls the handlers with the stored
 * arguments. Posts therefore reach no handler until init has run. A delayed post takes the same
 * path from a scheduler entry, whose handle waits in the name's entry so that it can be cancelled.
 */
#include "engine/core/EventCenter.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/Director.h"
#include "platform/NotificationCenter.h"

namespace {

struct HandlerEntry {
    std::string id;
    EventCenter::Handler f;
    // Tells a handler registered without a responder from one whose responder has died; the weak
    // pointer reads as expired in both cases.
    bool hasResponder = false;
    std::weak_ptr<void> responder;
    // Set when the handler leaves its list, because the snapshot of a running dispatch may still
    // hold it and must skip it.
    bool removed = false;

    bool expired() const { return hasResponder && responder.expired(); }
    bool sameResponder(const EventCenter::Responder& r) const {
        if (!r) {
            return !hasResponder;
        }
        // Compares ownership instead of addresses, which needs no lock and still works once the
        // responder has expired.
        return hasResponder && !responder.owner_before(r) && !r.owner_before(responder);
    }
};

// Created by the first registration under a name and kept after its last handler leaves, so the
// name still accepts posts until init clears the table.
struct NameEntry {
    std::vector<std::shared_ptr<HandlerEntry>> handlers;
    std::set<platform::ScheduleHandle> events;  // pending delayed posts
    std::optional<EventArgs> args;              // of the dispatch under way
};

struct State {
    std::map<std::string, NameEntry> handler;
    bool observing = false;
    platform::NotificationCenter::ObserverId observer = 0;
};

// Never destroyed: handlers held by other statics unregister during exit,
// after a function-local object here would already be gone.
State& state() {
    static State* s = new State;
    return *s;
}

platform::Scheduler& scheduler() {
    return platform::Director::getInstance().getScheduler();
}

NameEntry* find(const std::string& name) {
    auto it = state().handler.find(name);
    return it == state().handler.end() ? nullptr : &it->second;
}

// A post whose first argument is absent or false carries no arguments.
EventArgs effectiveArgs(EventArgs args) {
    if (args.empty()) {
        return args;
    }
    // Only the first argument decides: {false, 7} becomes an empty list, while {0, 7} stays whole
    // because 0 is held as an int, not a bool.
    const EventArg& first = args.front();
    const bool* flag = std::get_if<bool>(&first);
    if (std::holds_alternative<std::monostate>(first) || (flag != nullptr && !*flag)) {
        return {};
    }
    if (const auto* node = std::get_if<std::shared_ptr<platform::Node>>(&first);
        node != nullptr && !*node) {
        return {};
    }
    return args;
}

void eventReceiver(const std::string& name) {
    // The observer hears every notification, so names that were never registered here are ignored.
    NameEntry* entry = find(name);
    if (name.empty() || entry == nullptr) {
        return;
    }
    // Copies, so that handlers that register, unregister or post meanwhile
    // change neither this dispatch's list nor its arguments.
    const auto snapshot = entry->handlers;
    const EventArgs args = entry->args.value_or(EventArgs{});
    for (const auto& h : snapshot) {
        if (h->removed) {
            continue;
        }
        EventCenter::Responder responder;
        if (h->hasResponder) {
            // The locked pointer keeps the responder alive until its handler returns, even if the
            // handler releases the last other reference.
            responder = h->responder.lock();
            if (!responder) {
                continue;  // the responder is gone
            }
        }
        h->f(responder, args);
    }
}

void dispatch(const std::string& name, const EventArgs& args) {
    if (NameEntry* entry = find(name)) {
        entry->args = args;
    }
    platform::Director::getInstance().getNotificationCenter().postNotification(name);
}

}  // namespace

void EventCenter::init() {
    State& s = state();
    // Delayed posts are cancelled before the table is cleared, since clearing drops the handles
    // that unscheduling needs.
    for (auto& [name, entry] : s.handler) {
        for (auto handle : entry.events) {
            scheduler().unschedule(handle);
        }
    }
    s.handler.clear();
    auto& center = platform::Director::getInstance().getNotificationCenter();
    // A repeated init replaces its earlier observer; with two, one post would run each handler
    // twice.
    if (s.observing) {
        center.removeObserver(s.observer);
    }
    s.observer = center.addObserver("", eventReceiver);
    s.observing = true;
}

void EventCenter::registerHandler(const std::string& name, const Responder& responder,
                                  const std::string& handlerId, Handler f) {
    NameEntry& entry = state().handler[name];
    // Handlers whose responder is gone can never run again; dropping them lets
    // a new responder take their place.
    for (auto& h : entry.handlers) {
        if (h->expired()) {
            h->removed = true;
        }
    }
    std::erase_if(entry.handlers, [](const auto& h) { return h->removed; });
    // The id alone decides here, not the responder: a second registration of the same id for
    // another live responder is ignored and the first function stays.
    for (const auto& h : entry.handlers) {
        if (h->id == handlerId) {
            return;
        }
    }
    auto h = std::make_shared<HandlerEntry>();
    h->id = handlerId;
    h->f = std::move(f);
    h->hasResponder = responder != nullptr;
    h->responder = responder;
    entry.handlers.push_back(std::move(h));
}

void EventCenter::unregister(const std::string& name, const Responder& responder,
                             const std::string& handlerId) {
    NameEntry* entry = find(name);
    if (entry == nullptr) {
        return;
    }
    auto it = std::find_if(entry->handlers.begin(), entry->handlers.end(), [&](const auto& h) {
        return h->id == handlerId && h->sameResponder(responder);
    });
    if (it != entry->handlers.end()) {
        (*it)->removed = true;
        entry->handlers.erase(it);
    }
}

void EventCenter::postEvent(const std::string& name, double delay, EventArgs args) {
    clearEventQueue(name);
    postEventWithoutClear(name, delay, std::move(args));
}

void EventCenter::postEventWithoutClear(const std::string& name, double delay, EventArgs args) {
    NameEntry* entry = find(name);
    if (entry == nullptr) {
        return;
    }
    EventArgs list = effectiveArgs(std::move(args));
    if (delay == 0) {
        dispatch(name, list);
        return;
    }
    // The handle is known only after scheduling; the entry reads it when it fires.
    auto handle = std::make_shared<platform::ScheduleHandle>(0);
    *handle = scheduler().scheduleOnce(
        [name, handle, list = std::move(list)](double) {
            // The handle leaves the set before the dispatch, so a handler that posts this name
            // again does not try to cancel the entry now firing.
            if (NameEntry* e = find(name)) {
                e->events.erase(*handle);
            }
            dispatch(name, list);
        },
        delay);
    entry->events.insert(*handle);
}

void EventCenter::clearEventQueue(const std::string& name) {
    NameEntry* entry = find(name);
    if (entry == nullptr) {
        return;
    }
    for (auto handle : entry->events) {
        scheduler().unschedule(handle);
    }
    entry->events.clear();
}

bool EventCenter::hasEntry(const std::string& name) {
    return find(name) != nullptr;
}

// Includes handlers whose responder is gone but which no later registration has dropped yet.
std::size_t EventCenter::handlerCount(const std::string& name) {
    const NameEntry* entry = find(name);
    return entry == nullptr ? 0 : entry->handlers.size();
}

std::size_t EventCenter::pendingCount(const std::string& name) {
    const NameEntry* entry = find(name);
    return entry == nullptr ? 0 : entry->events.size();
}
