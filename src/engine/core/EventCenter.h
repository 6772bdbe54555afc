#pragma once
// Named events. A handler is registered under an event name with an optional
// responder; a post dispatches through the director's notification centre,
// either at once or from a one-shot scheduler entry after a delay. A plain
// post first cancels the delayed posts of its name still pending.
//
// Handlers are std::function values, which cannot be compared, so each one is
// registered with a token: the responder plus a handler id naming the
// function. Responders are held weakly: a handler whose responder is gone is
// skipped. Dispatch runs over a snapshot of the handler list: handlers removed
// meanwhile are skipped, handlers added meanwhile wait for the next post.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Node.h"
#include "platform/Scheduler.h"

// One argument of a post: a level number, a text, a scene or other node.
using EventArg =
    std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<platform::Node>>;
using EventArgs = std::vector<EventArg>;

class EventHandler {
public:
    static constexpr const char* CHANGE_CLOCK_NUMBER = "changeclocknumber";
};

class EventCenter {
public:
    using Responder = std::shared_ptr<void>;
    // Called with the live responder (null for a handler without one) and the
    // post's arguments.
    using Handler = std::function<void(const Responder& responder, const EventArgs& args)>;

    // Forgets every handler, cancels pending delayed posts and observes every
    // notification of the director's notification centre.
    static void init();

    // Adds the handler at the end of the name's list, unless a live handler
    // with the same id is already registered under the name.
    static void registerHandler(const std::string& name, const Responder& responder,
                                const std::string& handlerId, Handler f);
    static void registerHandler(const std::string& name, const std::string& handlerId, Handler f) {
        registerHandler(name, nullptr, handlerId, std::move(f));
    }
    // Removes the first handler whose id and responder both match.
    static void unregister(const std::string& name, const Responder& responder,
                           const std::string& handlerId);
    static void unregister(const std::string& name, const std::string& handlerId) {
        unregister(name, nullptr, handlerId);
    }

    // clearEventQueue of the name, then postEventWithoutClear.
    static void postEvent(const std::string& name, double delay = 0, EventArgs args = {});
    // Delay 0 dispatches before returning; another delay dispatches from a
    // one-shot scheduler entry with the arguments given now. A name that was
    // never registered posts nothing. When the first argument is absent or
    // false the post carries no arguments.
    static void postEventWithoutClear(const std::string& name, double delay = 0,
                                      EventArgs args = {});
    // Cancels every pending delayed post of the name.
    static void clearEventQueue(const std::string& name);

    // Inspection (tests, diagnostics).
    static bool hasEntry(const std::string& name);
    static std::size_t handlerCount(const std::string& name);
    static std::size_t pendingCount(const std::string& name);
};
